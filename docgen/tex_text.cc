#include "docgen/tex_text.h"

#include "docgen/codes.h"
#include "docgen/document_generator.h"
#include "docgen/scanner.h"

namespace zuv::docgen {

namespace {

// When the current line is used up, writes out the output line and takes the next input
// line. False when the input has ended.
bool next_tex_line(DocumentGenerator& g) {
  FrontEnd& fe = g.front_end;
  while (fe.scan_pos > g.line_end()) {
    finish_tex_line(g);
    fe.next_input_line();
    if (fe.input_done) return false;
  }
  return true;
}

}  // namespace

void write_limbo(DocumentGenerator& g) {
  FrontEnd& fe = g.front_end;
  auto& buf = fe.line_buffer;
  for (;;) {
    if (!next_tex_line(g)) return;
    buf[g.line_end() + 1] = '@';
    while (buf[fe.scan_pos] != '@') put_char(g, buf[fe.scan_pos++]);
    if (fe.scan_pos > g.line_end()) continue;  // the sentinel
    fe.scan_pos += 2;
    const uint8_t c = buf[fe.scan_pos - 1];
    if (c == ' ' || c == '\t' || c == '*') return;
    if (c == 'z' || c == 'Z') continue;
    put_char(g, '@');
    if (c != '@') g.report("! Double @ required outside of sections");
  }
}

int copy_tex_text(DocumentGenerator& g) {
  FrontEnd& fe = g.front_end;
  TexOutput& tex = g.tex;
  auto& buf = fe.line_buffer;
  for (;;) {
    if (!next_tex_line(g)) return code_module_start;
    buf[g.line_end() + 1] = '@';
    for (;;) {
      const uint8_t c = buf[fe.scan_pos++];
      if (c == '|') return '|';
      if (c == '@') break;
      put_char(g, c);
      // Output lines do not start with blanks.
      if ((c == ' ' || c == '\t') && tex.tex_line_fill == 1) tex.tex_line_fill = 0;
    }
    if (fe.scan_pos <= g.line_end()) return control_code_of(g, buf[fe.scan_pos++]);
  }
}

}  // namespace zuv::docgen
