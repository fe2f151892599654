// Reading a translation: the translation stack lets the output walk a text and every text it
// refers to as one stream of tokens. A text token is read in place; an inner text token is
// read in place in inner mode, and leaving that text restores the mode of the text around it.
#pragma once

#include "typeset/state.h"
#include "typeset/tokens.h"

namespace zuv::docgen {

// Empties the stack before an output; the outermost level will be read in outer mode.
void start_reading(TypesetState& s);
// Starts reading text t above the level being read. More than 300 levels end the run
// ("stack").
void enter_level(TypesetState& s, int t);
// A copy of the reading position, the level being read and the height of the stack, that a
// reader of many tokens holds in locals; the state's own copy is brought up to date with
// give_back before anything else looks at it, and taken again after anything may change it.
struct ReadingCursor {
  explicit ReadingCursor(const TypesetState& s) : level(s.active_level), height(s.stack_height) {}
  void give_back(TypesetState& s) const {
    s.active_level = level;
    s.stack_height = height;
  }
  void take(const TypesetState& s) {
    level = s.active_level;
    height = s.stack_height;
  }
  ActiveLevel level;
  int height;
};

// The next token of the stream read through cursor c: a character (0..127), a token 131..143,
// or out_section, out_reserved or out_identifier with token_name set. The outermost text must
// end with tok_stop, and reading stops there. The ends of texts and the references entered on
// the way are handled here too; a report gives the cursor back first.
[[gnu::always_inline]] inline int read_out_token(TypesetState& s, ReadingCursor& c) {
  ActiveLevel& level = c.level;
  const uint16_t* const tokens = s.token_memory.data();
  for (;;) {
    while (level.level_pos == level.level_end) {
      // The outermost text ends with tok_stop, so reading never runs off its end.
      if (c.height <= 1) {
        c.give_back(s);
        s.front_end.cannot_happen("out");
      }
      --c.height;
      level = s.translation_stack[static_cast<size_t>(c.height)];
    }
    const int a = tokens[level.level_pos];
    ++level.level_pos;
    if (a < 256) return a;
    // a / 10,240 as (a / 2,048) / 5: a shift and a small division, cheaper than the division.
    static_assert(kTokenClassSize == 5 * 2048);
    const int token_class = (a >> 11) / 5;
    const int name = a - token_class * kTokenClassSize;
    s.token_name = name;
    if (token_class == 4 || token_class == 5) {
      // As enter_level.
      if (c.height == kStackCapacity) {
        c.give_back(s);
        s.front_end.capacity_exceeded("stack");
      }
      if (c.height > 0) s.translation_stack[static_cast<size_t>(c.height)] = level;
      ++c.height;
      if (c.height > s.stack_peak) s.stack_peak = c.height;
      level.level_pos = s.text_first[static_cast<size_t>(name)];
      level.level_end = s.text_first[static_cast<size_t>(name) + 1];
      if (token_class == 5) level.level_mode = inner_mode;
      continue;
    }
    if (token_class == 2) return out_reserved;
    if (token_class == 3) return out_section;
    return out_identifier;
  }
}

// next_out_token on the state's own reading position.
int next_out_token(TypesetState& s);

}  // namespace zuv::docgen
