#include "typeset/reading.h"

#include "typeset/tokens.h"

namespace zuv::docgen {

void start_reading(TypesetState& s) {
  s.stack_height = 0;
  s.active_level.level_mode = outer_mode;
}

void enter_level(TypesetState& s, int t) {
  if (s.stack_height == kStackCapacity) s.front_end.capacity_exceeded("stack");
  if (s.stack_height > 0) s.translation_stack[s.stack_height] = s.active_level;
  ++s.stack_height;
  if (s.stack_height > s.stack_peak) s.stack_peak = s.stack_height;
  s.active_level.level_pos = s.text_first[t];
  s.active_level.level_end = s.text_first[t + 1];
}

int next_out_token_of_levels(TypesetState& s) {
  // The level being read and the height stay in locals while texts are entered and left; the
  // state gets them back before every return and report.
  ActiveLevel level = s.active_level;
  int height = s.stack_height;
  const uint16_t* const tokens = s.token_memory.data();
  const uint16_t* const text_first = s.text_first.data();
  const auto store = [&] {
    s.active_level = level;
    s.stack_height = height;
  };
  for (;;) {
    while (level.level_pos == level.level_end) {
      // The outermost text ends with tok_stop, so reading never runs off its end.
      if (height <= 1) {
        store();
        s.front_end.cannot_happen("out");
      }
      --height;
      level = s.translation_stack[static_cast<size_t>(height)];
    }
    const int a = tokens[level.level_pos];
    ++level.level_pos;
    if (a < 256) {
      store();
      return a;
    }
    const int name = a % kTokenClassSize;
    const int token_class = a / kTokenClassSize;
    s.token_name = name;
    if (token_class == 4 || token_class == 5) {
      // As enter_level.
      if (height == kStackCapacity) {
        store();
        s.front_end.capacity_exceeded("stack");
      }
      if (height > 0) s.translation_stack[static_cast<size_t>(height)] = level;
      ++height;
      if (height > s.stack_peak) s.stack_peak = height;
      level.level_pos = text_first[name];
      level.level_end = text_first[name + 1];
      if (token_class == 5) level.level_mode = inner_mode;
      continue;
    }
    store();
    if (token_class == 2) return out_reserved;
    if (token_class == 3) return out_section;
    return out_identifier;
  }
}

}  // namespace zuv::docgen
