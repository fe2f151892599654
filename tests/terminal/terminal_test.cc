#include "terminal/terminal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "terminal/char_maps.h"

namespace zuv {
namespace {

TEST(CharMaps, KeepsTabFormFeedReturnAndPrintablesOnly) {
  CharMap in = build_char_in_map();
  for (int c = 0; c < 256; ++c) {
    bool kept = c == 9 || c == 12 || c == 13 || (c >= 32 && c <= 126);
    EXPECT_EQ(in[c], kept ? c : 32) << "byte " << c;
    EXPECT_EQ(char_out_map[c], kept ? c : 32) << "code " << c;
  }
}

TEST(CharMaps, MapOutGivesEveryCodeThroughTheMapWhereverItStands) {
  // Runs of 0 to 40 codes with one code that the map changes (or a tab, which it keeps) at
  // each place, so that it falls in a whole word, in the overlapping last word and in the
  // codes after the last whole word; the bytes around the output stay untouched.
  for (const uint8_t odd : {uint8_t{0}, uint8_t{9}, uint8_t{31}, uint8_t{127}, uint8_t{200}}) {
    for (size_t count = 0; count <= 40; ++count) {
      for (size_t place = 0; place <= count; ++place) {
        std::vector<uint8_t> codes(count);
        for (size_t k = 0; k < count; ++k) codes[k] = static_cast<uint8_t>('a' + k % 26);
        if (place < count) codes[place] = odd;
        std::string out(count + 2, '#');
        map_out(out.data() + 1, codes.data(), count);
        std::string expected(count + 2, '#');
        for (size_t k = 0; k < count; ++k) {
          expected[k + 1] = static_cast<char>(char_out_map[codes[k]]);
        }
        EXPECT_EQ(out, expected) << int{odd} << " " << count << " " << place;
      }
    }
  }
}

TEST(Terminal, StartLineEndsOnlyALineThatHoldsText) {
  CaptureConsole console;
  Terminal terminal(console);
  terminal.start_line();  // nothing stands on the line: no line end
  terminal.print("(p.1");
  terminal.start_line();
  terminal.start_line();
  terminal.print("Done");
  terminal.end_line();
  terminal.end_line();  // a line end after a text always ends the line, empty or not
  terminal.print_char(0xE9);
  terminal.print_char(12);
  EXPECT_EQ(console.output(), "(p.1\nDone\n\n \f");
}

// Counts the writes that reach it, to see that a run of codes is not written one by one.
class CountingConsole : public CaptureConsole {
 public:
  void write(std::string_view text) override {
    ++writes;
    CaptureConsole::write(text);
  }
  int writes = 0;
};

TEST(Terminal, PrintCodesMapsARunOfCodesInPieces) {
  struct Case {
    std::vector<uint8_t> codes;
    bool tabs_as_blanks;
    std::string printed;
  };
  std::vector<uint8_t> long_line(600, 'a');
  long_line[299] = '\t';
  std::string long_printed(600, 'a');
  long_printed[299] = ' ';
  const Case cases[] = {
      {{'a', '\t', 'b', 0xE9, 12, 13, 0}, false, "a\tb \f\r "},
      {{'a', '\t', 'b'}, true, "a b"},
      {long_line, true, long_printed},
  };
  for (const Case& c : cases) {
    CountingConsole console;
    Terminal terminal(console);
    terminal.print_codes(c.codes, c.tabs_as_blanks);
    EXPECT_EQ(console.output(), c.printed);
    EXPECT_LE(console.writes, 3);
    EXPECT_TRUE(terminal.line_has_text());
  }
}

TEST(Terminal, NoCodesAndNoBlanksLeaveTheLineAsItWas) {
  CaptureConsole console;
  Terminal terminal(console);
  terminal.print_codes({});
  terminal.print_blanks(0);
  terminal.print_blanks(-3);
  EXPECT_FALSE(terminal.line_has_text());
  terminal.print_blanks(120);
  EXPECT_EQ(console.output(), std::string(120, ' '));
  EXPECT_TRUE(terminal.line_has_text());
}

TEST(Terminal, AskReadsOneAnswerAndTreatsEndOfInputAsEmpty) {
  CaptureConsole console("@w prog\r\n");
  Terminal terminal(console);
  EXPECT_EQ(terminal.ask("Q: "), "@w prog");
  EXPECT_EQ(terminal.ask("Q: "), "");
  EXPECT_EQ(console.output(), "Q: Q: ");
  EXPECT_TRUE(terminal.line_has_text());
}

}  // namespace
}  // namespace zuv
