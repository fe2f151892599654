// The small pool of file-name strings. It is a stack: names are made when a file is pushed and
// freed, newest first, when it is popped; the names of the first patch stay for the whole run.
#include "frontend/front_end.h"

namespace zuv {

void FrontEnd::append_to_pool(uint8_t c) {
  if (pool_fill >= kPoolSize) capacity_exceeded("pool size");
  pool_chars[pool_fill++] = c;
  if (pool_fill > max_pool_fill) max_pool_fill = pool_fill;
}

int FrontEnd::make_string() {
  if (pool_fill == str_start[str_count]) return kEmptyString;
  if (str_count >= kMaxStrings) capacity_exceeded("number of strings");
  ++str_count;
  str_start[str_count] = static_cast<uint16_t>(pool_fill);
  if (str_count > max_str_count) max_str_count = str_count;
  return str_count - 1;
}

void FrontEnd::print_pool_string(int s) {
  if (s < 0 || s >= str_count) s = kUnknownString;
  const int start = str_start[s];
  const int end = str_start[s + 1];
  if (end > start) {
    terminal_.print_codes(std::span<const uint8_t>(pool_chars).subspan(start, end - start));
  }
}

void FrontEnd::print_file_name(int dir, int base, int ext) {
  print_pool_string(dir);
  print_pool_string(base);
  print_pool_string(ext);
}

std::string FrontEnd::build_file_name(int dir, int base, int ext) const {
  std::string name;
  for (int s : {dir, base, ext}) {
    if (s < 0 || s >= str_count) s = kUnknownString;
    for (int k = str_start[s]; k < str_start[s + 1]; ++k) {
      name += static_cast<char>(char_out_map[pool_chars[k]]);
    }
  }
  return name;
}

void FrontEnd::scan_file_name() {
  int base_mark = 0;
  int dot_mark = 0;
  const int line_end = input_stack[current_level].line_end;
  while (scan_pos < line_end && line_buffer[scan_pos] == ' ') ++scan_pos;
  const int name_start = pool_fill;
  while (scan_pos < line_end && line_buffer[scan_pos] != ' ') {
    uint8_t c = line_buffer[scan_pos];
    if (c == '\\' || c == ':' || c == '/') {
      base_mark = pool_fill;
      dot_mark = 0;
    } else if (c == '.' && dot_mark == 0) {
      dot_mark = pool_fill;
    }
    append_to_pool(c);
    ++scan_pos;
  }
  const int end = pool_fill;
  const int base_start = base_mark != 0 ? base_mark + 1 : name_start;
  const int ext_start = dot_mark != 0 ? dot_mark : end;
  // Close the three parts one after another: the pool's strings are contiguous.
  pool_fill = base_start;
  scanned_dir = make_string();
  pool_fill = ext_start;
  scanned_base = make_string();
  pool_fill = end;
  scanned_ext = make_string();
}

}  // namespace zuv
