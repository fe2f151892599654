// Writing typeset Pascal text: a whole definition or Pascal part as one paragraph "\P" ...
// "\par", and the Pascal text between bars in TeX text and in section names.
#pragma once

namespace zuv::docgen {

class DocumentGenerator;

// Translates the scraps of a definition or Pascal part and writes them as a paragraph. A break
// left at its end is dropped ("\6") or becomes "\Y" ("\7"). Empties the token memory, the
// texts and the scrap list afterwards.
void finish_pascal_part(DocumentGenerator& g);

// Translates and writes the Pascal text from scan_pos (just after an opening "|") up to the
// closing "|". The tokens and texts it makes are forgotten afterwards; current_code is kept.
void typeset_inner_pascal(DocumentGenerator& g);

}  // namespace zuv::docgen
