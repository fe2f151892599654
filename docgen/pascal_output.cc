/*
 * Both functions translate scraps and hand the result to write_translation. finish_pascal_part
 * then raises the peak counts and empties the tokens, texts and scraps. typeset_inner_pascal
 * instead restores the token and text tops it saved, so the enclosing unfinished text stays
 * intact.
 */
#include "docgen/pascal_output.h"

#include "docgen/document_generator.h"
#include "docgen/pascal_scraps.h"
#include "docgen/write_translation.h"
#include "typeset/capacity.h"
#include "typeset/grammar.h"
#include "typeset/texts.h"
#include "typeset/tokens.h"

namespace zuv::docgen {

void finish_pascal_part(DocumentGenerator& g) {
  TypesetState& s = g.typeset;
  put_text(g, "\\P");
  check_room_for_token(s);
  append_token(s, tok_line_break);
  attach_text(s);
  const int t = translate_scraps(s);
  append_token(s, text_token(t));
  write_translation(g);
  TexOutput& tex = g.tex;
  const int f = tex.tex_line_fill;
  // tex_line_fill indexes the last stored character. A trailing "\6" is dropped by taking two off
  // the fill, and a trailing "\7" becomes "\Y" by overwriting the digit.
  if (f > 1 && tex.tex_line[f - 1] == '\\') {
    if (tex.tex_line[f] == '6') {
      tex.tex_line_fill -= 2;
    } else if (tex.tex_line[f] == '7') {
      store_tex_char(g, f, 'Y');
    }
  }
  put_text(g, "\\par");
  finish_tex_line(g);
  raise_peaks(s);
  s.token_top = 1;
  s.text_top = 1;
  s.scrap_top = 0;
}

void typeset_inner_pascal(DocumentGenerator& g) {
  TypesetState& s = g.typeset;
  const int saved_token_top = s.token_top;
  const int saved_text_top = s.text_top;
  const int saved_code = g.current_code;
  g.current_code = '|';
  const int q = translate_inner_pascal(g);
  append_token(s, inner_text_token(q));
  write_translation(g);
  raise_token_text_peaks(s);
  s.text_top = saved_text_top;
  s.token_top = saved_token_top;
  g.current_code = saved_code;
}

}  // namespace zuv::docgen
