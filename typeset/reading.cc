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

int next_out_token(TypesetState& s) {
  for (;;) {
    while (s.active_level.level_pos == s.active_level.level_end) {
      // The outermost text ends with tok_stop, so reading never runs off its end.
      if (s.stack_height <= 1) s.front_end.cannot_happen("out");
      --s.stack_height;
      s.active_level = s.translation_stack[s.stack_height];
    }
    const int a = s.token_memory[s.active_level.level_pos];
    ++s.active_level.level_pos;
    if (a < 256) return a;
    s.token_name = a % kTokenClassSize;
    switch (a / kTokenClassSize) {
      case 2:
        return out_reserved;
      case 3:
        return out_section;
      case 4:
        enter_level(s, s.token_name);
        break;
      case 5:
        enter_level(s, s.token_name);
        s.active_level.level_mode = inner_mode;
        break;
      default:
        return out_identifier;
    }
  }
}

}  // namespace zuv::docgen
