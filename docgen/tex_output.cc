#include "docgen/tex_output.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <iterator>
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
  const uint8_t* const first = t.tex_line.data() + 1;
  const uint8_t* const end = first + std::max(k, 0);
  for (const uint8_t* p = first; p < end; ++p) {
    p = static_cast<const uint8_t*>(std::memchr(p, '%', static_cast<size_t>(end - p)));
    if (p == nullptr) return false;
    if (p == first || p[-1] != '\\') return true;
  }
  return false;
}

// The number of positions left in the line, after a full line has been broken. A fill out of
// order leaves none: the run stops as it does on a store outside the line.
size_t room_in_line(DocumentGenerator& g) {
  TexOutput& t = g.tex;
  if (t.tex_line_fill == kTexLineWidth) break_tex_line(g);
  if (t.tex_line_fill < 0 || t.tex_line_fill >= kTexLineWidth) {
    g.front_end.cannot_happen("tex_line");
  }
  return static_cast<size_t>(kTexLineWidth - t.tex_line_fill);
}

// Appends n characters that fit the line.
void append_run(TexOutput& t, const uint8_t* chars, size_t n) {
  std::memcpy(t.tex_line.data() + t.tex_line_fill + 1, chars, n);
  t.tex_line_fill += static_cast<int>(n);
}

}  // namespace

void open_tex_file(DocumentGenerator& g) {
  const std::string name = g.search.output_dir() + g.front_end.job_name + ".tex";
  g.front_end.file_name_text = name;
  const std::string host = to_host_path(name);
  // Opening an input of the run, such as a source named "prog.tex", would destroy it.
  if (!host_name_fits(host) || g.front_end.is_open_input(host) ||
      !g.tex.file.open(host, name, g.search.files))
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

void put_char_at_limit(DocumentGenerator& g, uint8_t c) {
  TexOutput& t = g.tex;
  if (t.tex_line_fill == kTexLineWidth) break_tex_line(g);
  store_tex_char(g, t.tex_line_fill + 1, c);
  ++t.tex_line_fill;
}

void put_chars_across_lines(DocumentGenerator& g, std::span<const uint8_t> chars) {
  // A full line is broken only when a further character comes, as put_char does.
  while (!chars.empty()) {
    const size_t n = std::min(chars.size(), room_in_line(g));
    append_run(g.tex, chars.data(), n);
    chars = chars.subspan(n);
  }
}

void put_tex_text(DocumentGenerator& g, std::span<const uint8_t> chars) {
  TexOutput& t = g.tex;
  size_t k = 0;
  while (k < chars.size()) {
    const size_t room = room_in_line(g);
    if (t.tex_line_fill == 0) {
      while (k < chars.size() && (chars[k] == ' ' || chars[k] == '\t')) ++k;
      if (k == chars.size()) return;
    }
    const size_t n = std::min(chars.size() - k, room);
    append_run(t, chars.data() + k, n);
    k += n;
  }
}

void flush_tex_line(DocumentGenerator& g, int b, bool add_percent, bool carry_over) {
  TexOutput& t = g.tex;
  if (b < 0 || b > t.tex_line_fill || t.tex_line_fill > kTexLineWidth) {
    g.front_end.cannot_happen("tex_line");
  }
  auto& line = t.tex_line;
  const int k = written_length(t, b, add_percent);
  // The line is translated once, straight into the file's block.
  char* const text = t.file.line_room(kTexLineWidth + 1);
  map_out(text, line.data() + 1, static_cast<size_t>(k));
  if (add_percent) text[k] = static_cast<char>(char_out_map['%']);
  t.file.end_line(static_cast<size_t>(k) + (add_percent ? 1 : 0));
  ++t.tex_lines_written;
  if (carry_over && opens_comment(t, k)) {
    // The rest stays inside the comment begun on the written line.
    store_tex_char(g, b, '%');
    --b;
  }
  if (b < t.tex_line_fill) {
    std::memmove(line.data() + 1, line.data() + b + 1, static_cast<size_t>(t.tex_line_fill - b));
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
  char digits[16];
  const auto end = std::to_chars(std::begin(digits), std::end(digits), m).ptr;
  put_chars(g, std::span(reinterpret_cast<const uint8_t*>(digits), end - digits));
  if (g.module_changed[static_cast<size_t>(m)] == 1) put_text(g, "\\*");
}

void put_name(DocumentGenerator& g, int p) {
  std::span<const uint8_t> chars = g.names.characters(p);
  TexOutput& t = g.tex;
  // A name that fits the line even with every character escaped is stored directly: no break
  // can fall inside it.
  if (t.tex_line_fill >= 0 &&
      static_cast<size_t>(t.tex_line_fill) + 2 * chars.size() + 2 <= kTexLineWidth) {
    uint8_t* const first = t.tex_line.data() + t.tex_line_fill + 1;
    uint8_t* out = first;
    *out++ = '{';
    for (const uint8_t c : chars) {
      if (c == '_') *out++ = '\\';
      *out++ = c;
    }
    *out++ = '}';
    t.tex_line_fill += static_cast<int>(out - first);
    return;
  }
  put_char(g, '{');
  while (!chars.empty()) {
    const auto* underscore =
        static_cast<const uint8_t*>(std::memchr(chars.data(), '_', chars.size()));
    const size_t n = underscore == nullptr ? chars.size() : underscore - chars.data();
    put_chars(g, chars.first(n));
    if (underscore == nullptr) break;
    put_char(g, '\\');
    put_char(g, '_');
    chars = chars.subspan(n + 1);
  }
  put_char(g, '}');
}

}  // namespace zuv::docgen
