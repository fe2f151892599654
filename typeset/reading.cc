/*
 * Reads translations back as tokens through a stack of levels, each level covering one text.
 */
#include "typeset/reading.h"

namespace zuv::docgen {

void start_reading(TypesetState& s) {
  s.stack_height = 0;
  s.active_level.level_mode = outer_mode;
}

void enter_level(TypesetState& s, int t) {
  if (s.stack_height == kStackCapacity) s.front_end.capacity_exceeded("stack");
  // Slots hold only levels below the active one, so the first entry saves nothing.
  if (s.stack_height > 0) s.translation_stack[s.stack_height] = s.active_level;
  ++s.stack_height;
  if (s.stack_height > s.stack_peak) s.stack_peak = s.stack_height;
  // Text t spans text_first[t] up to text_first[t + 1].
  s.active_level.level_pos = s.text_first[t];
  s.active_level.level_end = s.text_first[t + 1];
}

int next_out_token(TypesetState& s) {
  ReadingCursor c(s);
  const int a = read_out_token(s, c);
  c.give_back(s);
  return a;
}

}  // namespace zuv::docgen
