#include "docgen/tex_output.h"

#include <string>

#include "docgen/document_generator.h"
#include "platform/host_path.h"
#include "terminal/char_maps.h"

namespace zuv::docgen {

namespace {

// The characters of positions 1 .. b that a written line shows: trailing blanks are dropped
// unless the line ends with "%".
int written_length(const TexOutput& t, int b, bool add_percent) {
  int k = b;
  if (!add_percent) {
    while (k > 0 && t.tex_line[k] == ' ') --k;
  }
  return k;
}

// True when positions 1 .. k begin a TeX comment: a "%" at position 1 or after anything but a
// backslash.
bool opens_comment(const TexOutput& t, int k) {
  for (int j = 1; j <= k; ++j) {
    if (t.tex_line[j] == '%' && (j == 1 || t.tex_line[j - 1] != '\\')) return true;
  }
  return false;
}

}  // namespace

void open_tex_file(DocumentGenerator& g) {
  const std::string name = g.search.output_dir() + g.front_end.job_name + ".tex";
  g.front_end.file_name_text = name;
  const std::string host = to_host_path(name);
  if (!host_name_fits(host) || !g.tex.file.open(host, name, g.search.files))
    g.search.cannot_open_output(name);
  // The "c" that completes the first line stays in the buffer, so whatever is appended before
  // the first line end joins that line.
  g.tex.file.write("\\input zuvma");
  store_tex_char(g, 1, 'c');
  g.tex.tex_line_fill = 1;
  g.tex.tex_lines_written = 1;
}

void store_tex_char(DocumentGenerator& g, int position, uint8_t c) {
  if (position < 1 || position > kTexLineWidth) g.front_end.cannot_happen("tex_line");
  g.tex.tex_line[static_cast<size_t>(position)] = c;
}

void put_char(DocumentGenerator& g, uint8_t c) {
  TexOutput& t = g.tex;
  if (t.tex_line_fill == kTexLineWidth) break_tex_line(g);
  store_tex_char(g, t.tex_line_fill + 1, c);
  ++t.tex_line_fill;
}

void put_text(DocumentGenerator& g, const char* text) {
  for (const char* p = text; *p != '\0'; ++p) put_char(g, static_cast<uint8_t>(*p));
}

void flush_tex_line(DocumentGenerator& g, int b, bool add_percent, bool carry_over) {
  TexOutput& t = g.tex;
  if (b < 0 || b > t.tex_line_fill) g.front_end.cannot_happen("tex_line");
  auto& line = t.tex_line;
  const int k = written_length(t, b, add_percent);
  std::string text;
  for (int j = 1; j <= k; ++j) text += static_cast<char>(char_out_map[line[j]]);
  if (add_percent) text += static_cast<char>(char_out_map['%']);
  t.file.write_line(text);
  ++t.tex_lines_written;
  if (carry_over && opens_comment(t, k)) {
    // The rest stays inside the comment begun on the written line.
    store_tex_char(g, b, '%');
    --b;
  }
  if (b < t.tex_line_fill) {
    for (int j = b + 1; j <= t.tex_line_fill; ++j) line[j - b] = line[j];
  }
  t.tex_line_fill -= b;
}

void finish_tex_line(DocumentGenerator& g) {
  if (g.tex.tex_line_fill > 0) {
    flush_tex_line(g, g.tex.tex_line_fill, false, false);
    return;
  }
  const FrontEnd& fe = g.front_end;
  const InputLevel& level = fe.input_stack[fe.current_level];
  for (int k = level.line_start; k < level.line_end; ++k) {
    const uint8_t c = fe.line_buffer[k];
    if (c != ' ' && c != '\t') return;
  }
  // An empty input line in TeX text becomes an empty output line: a paragraph end.
  flush_tex_line(g, 0, false, false);
}

void break_tex_line(DocumentGenerator& g) {
  TexOutput& t = g.tex;
  const auto& line = t.tex_line;
  for (int k = t.tex_line_fill; k >= 1; --k) {
    int b;
    bool add_percent;
    if (line[k] == ' ') {
      b = k;
      add_percent = false;
    } else if (line[k] == '\\' && line[k - 1] != '\\') {
      // The line ends before the control sequence, with "%" so that TeX adds no space.
      b = k - 1;
      add_percent = true;
    } else {
      continue;
    }
    // A break that gains no room is no break point: after a carried "%" at position 1, a
    // break before a backslash at position 2 would write the "%" and carry it over again,
    // keeping all 80 characters.
    if (b - (opens_comment(t, written_length(t, b, add_percent)) ? 1 : 0) == 0) break;
    flush_tex_line(g, b, add_percent, true);
    return;
  }
  Terminal& terminal = g.terminal;
  terminal.start_line();
  terminal.print("! Line had to be broken (output l.");
  terminal.print_number(t.tex_lines_written);
  terminal.print("):");
  terminal.end_line();
  terminal.print_codes(std::span<const uint8_t>(line).subspan(1, t.tex_line_fill - 1));
  terminal.end_line();
  g.front_end.raise_status(1);
  flush_tex_line(g, t.tex_line_fill - 1, true, true);
}

void put_module_number(DocumentGenerator& g, int m) {
  for (char digit : std::to_string(m)) put_char(g, static_cast<uint8_t>(digit));
  if (g.module_changed[static_cast<size_t>(m)] == 1) put_text(g, "\\*");
}

void put_name(DocumentGenerator& g, int p) {
  put_char(g, '{');
  for (uint8_t c : g.names.characters(p)) {
    if (c == '_') put_char(g, '\\');
    put_char(g, c);
  }
  put_char(g, '}');
}

}  // namespace zuv::docgen
