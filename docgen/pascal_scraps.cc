/*
 * Feeds the scanner's codes into the scrap list. scan_pascal_scraps makes the scraps of each code
 * until it meets a bar or brace. scan_pascal_part calls it repeatedly and handles braced comments
 * itself, alternating copy_comment_text with translate_inner_pascal for each barred stretch.
 * translate_inner_pascal raises scrap_floor so that a nested list starts above the current one; it
 * translates that list and then drops it, leaving the outer list untouched.
 */
#include "docgen/pascal_scraps.h"

#include <algorithm>
#include <cstdint>

#include "docgen/code_scraps.h"
#include "docgen/codes.h"
#include "docgen/comment_text.h"
#include "docgen/document_generator.h"
#include "docgen/literal_scraps.h"
#include "docgen/name_scraps.h"
#include "typeset/capacity.h"
#include "typeset/grammar.h"
#include "typeset/texts.h"
#include "typeset/tokens.h"

namespace zuv::docgen {

void scan_pascal_part(DocumentGenerator& g) {
  TypesetState& s = g.typeset;
  while (g.current_code < code_format_def) {
    if (g.current_code != '{') {
      scan_pascal_scraps(g);
      continue;
    }
    check_room_for_comment(s);
    append_token(s, '\\');
    append_token(s, 'C');
    append_token(s, '{');
    // The result is passed back into the next copy_comment_text call, and the loop below runs
    // until it is zero.
    uint8_t depth = copy_comment_text(g, 1);
    g.current_code = '|';
    while (depth > 0) {
      // The comment stopped at a bar: the text so far, then the Pascal text, read in inner
      // mode.
      const int t = s.text_top;
      close_text(s);
      const int q = translate_inner_pascal(g);
      append_token(s, text_token(t));
      append_token(s, inner_text_token(q));
      depth = g.current_code == '|' ? copy_comment_text(g, depth) : 0;
    }
    append_token(s, tok_line_break);
    attach_text(s);
    // current_code is still "|" (or the code that ended the comment's Pascal text); the
    // scanning of Pascal text passes over the bar.
  }
}

void scan_pascal_scraps(DocumentGenerator& g) {
  while (g.current_code < code_format_def) {
    check_room_for_code(g.typeset);
    switch (g.current_code) {
      case code_string:
      case code_verbatim:
        scrap_of_literal(g, g.current_code);
        break;
      case code_identifier: {
        const int p = look_up_name(g, kind_identifier);
        const int kind = g.names.name_kind[p];
        // current_code is rewritten to the operator code; for example, kind code_and +
        // kOperatorWordShift becomes code_and.
        if (is_operator_word(kind)) {
          g.current_code = kind - kOperatorWordShift;
          scrap_of_code(g, g.current_code);
        } else {
          scraps_of_word(g, p);
        }
        break;
      }
      case code_tex_string:
        scrap_of_tex_string(g);
        break;
      default:
        scrap_of_code(g, g.current_code);
        break;
    }
    g.current_code = scan_next(g);
    // A bar or brace stays in current_code for the caller: scan_pascal_part opens a comment on it,
    // and translate_inner_pascal checks it as the closing bar.
    if (g.current_code == '|' || g.current_code == '{') return;
  }
}

int translate_inner_pascal(DocumentGenerator& g) {
  TypesetState& s = g.typeset;
  const int saved_floor = s.scrap_floor;
  // The grammar sees only the scraps above this floor. Afterwards scrap_top falls back to just
  // below it, which discards the nested scraps.
  s.scrap_floor = s.scrap_top + 1;
  scan_pascal_scraps(g);  // passes over the opening bar
  if (g.current_code != '|') g.report("! Missing \"|\" after Pascal text");
  check_room_for_token(s);
  append_token(s, tok_cancel_breaks);
  attach_text(s);
  const int q = translate_scraps(s);
  s.scrap_peak = std::max(s.scrap_peak, s.scrap_top);
  s.scrap_top = s.scrap_floor - 1;
  s.scrap_floor = saved_floor;
  return q;
}

}  // namespace zuv::docgen
