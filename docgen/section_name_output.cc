// The output of a section name: its module numbers, its characters, and the Pascal text
// between bars inside it, which is copied into line_buffer above the current line and typeset
// from there as if it were input.
#include <cstdint>
#include <span>

#include "docgen/document_generator.h"
#include "docgen/pascal_output.h"
#include "docgen/write_translation.h"
#include "docgen/xref_store.h"

namespace zuv::docgen {

namespace {

// The highest position of line_buffer that the copy of Pascal text may fill: the closing bar
// goes there at the latest.
constexpr int kLastCopyPosition = 1399;

// A message about the name, without input location: "<", the name and "> " on a line of
// their own.
void report_name_problem(DocumentGenerator& g, const char* message, int p) {
  Terminal& terminal = g.terminal;
  terminal.start_line();
  terminal.print(message);
  terminal.end_line();
  terminal.print("<");
  print_name(g, p);
  terminal.print("> ");
  g.front_end.run_status = 2;
}

// Copies the Pascal text that starts at chars[k] (just after a "|") behind the current line
// and typesets it. Returns the position in chars after the closing bar.
size_t typeset_pascal_of_name(DocumentGenerator& g, int p, std::span<const uint8_t> chars,
                              size_t k) {
  FrontEnd& fe = g.front_end;
  // The current line is the last one in the buffer, so the positions behind it are free.
  InputLevel& level = fe.input_stack[fe.current_level];
  auto& buf = fe.line_buffer;
  const int e = level.line_end;
  int j = e + 1;  // the last position used
  buf[j] = '|';
  uint8_t quote = 0;  // the quote of an open string
  bool ended = false;
  while (k < chars.size()) {
    const uint8_t c = chars[k];
    if (c == '|' && quote == 0) {
      ++k;
      ended = true;
      break;
    }
    if (c == '@' && k + 1 < chars.size()) {
      // An "@" goes with the character after it, which is not looked at.
      if (j > kLastCopyPosition - 3) fe.capacity_exceeded("buffer");
      buf[++j] = c;
      buf[++j] = chars[k + 1];
      k += 2;
      continue;
    }
    if (j > kLastCopyPosition - 2) fe.capacity_exceeded("buffer");
    buf[++j] = c;
    ++k;
    if (c == '\'' || c == '"') {
      if (quote == 0) {
        quote = c;
      } else if (quote == c) {
        quote = 0;
      }
    }
  }
  if (!ended) report_name_problem(g, "! Pascal text in section name didn't end:", p);
  // The copy is scanned in place of the current line: its line_end is borrowed, and while
  // copy_start is set the readers see the copy and its closing bar and never take an input
  // line, which would drop the borrowed line and read over the copy. Whatever ends the copy
  // early (an unfinished string, control text or section name, a final lone "@") then ends the
  // Pascal text as the end of the input would.
  const int saved_pos = fe.scan_pos;
  const uint16_t saved_end = level.line_end;
  const int saved_copy_start = g.copy_start;
  fe.scan_pos = e + 2;
  g.copy_start = e + 2;
  level.line_end = static_cast<uint16_t>(j + 1);
  buf[j + 1] = '|';
  typeset_inner_pascal(g);
  fe.scan_pos = saved_pos;
  g.copy_start = saved_copy_start;
  level.line_end = saved_end;
  return k;
}

}  // namespace

void write_section_name(DocumentGenerator& g, int p) {
  const XrefStore& x = g.xrefs;
  put_text(g, "\\X");
  g.current_xref = g.names.name_xref[p];
  const int first = x.xref_module[g.current_xref];
  if (first >= definition_offset) {
    put_module_number(g, first - definition_offset);
    if (g.in_phase_three) {
      for (;;) {
        g.current_xref = x.xref_next[g.current_xref];
        const int m = x.xref_module[g.current_xref];
        if (m < definition_offset) break;
        put_text(g, ", ");
        put_module_number(g, m - definition_offset);
      }
    }
  } else {
    put_char(g, '0');
  }
  put_char(g, ':');
  const std::span<const uint8_t> chars = g.names.characters(p);
  size_t k = 0;
  while (k < chars.size()) {
    const uint8_t c = chars[k];
    if (c == '@') {
      if (k + 1 >= chars.size() || chars[k + 1] != '@') {
        report_name_problem(g, "! Illegal control code in section name:", p);
      }
      k += 2;
      put_char(g, '@');
    } else if (c == '|') {
      k = typeset_pascal_of_name(g, p, chars, k + 1);
    } else {
      put_char(g, c);
      ++k;
    }
  }
  put_text(g, "\\X");
}

}  // namespace zuv::docgen
