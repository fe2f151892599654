// The scraps of the codes of Pascal text that are neither names nor literal texts: operators,
// punctuation, digits, the octal and hexadecimal constants, and the control codes that put
// layout or TeX material into the typeset text.
#pragma once

namespace zuv::docgen {

class DocumentGenerator;

// The reserved words "and", "not", "in" and "or" are typeset as these codes (their kinds less
// kOperatorWordShift).
inline constexpr int code_and = 4;
inline constexpr int code_not = 5;
inline constexpr int code_in = 6;
inline constexpr int code_or = 31;
inline constexpr int kOperatorWordShift = 25;

// Makes the scrap or scraps of one code: none for an ignored code, the bar and the index
// entries; an attached translation for "@/", "@#" and "@+"; one scrap for the rest. The
// digits of an octal or hexadecimal constant are taken from line_buffer at scan_pos.
void scrap_of_code(DocumentGenerator& g, int code);

}  // namespace zuv::docgen
