// Reading one line of one level into the shared line buffer. Lines of several levels lie in the
// buffer one after another; a level's line stays where it was read until it is dropped.
#include <algorithm>
#include <bit>
#include <cstring>

#include "frontend/front_end.h"

namespace zuv {

namespace {

constexpr uint64_t kEveryByte = 0x0101010101010101u;
constexpr uint64_t kHighBits = 0x8080808080808080u;

// Whether a word of eight characters holds one outside 32..126, in the high bit of that
// character's byte: a byte below 32 borrows into its high bit when 32 is subtracted from each
// byte, a byte above 126 reaches it when 1 is added (or has it already); neither can happen to
// a byte of a word without such a byte.
uint64_t outside_printable(uint64_t word) {
  return (((word - 32 * kEveryByte) & ~word) | (word + kEveryByte) | word) & kHighBits;
}

// Copies length characters and tells whether all of them are printable (32..126), which the
// character maps leave as they are. Eight characters are copied and checked at a time; the
// last word of a line of eight or more characters overlaps the one before it.
bool copy_printable(uint8_t* to, const uint8_t* from, size_t length) {
  uint64_t word;
  if (length < 8) {
    bool printable = true;
    for (size_t k = 0; k < length; ++k) {
      to[k] = from[k];
      if (from[k] < 32 || from[k] > 126) printable = false;
    }
    return printable;
  }
  uint64_t outside = 0;
  for (size_t k = 0; k + 8 < length; k += 8) {
    std::memcpy(&word, from + k, 8);
    std::memcpy(to + k, &word, 8);
    outside |= outside_printable(word);
  }
  std::memcpy(&word, from + length - 8, 8);
  std::memcpy(to + length - 8, &word, 8);
  return (outside | outside_printable(word)) == 0;
}

// Most lines are short, printable and lie whole in the bytes the file has read ahead. Such a
// line is copied into the buffer at start eight characters at a time while its end is searched
// for, in one sweep, and taken from the file; its length is returned. Otherwise nothing is
// taken and the result is -1: the line is read the general way, which maps its characters,
// handles DOS line ends, tabs and other codes, and finds lines that are too long. A line taken
// here has at most as many characters as cannot make a line too long. The words copied may
// reach up to seven characters past the line's end, into buffer positions above it that hold
// nothing yet, and never past the positions that line input may fill.
int take_plain_line(TextInput& file, uint8_t* buffer, int start) {
  if constexpr (std::endian::native != std::endian::little) return -1;
  const std::string_view rest = file.pending();
  const auto* const in = reinterpret_cast<const uint8_t*>(rest.data());
  uint8_t* const out = buffer + start;
  const size_t most = static_cast<size_t>(std::min(kMaxLineLength, kBufferCapacity - 1 - start));
  // A word is read while it lies in the bytes read ahead and in the positions that may be
  // filled, and while the line could still end in it or after it without being too long.
  const size_t limit =
      std::min({most + 8, rest.size(), static_cast<size_t>(kBufferCapacity - start)});
  size_t k = 0;
  for (;;) {
    if (k + 8 > limit) return -1;
    uint64_t word;
    std::memcpy(&word, in + k, 8);
    std::memcpy(out + k, &word, 8);
    const uint64_t outside = outside_printable(word);
    if (outside != 0) {
      k += static_cast<size_t>(std::countr_zero(outside)) / 8;
      break;
    }
    k += 8;
  }
  if (k > most || in[k] != '\n') return -1;
  file.take(k + 1);
  return static_cast<int>(k);
}

}  // namespace

bool FrontEnd::read_line() {
  InputLevel& level = input_stack[current_level];
  if (level.file_kind != kKindTerminal && printable_as_is && buffer_top + 1 < kBufferCapacity) {
    const int start = buffer_top + 1;
    const int length = take_plain_line(level.file, line_buffer.data(), start);
    if (length >= 0) {
      // The same as below for a line that fits: its end follows its characters, the top of the
      // buffer its last non-blank one.
      scan_pos = start;
      level.line_start = static_cast<uint16_t>(start);
      const int line_end = start + length;
      int top = line_end;
      while (top > start && line_buffer[top - 1] == ' ') --top;
      buffer_top = top;
      if (line_end > max_line_end) max_line_end = line_end;
      level.line_end = static_cast<uint16_t>(top);
      line_buffer[top] = ' ';
      return true;
    }
  }
  return read_mapped_line();
}

bool FrontEnd::read_mapped_line() {
  InputLevel& level = input_stack[current_level];
  std::string_view text;
  if (level.file_kind != kKindTerminal) {
    if (!level.file.next_line(text, kMaxFileLine)) {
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
  std::string mode_line;
  if (level.file_kind == kKindTerminal) {
    obtain_mode_line(mode_line);
    text = mode_line;
  }

  // The line goes in at start: every character through char_in_map. The end of the line
  // (line_end) follows the characters stored, the top of the buffer (top) the last non-blank
  // one. The line is too long when its top passes 99 characters or its end reaches the end of
  // the buffer; the character that makes it so is stored and then dropped again.
  const int start = buffer_top;
  uint8_t* const buffer = line_buffer.data();
  const uint8_t* const in_map = char_in_map.data();
  const auto* const chars = reinterpret_cast<const uint8_t*>(text.data());
  const int length = static_cast<int>(text.size());
  // The index of the character whose storing would reach the end of the buffer.
  const int last_room = kBufferCapacity - 1 - start;
  // The characters before the 100th that leave the last position free cannot make the line too
  // long: they are mapped in one sweep, and the top is found by going back over the blanks.
  const int sure = std::min({length, kMaxLineLength, last_room});
  if (!copy_printable(buffer + start, chars, static_cast<size_t>(sure)) || !printable_as_is) {
    for (int k = 0; k < sure; ++k) buffer[start + k] = in_map[chars[k]];
  }
  int line_end = start + sure;
  int top = line_end;
  while (top > start && buffer[top - 1] == ' ') --top;
  bool too_long = false;
  for (int k = sure; k < length; ++k) {
    const uint8_t c = in_map[chars[k]];
    buffer[line_end++] = c;
    if (c != ' ') top = line_end;
    if (k >= last_room || (c != ' ' && k >= kMaxLineLength)) {
      --line_end;
      if (top > line_end) top = line_end;
      too_long = true;
      break;
    }
  }
  buffer_top = top;
  level.line_end = static_cast<uint16_t>(line_end);
  if (too_long) report_suppressible("! Input line too long");
  if (line_end > max_line_end) max_line_end = line_end;
  level.line_end = static_cast<uint16_t>(buffer_top);
  line_buffer[buffer_top] = ' ';
  return true;
}

void FrontEnd::drop_line_between() {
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

bool FrontEnd::next_significant_line(int level) {
  while (next_line_of(level)) {
    const InputLevel& l = input_stack[level];
    if (l.line_end > scan_pos && line_buffer[l.line_start] != '%') return true;
  }
  return false;
}

std::string FrontEnd::current_line_text() const {
  std::string text;
  copy_current_line(text);
  return text;
}

void FrontEnd::copy_current_line(std::string& text) const {
  const InputLevel& level = input_stack[current_level];
  if (current_level == 0 || level.line_start == 0) {
    text.clear();
    return;
  }
  // Every character is written below, so the string keeps what it held: no filling.
  const size_t length = level.line_end - level.line_start;
  text.resize(length);
  auto* const to = reinterpret_cast<uint8_t*>(text.data());
  const uint8_t* const from = line_buffer.data() + level.line_start;
  if (copy_printable(to, from, length) && printable_as_is) return;
  for (size_t k = 0; k < length; ++k) to[k] = char_out_map[from[k]];
}

}  // namespace zuv
