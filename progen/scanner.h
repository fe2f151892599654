// The reader of phase one: the map from "@" codes to control codes, the skipping of TeX text
// and braced comments, and the scanner that turns Pascal text into tokens (identifiers,
// strings, operators, section names). Everything is read from the current line of the front
// end's line_buffer, whose position line_end holds a blank, so the end of a line reads as one
// blank.
#pragma once

#include <cstdint>

#include "names/section_tree.h"

namespace zuv::progen {

class ProgramGenerator;

struct ScannerState {
  ScannerState() { section_text[0] = ' '; }

  // After "$" or "@"": hexadecimal digits are returned as themselves.
  bool hex_mode = false;
  // The identifier or double-quoted string scanned last: line_buffer positions lexeme_start up
  // to lexeme_end; a string's lexeme is its opening quote and its characters as written.
  int lexeme_start = 0;
  int lexeme_end = 0;
  // Doubled characters ("" or @@) in that string.
  int string_quote_count = 0;
  // The section name scanned last and its name number (0 when its lookup failed).
  SectionText section_text{};
  int current_section = 0;
  // The token that ended the last definition or text.
  int pending_token = 0;
};

// The control code of the character after an "@" (0: ignored). A "*" prints "*" and the
// number of the module it starts.
int tk_code_of(ProgramGenerator& g, uint8_t c);

// The next control code after TeX text; tk_new_module at the end of the input. Ignored codes
// are passed over, except that the end of a control text ("@>") gives 0.
int skip_to_code(ProgramGenerator& g);

// Skips a braced comment; the opening brace has been read.
void skip_braced_comment(ProgramGenerator& g);

// The next token of Pascal text: a character, a token code or tk_identifier (the lexeme is
// set), tk_section_name (current_section is set); tk_new_module at a module start or at the
// end of the input.
int next_token(ProgramGenerator& g);

}  // namespace zuv::progen
