// ZUVPRESS's readers of the input: the map from the character after an "@" to a code, the
// skipping of limbo, of TeX text and of the TeX text of braced comments, and scan_next, which
// cuts Pascal text into codes. Everything is read from the current line of the front end's
// line_buffer, whose position line_end holds a blank; the readers may store sentinels at
// line_end + 1 and line_end + 2. A reader that needs a character past the line takes the next
// line of the input.
#pragma once

#include <array>
#include <cstdint>

#include "names/section_tree.h"

namespace zuv::docgen {

class DocumentGenerator;

struct ScannerState {
  ScannerState() { section_text[0] = ' '; }

  // After "$" or "@"": hexadecimal digits are returned as themselves.
  bool hex_mode = false;
  // The identifier, string, control text or verbatim text read last: line_buffer positions
  // lexeme_start up to lexeme_end (a string with its quotes).
  int lexeme_start = 0;
  int lexeme_end = 0;
  // The section name read last, at positions 1 up to its length; position 0 holds a blank.
  SectionText section_text{};
  // Its name number, 0 when the lookup failed.
  int current_section = 0;
};

// The code of the character c after an "@". "@>" reports "! Extra @>", a character not in the
// table "! Unknown control code"; both give code_ignore.
int control_code_of(DocumentGenerator& g, uint8_t c);

// Skips limbo text up to the first module start; scan_pos then stands after the character
// that follows its "@".
void skip_to_first_module(DocumentGenerator& g);

// Skips TeX text up to "|" (returned as itself) or a control code (returned as control_code_of
// gives it); code_module_start when the input has ended.
int skip_tex_text(DocumentGenerator& g);

// The characters that end a run of plain characters in the TeX text of a braced comment:
// "|", "@", "\\" and the braces. The readers of comments pass the rest of a line up to one of
// them at once.
constexpr std::array<bool, 256> make_comment_run_stops() {
  std::array<bool, 256> stops{};
  for (const uint8_t c : {'|', '@', '\\', '{', '}'}) stops[c] = true;
  return stops;
}
inline constexpr std::array<bool, 256> kCommentRunStops = make_comment_run_stops();

// Skips the TeX text of a braced comment with depth braces open. Returns depth when a "|"
// begins Pascal text inside the comment, 0 when the comment is complete, when a module start
// ends it (scan_pos is left on its "@") or when the input ends.
uint8_t skip_comment_text(DocumentGenerator& g, uint8_t depth);

// The next code of Pascal text; code_module_start when the input has ended.
int scan_next(DocumentGenerator& g);

// Reads a section name after "@<" and looks it up; current_section is set.
void read_section_name(DocumentGenerator& g);

}  // namespace zuv::docgen
