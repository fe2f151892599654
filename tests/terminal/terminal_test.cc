#include "terminal/terminal.h"

#include <gtest/gtest.h>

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
