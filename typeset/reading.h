// Reading a translation: the translation stack lets the output walk a text and every text it
// refers to as one stream of tokens. A text token is read in place; an inner text token is
// read in place in inner mode, and leaving that text restores the mode of the text around it.
#pragma once

#include "typeset/state.h"

namespace zuv::docgen {

// Empties the stack before an output; the outermost level will be read in outer mode.
void start_reading(TypesetState& s);
// Starts reading text t above the level being read. More than 300 levels end the run
// ("stack").
void enter_level(TypesetState& s, int t);
// The next token of the stream: a character (0..127), a token 131..143, or out_section,
// out_reserved or out_identifier with token_name set. The outermost text must end with
// tok_stop, and reading stops there. Inline: most tokens are characters and layout tokens in
// the text being read, and those take one test; the general step, for the end of a text and
// for references, is out of line.
int next_out_token_of_levels(TypesetState& s);
inline int next_out_token(TypesetState& s) {
  ActiveLevel& level = s.active_level;
  if (level.level_pos != level.level_end) {
    const int a = s.token_memory[level.level_pos];
    if (a < 256) {
      ++level.level_pos;
      return a;
    }
  }
  return next_out_token_of_levels(s);
}

}  // namespace zuv::docgen
