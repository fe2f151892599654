// Phase two of ZUVPRESS: the input is read a second time and every module is written into the
// TeX file: "\M" or "\N" and its number, the TeX part copied, the definitions and the Pascal
// part typeset as paragraphs, separated by "\Y", the notes on the section name the module
// defines first, and "\fi".
#pragma once

namespace zuv::docgen {

class DocumentGenerator;

// The whole of phase two; phase one has run.
void typeset_pass(DocumentGenerator& g);

}  // namespace zuv::docgen
