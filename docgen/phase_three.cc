/*
 * Writes the end of the document once the tables are complete. write_phase_three emits the markers
 * and the index in a fixed order. write_section_list walks the section-name tree in order, writing
 * the name_link subtree before p and the name_kind subtree after it, with name_kind[0] as the
 * root. For each name it resets the token, text and scrap memory before translating.
 */
#include "docgen/phase_three.h"

#include "docgen/document_generator.h"
#include "docgen/index_output.h"
#include "docgen/module_lists.h"
#include "docgen/write_translation.h"
#include "typeset/reading.h"
#include "typeset/texts.h"
#include "typeset/tokens.h"

namespace zuv::docgen {

namespace {

// "\ch " and the changed modules; the last module closes the list, since it counts as changed
// whenever any module does.
void write_changed_modules(DocumentGenerator& g) {
  const int last = g.front_end.current_module;
  finish_tex_line(g);
  put_text(g, "\\ch ");
  for (int k = 1; k < last; ++k) {
    // A module_changed value of 1 marks a changed module; with modules 2 and 5 changed out of 9,
    // the line reads "\ch 2, 5, 9."
    if (g.module_changed[k] == 1) {
      put_module_number(g, k);
      put_text(g, ", ");
    }
  }
  put_module_number(g, last);
  put_char(g, '.');
}

}  // namespace

void write_phase_three(DocumentGenerator& g) {
  if (g.some_module_changed) write_changed_modules(g);
  finish_tex_line(g);
  put_text(g, "\\inx");
  finish_tex_line(g);
  write_index(g);
  put_text(g, "\\fin");
  finish_tex_line(g);
  write_section_list(g, g.names.name_kind[0]);
  put_text(g, "\\con");
  finish_tex_line(g);
}

void write_section_list(DocumentGenerator& g, int p) {
  if (p == 0) return;
  write_section_list(g, g.names.name_link[p]);
  put_text(g, "\\:");
  TypesetState& s = g.typeset;
  s.token_top = 1;
  s.text_top = 1;
  s.scrap_top = 0;
  append_token(s, section_token(p));
  start_reading(s);
  write_translation(g);
  put_module_list(g, 0);
  finish_tex_line(g);
  write_section_list(g, g.names.name_kind[p]);
}

}  // namespace zuv::docgen
