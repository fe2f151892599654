// Reading a translation: the translation stack lets the output walk a text and every text it
// refers to as one stream of tokens. A text token is read in place; an inner text token is
// read in place in inner mode, and leaving that text restores the mode of the text around it.
#pragma once

#include <algorithm>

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
// The level is held as plain integers, which stay in registers.
struct ReadingCursor {
  explicit ReadingCursor(const TypesetState& s) { take(s); }
  void give_back(TypesetState& s) const {
    s.active_level = {static_cast<uint16_t>(end), static_cast<uint16_t>(pos),
                      static_cast<uint8_t>(mode)};
    s.stack_height = height;
    s.stack_peak = peak;
  }
  void take(const TypesetState& s) {
    pos = s.active_level.level_pos;
    end = s.active_level.level_end;
    mode = s.active_level.level_mode;
    height = s.stack_height;
    peak = s.stack_peak;
  }
  // The level being read: the position of the next token, the end, the mode.
  int pos;
  int end;
  int mode;
  int height;
  int peak;  // the largest height seen
};

// The next token of the stream read through cursor c: a character (0..127), a token 131..143,
// or out_section, out_reserved or out_identifier with token_name set. The outermost text must
// end with tok_stop, and reading stops there. The ends of texts and the references entered on
// the way are handled here too; a report gives the cursor back first.
[[gnu::always_inline]] inline int read_out_token(TypesetState& s, ReadingCursor& c) {
  const uint16_t* const tokens = s.token_memory.data();
  for (;;) {
    while (c.pos == c.end) {
      // The outermost text ends with tok_stop, so reading never runs off its end.
      if (c.height <= 1) {
        c.give_back(s);
        s.front_end.cannot_happen("out");
      }
      --c.height;
      const ActiveLevel& below = s.translation_stack[static_cast<size_t>(c.height)];
      c.pos = below.level_pos;
      c.end = below.level_end;
      c.mode = below.level_mode;
    }
    const int a = tokens[c.pos];
    ++c.pos;
    if (a < 256) return a;
    // A text, read in place or in inner mode: entered as enter_level does. The entry at the
    // bottom of the stack is never read back, so the level is saved whatever the height.
    const unsigned text = static_cast<unsigned>(a - tok_text_base);
    if (text < 2 * kTokenClassSize) {
      if (c.height == kStackCapacity) {
        c.give_back(s);
        s.front_end.capacity_exceeded("stack");
      }
      s.translation_stack[static_cast<size_t>(c.height)] = {
          static_cast<uint16_t>(c.end), static_cast<uint16_t>(c.pos), static_cast<uint8_t>(c.mode)};
      ++c.height;
      c.peak = std::max(c.peak, c.height);
      const size_t t = text < kTokenClassSize ? text : text - kTokenClassSize;
      if (text >= kTokenClassSize) c.mode = inner_mode;
      c.pos = s.text_first[t];
      c.end = s.text_first[t + 1];
      continue;
    }
    if (a >= tok_section_base && a < tok_text_base) {
      s.token_name = a - tok_section_base;
      return out_section;
    }
    if (a >= tok_reserved_base && a < tok_section_base) {
      s.token_name = a - tok_reserved_base;
      return out_reserved;
    }
    // An identifier; any other value is read as one too, its number taken modulo the class size.
    s.token_name = a >= tok_identifier_base && a < tok_reserved_base ? a - tok_identifier_base
                                                                     : a % kTokenClassSize;
    return out_identifier;
  }
}

// next_out_token on the state's own reading position.
int next_out_token(TypesetState& s);

}  // namespace zuv::docgen
