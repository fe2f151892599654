// The lists of modules written after a section name: under the module that defines the name
// first, and again in the list of section names at the end of the document. "\A" lists the
// further definitions, "\U" the uses; a plural gets an "s", and the last number of a list of
// more than one is set after "\ET".
#pragma once

namespace zuv::docgen {

class DocumentGenerator;

// Writes, on a new output line, the modules of the entries from current_xref on whose module
// field exceeds f (definition_offset: further definitions, "\A"; 0: uses, "\U"), and leaves
// current_xref on the first entry not listed. Nothing when the first entry does not qualify.
void put_module_list(DocumentGenerator& g, int f);

// The notes under the module that defines section name p first: the name's list is put in
// increasing module order (first definition, further definitions, uses), then the further
// definitions and the uses are listed.
void write_module_notes(DocumentGenerator& g, int p);

}  // namespace zuv::docgen
