// Pascal text to scraps: the codes of the scanner become the scrap list that the grammar
// reduces. Braced comments become cat_terminator material through attach_text; Pascal text
// between bars, inside a comment or in TeX text, is built as a nested list above the
// unfinished one and translated at once.
#pragma once

namespace zuv::docgen {

class DocumentGenerator;

// Builds scraps from current_code on, comments included, until current_code is a code from
// code_format_def on: the rest of a definition or a Pascal part.
void scan_pascal_part(DocumentGenerator& g);

// Builds scraps from current_code on; returns when the next code read is "|" or "{", or when
// current_code is a code from code_format_def on. current_code then holds that code.
void scan_pascal_scraps(DocumentGenerator& g);

// Builds and translates the Pascal text between two bars; returns the number of its
// translation. Entered with current_code "|" and scan_pos just after that bar; the nested
// scraps are discarded afterwards. A text not ended by "|" reports
// "! Missing "|" after Pascal text" and leaves current_code as it was found.
int translate_inner_pascal(DocumentGenerator& g);

}  // namespace zuv::docgen
