// Include files: TP_split X writes "{$I X.pas}" and goes on in X.pas; TP_join returns to the
// file before it. A split also ends at TP_unit, TP_body, TP_main and the main body's "begin",
// which then go on to their own handling. Splits do not nest: a second TP_split ends the first.
#pragma once

namespace zuv::progen {

class ProgramGenerator;

// Acts on TP_split, TP_join, or a word that ends an open split (the main body's "begin" or
// "asm" among them). True when the word has been consumed.
bool split_or_join(ProgramGenerator& g, int word);

// The output has ended inside a split: its file is closed as TP_join would close it.
void finish_split(ProgramGenerator& g);

}  // namespace zuv::progen
