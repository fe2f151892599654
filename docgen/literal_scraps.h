// The scraps of literal texts in Pascal text: strings and verbatim texts, whose characters are
// set in typewriter type with TeX's special characters escaped, and "@t" texts, which are
// copied into an \hbox unchanged. Each is one cat_operand scrap; the characters are those of
// the scanner's lexeme (a string with its quotes).
#pragma once

namespace zuv::docgen {

class DocumentGenerator;

// code is code_string or code_verbatim.
void scrap_of_literal(DocumentGenerator& g, int code);
void scrap_of_tex_string(DocumentGenerator& g);

}  // namespace zuv::docgen
