/*
 * Writes text to the console and tracks whether the current line holds text. This lets start_line
 * begin a new line only when one is needed, while end_line writes one every time. Internal codes
 * are printed through the output map.
 */
#include "terminal/terminal.h"

#include <algorithm>

#include "terminal/char_maps.h"

namespace zuv {

void Terminal::print(std::string_view text) {
  if (text.empty()) return;
  console_.write(text);
  // A text ending in a line end leaves the line empty; any other last character leaves text on it.
  line_has_text_ = text.back() != '\n';
}

void Terminal::print_char(uint8_t code) {
  char c = static_cast<char>(char_out_map[code]);
  console_.write(std::string_view(&c, 1));
  line_has_text_ = true;
}

void Terminal::print_codes(std::span<const uint8_t> codes, bool tabs_as_blanks) {
  char piece[256];
  while (!codes.empty()) {
    // Codes are mapped in pieces of at most 256, the size of the buffer on the stack.
    const size_t n = std::min(codes.size(), sizeof piece);
    map_out(piece, codes.data(), n);
    if (tabs_as_blanks) std::replace(piece, piece + n, '\t', ' ');
    // No code is printed as a line end, so the line holds text after any code at all.
    print(std::string_view(piece, n));
    codes = codes.subspan(n);
  }
}

void Terminal::print_blanks(int n) {
  static constexpr std::string_view kBlanks = "                                                  ";
  while (n > 0) {
    const int piece = std::min<int>(n, static_cast<int>(kBlanks.size()));
    print(kBlanks.substr(0, static_cast<size_t>(piece)));
    n -= piece;
  }
}

void Terminal::print_number(long long n) {
  print(std::to_string(n));
}

void Terminal::start_line() {
  if (line_has_text_) end_line();
}

void Terminal::end_line() {
  console_.write("\n");
  line_has_text_ = false;
}

std::string Terminal::ask(std::string_view question) {
  print(question);
  console_.flush();
  std::string answer;
  // A failed read gives the empty answer.
  if (!console_.read_line(answer)) answer.clear();
  return answer;
}

}  // namespace zuv
