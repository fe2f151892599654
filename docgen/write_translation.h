// The output of translations: write_translation reads a translation through the translation
// stack, nested texts in place, and writes it into the TeX file: characters as themselves,
// names in their fonts, section names with their module numbers, the math wrappers and the
// layout controls "\1" to "\7", which only displayed Pascal text (outer mode) shows.
#pragma once

namespace zuv::docgen {

class DocumentGenerator;

// Writes the text being built, which holds exactly one token: a text token, an inner text
// token or a section token. The caller has emptied the translation stack and set the outer
// mode, except for a call from within write_translation itself (Pascal text in a section
// name), whose levels stay below the new ones.
void write_translation(DocumentGenerator& g);

// Writes section name p: "\X", the module that defines it ("0" when none does; in phase three
// all of them), ":", the name with its Pascal text typeset, and "\X". Leaves current_xref on
// the name's first entry, in phase three on its first entry that is not a definition.
void write_section_name(DocumentGenerator& g, int p);

}  // namespace zuv::docgen
