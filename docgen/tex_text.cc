#include "docgen/tex_text.h"

#include <cstring>
#include <span>
#include <vector>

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

// The position of the first c at or after from; the line's sentinel stands after its end. With
// limit, the search stops there and gives limit when c does not come before it.
int next_of(const std::vector<uint8_t>& buf, int from, uint8_t c, int limit = -1) {
  const size_t end = limit < 0 ? buf.size() : static_cast<size_t>(limit);
  if (static_cast<size_t>(from) >= end) return static_cast<int>(end);
  const void* found = std::memchr(buf.data() + from, c, end - static_cast<size_t>(from));
  if (found == nullptr) return static_cast<int>(end);
  return static_cast<int>(static_cast<const uint8_t*>(found) - buf.data());
}

}  // namespace

void write_limbo(DocumentGenerator& g) {
  FrontEnd& fe = g.front_end;
  auto& buf = fe.line_buffer;
  for (;;) {
    if (!next_tex_line(g)) return;
    buf[g.line_end() + 1] = '@';
    const int at = next_of(buf, fe.scan_pos, '@');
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
    const int at = next_of(buf, fe.scan_pos, '@');
    const int bar = next_of(buf, fe.scan_pos, '|', at);
    put_tex_text(g, std::span<const uint8_t>(buf).subspan(fe.scan_pos, bar - fe.scan_pos));
    fe.scan_pos = bar + 1;
    if (bar < at) return '|';
    if (fe.scan_pos <= g.line_end()) return control_code_of(g, buf[fe.scan_pos++]);
  }
}

}  // namespace zuv::docgen
