// Copying TeX text into the TeX file in phase two: limbo, which is copied up to the first
// module start, and the TeX part of a module, which is copied up to a "|" or a control code.
#pragma once

namespace zuv::docgen {

class DocumentGenerator;

// Copies limbo, each input line becoming one output line; "@@" gives "@", "@z" and "@Z" give
// nothing, and any other "@" pair gives "@" with "! Double @ required outside of sections".
// Returns with scan_pos just after the character that follows the "@" of a module start, or
// with input_done set.
void write_limbo(DocumentGenerator& g);

// Copies TeX text, dropping blanks and tabs at the start of output lines. Returns "|", the
// code of the character after an "@", or code_module_start when the input has ended.
int copy_tex_text(DocumentGenerator& g);

}  // namespace zuv::docgen
