// The terminal of a run. It knows whether something stands on the current line, so that the
// two ways of ending a line can be told apart: a message that must start on a new line ends
// the current line only when the line holds something; a line end after a text always ends it.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/console.h"

namespace zuv {

class Terminal {
 public:
  explicit Terminal(Console& console) : console_(console) {}

  // Prints text as it stands (the programs' own texts are plain ASCII).
  void print(std::string_view text);
  // Prints one internal character code through the output map.
  void print_char(uint8_t code);
  // Prints internal character codes through the output map, a piece at a time rather than one
  // write per character; with tabs_as_blanks a tab is printed as a blank.
  void print_codes(std::span<const uint8_t> codes, bool tabs_as_blanks = false);
  // Prints n blanks (none when n is not positive).
  void print_blanks(int n);
  // Prints a number in decimal, without leading blanks or zeros.
  void print_number(long long n);
  // Starts a new line: ends the current line only if something stands on it.
  void start_line();
  // Ends the current line, empty or not.
  void end_line();
  // Prints the question, then reads the answer; the end of the input is an empty answer.
  std::string ask(std::string_view question);
  void flush() { console_.flush(); }
  bool line_has_text() const { return line_has_text_; }
  Console& console() { return console_; }

 private:
  Console& console_;
  bool line_has_text_ = false;
};

}  // namespace zuv
