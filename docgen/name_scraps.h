// The scraps of names in Pascal text: an identifier becomes an operand, a reserved word one or
// two scraps of its syntactic kind (the name_kind that the table of reserved words or a format
// definition gave it), often with an empty marker scrap before or after it.
#pragma once

#include "docgen/code_scraps.h"

namespace zuv::docgen {

class DocumentGenerator;

// True for the kinds of "and", "not", "in" and "or", which are typeset as the codes of
// scrap_of_code (kind less kOperatorWordShift). Inline: it is asked for every identifier.
constexpr bool is_operator_word(int kind) {
  return kind == code_and + kOperatorWordShift || kind == code_not + kOperatorWordShift ||
         kind == code_in + kOperatorWordShift || kind == code_or + kOperatorWordShift;
}

// The scraps of name p by its kind, the kinds that scrap_of_name leaves out included; before
// "else", "end" and "until" an empty cat_terminator unless the last scrap of the list ends a
// statement already.
void scraps_of_word(DocumentGenerator& g, int p);

// The one scrap of name p for the kinds that make a single scrap (identifiers, "array",
// "const", "div", "do", "for", "goto", "nil", "to", "interface" and their kinds); no scrap
// for any other kind.
void scrap_of_name(DocumentGenerator& g, int p);

}  // namespace zuv::docgen
