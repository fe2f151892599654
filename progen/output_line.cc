#include "progen/output_line.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "progen/output_files.h"
#include "progen/output_pieces.h"
#include "progen/program_generator.h"
#include "terminal/char_maps.h"

namespace zuv::progen {

void start_output_line(ProgramGenerator& g) {
  OutputLine& o = g.output;
  o.out_len = 0;
  o.break_at = 0;
  o.semi_at = 0;
  o.out_mode = kOutPlain;
  o.next_dot = kDotEvery;
  o.next_count = kCountEvery;
  g.output_line_count() = 1;
  g.source_map.line_module = 0;
  g.source_map.changes.clear();
}

void flush_line(ProgramGenerator& g) {
  OutputLine& o = g.output;
  int b = o.break_at;
  // Breaking after the last ";" is preferred when the rest then fits on the next line.
  if (o.semi_at != 0 && o.out_len - o.semi_at <= kLineLength) o.break_at = o.semi_at;

  char line[kOutLineSize];
  const size_t length = static_cast<size_t>(std::clamp(o.break_at, 0, kOutLineSize));
  map_out(line, o.out_line.data(), length);
  take_written_line_modules(g);
  write_output_line(g, std::string_view(line, length));

  const int32_t count = g.output_line_count();
  if (count >= o.next_dot) {
    g.terminal.print(".");
    if (count >= o.next_count) {
      g.terminal.print_number(count);
      o.next_count += kCountEvery;
    }
    o.next_dot += kDotEvery;
  }

  if (o.break_at < o.out_len) {
    // A blank at the break is dropped.
    if (o.out_line[o.break_at] == ' ') {
      ++o.break_at;
      if (b < o.break_at) b = o.break_at;
    }
    std::memmove(o.out_line.data(), o.out_line.data() + o.break_at,
                 static_cast<size_t>(o.out_len - o.break_at));
  }
  o.out_len -= o.break_at;
  o.break_at = b - o.break_at;
  o.semi_at = 0;
  if (o.out_len > kLineLength) {
    g.report("! Long line must be truncated");
    o.out_len = kLineLength;
    // What was cut off is lost; a break point in it falls back to the end of the line.
    if (o.break_at > o.out_len) o.break_at = o.out_len;
  }
}

void flush_all(ProgramGenerator& g) {
  OutputLine& o = g.output;
  put_piece(g, kPieceBreakable, 0);
  while (o.out_len > 0) {
    if (o.out_len <= kLineLength) o.break_at = o.out_len;
    flush_line(g);
  }
  o.out_mode = kOutPlain;
}

}  // namespace zuv::progen
