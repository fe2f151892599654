// The capacity tests of the typesetting memory. Each is made before the memory is used, by the
// stage that fills it, with a margin large enough for what that stage appends next; a failed
// test ends the run with the words named here.
#pragma once

#include "typeset/state.h"

namespace zuv::docgen {

// Before each code of Pascal text: "scrap/token/text". Raises the scrap, token and text peaks
// before the report. Inline, as the test before each character below: the report is out of
// line.
[[noreturn]] void report_no_room_for_code(TypesetState& s);
inline void check_room_for_code(TypesetState& s) {
  if (s.scrap_top + 4 > kScrapCapacity || s.token_top + 6 > kTokenCapacity ||
      s.text_top + 4 > kTextCapacity) {
    report_no_room_for_code(s);
  }
}
// Before each braced comment: "token/text/scrap". Raises the three peaks before the report.
void check_room_for_comment(TypesetState& s);
// Before each character copied into a translation (strings, verbatim and "@t" texts, octal and
// hexadecimal digits, comments), and before the closing token of inner Pascal text or of a
// part: "token". The peaks stay as they were.
[[noreturn]] void report_no_room_for_token(TypesetState& s);
inline void check_room_for_token(TypesetState& s) {
  if (s.token_top + 2 > kTokenCapacity) report_no_room_for_token(s);
}
// Before each grammar step: "token/text". Raises the token and text peaks before the report.
// has_room_for_reduction is its test, for a loop that holds the tops in locals.
void check_room_for_reduction(TypesetState& s);
constexpr bool has_room_for_reduction(int token_top, int text_top) {
  return token_top + 8 <= kTokenCapacity && text_top + 4 <= kTextCapacity;
}
// After each scrap joined at the end of the grammar: "token". The peaks stay as they were.
void check_room_for_joining(TypesetState& s);

}  // namespace zuv::docgen
