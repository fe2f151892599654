// Reading one line of one level into the shared line buffer. Lines of several levels lie in the
// buffer one after another; a level's line stays where it was read until it is dropped.
#include "frontend/front_end.h"

namespace zuv {

bool FrontEnd::read_line() {
  InputLevel& level = input_stack[current_level];
  std::string text;
  if (level.file_kind != kKindTerminal) {
    if (!level.file.read_line(text, kMaxFileLine)) {
      level.file.close();
      current_level = 0;
      return false;
    }
  }
  ++buffer_top;
  scan_pos = buffer_top;
  level.line_start = static_cast<uint16_t>(buffer_top);
  level.line_end = static_cast<uint16_t>(buffer_top);
  if (buffer_top >= kBufferCapacity) capacity_exceeded("buffer");
  if (level.file_kind == kKindTerminal) obtain_mode_line(text);

  int line_end = level.line_end;
  const int line_start = level.line_start;
  bool too_long = false;
  for (char ch : text) {
    uint8_t c = char_in_map[static_cast<uint8_t>(ch)];
    line_buffer[line_end++] = c;
    if (c != ' ') buffer_top = line_end;
    if (line_end >= kBufferCapacity || buffer_top - line_start >= kMaxLineLength + 1) {
      --line_end;
      if (buffer_top > line_end) buffer_top = line_end;
      too_long = true;
      break;
    }
  }
  level.line_end = static_cast<uint16_t>(line_end);
  if (too_long) report_suppressible("! Input line too long");
  if (line_end > max_line_end) max_line_end = line_end;
  level.line_end = static_cast<uint16_t>(buffer_top);
  line_buffer[buffer_top] = ' ';
  return true;
}

void FrontEnd::drop_line() {
  InputLevel& level = input_stack[current_level];
  if (level.line_start == 0) cannot_happen("flush");
  const int start = level.line_start;
  const int n = level.line_end - level.line_start + 1;
  if (level.line_end < buffer_top) {
    for (int k = level.line_end + 1; k <= buffer_top; ++k) line_buffer[k - n] = line_buffer[k];
    for (int l = 1; l <= stack_top; ++l) {
      InputLevel& other = input_stack[l];
      if (other.line_start > start) {
        other.line_start = static_cast<uint16_t>(other.line_start - n);
        other.line_end = static_cast<uint16_t>(other.line_end - n);
      }
    }
  }
  level.line_start = 0;
  buffer_top -= n;
}

bool FrontEnd::next_line_of(int level_number) {
  if (current_level > 0) drop_line();
  current_level = level_number;
  InputLevel& level = input_stack[level_number];
  if (level.line_start >= 1) cannot_happen("input");
  if (!level.has_more) cannot_happen("eof");
  ++level.line_number;
  level.has_more = read_line();
  return level.has_more;
}

bool FrontEnd::next_significant_line(int level) {
  while (next_line_of(level)) {
    const InputLevel& l = input_stack[level];
    if (l.line_end > scan_pos && line_buffer[l.line_start] != '%') return true;
  }
  return false;
}

std::string FrontEnd::current_line_text() const {
  std::string text;
  if (current_level == 0) return text;
  const InputLevel& level = input_stack[current_level];
  if (level.line_start == 0) return text;
  for (int k = level.line_start; k < level.line_end; ++k) {
    text += static_cast<char>(char_out_map[line_buffer[k]]);
  }
  return text;
}

}  // namespace zuv
