#include "terminal/terminal.h"

#include "terminal/char_maps.h"

namespace zuv {

void Terminal::print(std::string_view text) {
  if (text.empty()) return;
  console_.write(text);
  line_has_text_ = text.back() != '\n';
}

void Terminal::print_char(uint8_t code) {
  char c = static_cast<char>(char_out_map[code]);
  console_.write(std::string_view(&c, 1));
  line_has_text_ = true;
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
  if (!console_.read_line(answer)) answer.clear();
  return answer;
}

}  // namespace zuv
