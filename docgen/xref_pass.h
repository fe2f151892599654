// Phase one of ZUVPRESS: the whole input is read once to learn where every identifier, index
// entry and section name is defined and used, and which modules a change touched. Located
// messages are suppressed throughout (phase two reads the same text again and prints them);
// at the end the section names never defined or never used are reported.
#pragma once

namespace zuv::docgen {

class DocumentGenerator;

// The whole of phase one. The input must have been started.
void xref_pass(DocumentGenerator& g);

// Records the cross references of Pascal text until "|", "{" or a code from code_format_def
// on; current_code holds the first code and, on return, the code that ended the text.
void xref_pascal_text(DocumentGenerator& g);

// The same, passing over braced comments, whose TeX text may hold Pascal text between bars;
// returns at a code from code_format_def on.
void xref_pascal_with_comments(DocumentGenerator& g);

// Reports, in tree order, every section name of the subtree of p that is never defined or
// never used.
void check_sections(DocumentGenerator& g, int p);

}  // namespace zuv::docgen
