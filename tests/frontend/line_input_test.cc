// Reading lines into the shared buffer: the 99-character rule, trailing blanks, translation.
#include <gtest/gtest.h>

#include "front_end_fixture.h"

namespace zuv::testing {
namespace {

TEST(LineInput, TrailingBlanksAreDroppedAndLongLinesCut) {
  TempDir dir;
  std::string long_line(120, 'a');
  std::string ninety_nine = std::string(99, 'b') + std::string(50, ' ');
  dir.write("prog.pch", "@w prog\n");
  dir.write("prog.zuv", "abc" + std::string(40, ' ') + "\n" + long_line + "\n" + ninety_nine +
                            "\nx\xE9y\tz\f\n");
  FrontEndRun run(dir);
  EXPECT_EQ(run.read_all(), -1);
  ASSERT_EQ(run.lines.size(), 4u);
  EXPECT_EQ(run.texts()[0], "abc");
  EXPECT_EQ(run.texts()[1], std::string(99, 'a'));
  EXPECT_EQ(run.texts()[2], std::string(99, 'b'));
  EXPECT_EQ(run.texts()[3], "x y\tz\f");
  // Only the 120-character line is reported; the echo shows it broken at its start.
  const std::string& out = run.console.output();
  EXPECT_EQ(out.find("! Input line too long"), out.rfind("! Input line too long"));
  EXPECT_NE(
      out.find("! Input line too long. (zuv file prog.zuv l.2)\n\n" + std::string(99, 'a') + " "),
      std::string::npos)
      << out;
  EXPECT_EQ(run.fe->run_status, 2);
  // The buffer statistics count the longest line with its trailing blanks.
  EXPECT_EQ(run.fe->max_line_end, 1 + 149);
}

TEST(LineInput, QuietPassCutsTheLineWithoutAWord) {
  TempDir dir;
  dir.write("prog.pch", "@w prog\n");
  dir.write("prog.zuv", std::string(120, 'a') + "\n");
  FrontEndRun run(dir);
  run.quiet = true;
  EXPECT_EQ(run.read_all(), -1);
  EXPECT_EQ(run.texts(), std::vector<std::string>{std::string(99, 'a')});
  EXPECT_EQ(run.console.output().find('!'), std::string::npos);
  EXPECT_EQ(run.fe->run_status, 0);
}

TEST(LineInput, DosLineEndsAndCtrlZ) {
  TempDir dir;
  dir.write("prog.pch", "@w prog\r\n");
  dir.write("prog.zuv", "one\r\ntwo\r\n\x1Athree\n");
  FrontEndRun run(dir);
  EXPECT_EQ(run.read_all(), -1);
  EXPECT_EQ(run.texts(), (std::vector<std::string>{"one", "two"}));
}

TEST(LineInput, DropLineClosesTheGapForTheLevelsAbove) {
  TempDir dir;
  dir.write("prog.pch", "@w prog\n@c prog\n");
  dir.write("prog.zuv", "first\nsecond\n");
  dir.write("prog.chg", "@x\nsecond\n@y\nrepl\n@z\n");
  FrontEndRun run(dir);
  EXPECT_EQ(run.read_all(), -1);
  EXPECT_EQ(run.texts(), (std::vector<std::string>{"first", "repl"}));
  // Everything was dropped again: the buffer is empty at the end of the input.
  EXPECT_EQ(run.fe->buffer_top, 0);
}

}  // namespace
}  // namespace zuv::testing
