// Phase three of ZUVPRESS: from the tables alone, the end of the TeX document: the list of
// changed modules ("\ch"), the index between "\inx" and "\fin", and the sorted list of
// section names, closed by "\con".
#pragma once

namespace zuv::docgen {

class DocumentGenerator;

// The whole of phase three; in_phase_three is set.
void write_phase_three(DocumentGenerator& g);

// Writes the section names of the subtree of p in tree order, one line each: "\:", the name
// with the modules that define it, and the "\U" note of its uses.
void write_section_list(DocumentGenerator& g, int p);

}  // namespace zuv::docgen
