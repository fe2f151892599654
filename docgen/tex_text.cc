#include "docgen/tex_text.h"

#include <span>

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
    // The sentinel stops the search at the latest.
    const int at = fe.position_in_line('@', fe.scan_pos, g.line_end() + 2);
    put_chars(g, std::span<const uint8_t>(buf).subspan(fe.scan_pos, at - fe.scan_pos));
    fe.scan_pos = at;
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
  auto& buf = fe.line_buffer;
  for (;;) {
    if (!next_tex_line(g)) return code_module_start;
    buf[g.line_end() + 1] = '@';
    // The text runs to the next "|" or "@"; output lines do not start with blanks.
    const int at = fe.position_in_line('@', fe.scan_pos, g.line_end() + 2);
    const int bar = fe.position_in_line('|', fe.scan_pos, at);
    put_tex_text(g, std::span<const uint8_t>(buf).subspan(fe.scan_pos, bar - fe.scan_pos));
    fe.scan_pos = bar + 1;
    if (bar < at) return '|';
    if (fe.scan_pos <= g.line_end()) return control_code_of(g, buf[fe.scan_pos++]);
  }
}

}  // namespace zuv::docgen
