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

TEST(LineInput, EveryCharacterIsTranslatedWhereverItStands) {
  // Lines of 1 to 20 characters with one character outside the printable ones at each place:
  // tab and form feed stay, every other such byte becomes a blank (dropped at the line's end).
  TempDir dir;
  dir.write("prog.pch", "@w prog\n");
  std::string text;
  std::vector<std::string> expected;
  for (const char odd : {'\t', '\f', '\x7F', '\x80', '\xE9', '\x1F', '\0'}) {
    const bool kept = odd == '\t' || odd == '\f';
    for (size_t length = 1; length <= 20; ++length) {
      for (size_t place = 0; place < length; ++place) {
        std::string line(length, 'q');
        line[place] = odd;
        text += line + "\n";
        line[place] = kept ? odd : ' ';
        expected.push_back(line.substr(0, line.find_last_not_of(' ') + 1));
      }
    }
  }
  dir.write("prog.zuv", text);
  FrontEndRun run(dir);
  EXPECT_EQ(run.read_all(), -1);
  EXPECT_EQ(run.texts(), expected);
  EXPECT_EQ(run.fe->run_status, 0);
}

TEST(LineInput, LinesOfEveryLengthAcrossTheFilesReadingBlocks) {
  // Lines of 0 to 109 characters, some with trailing blanks, over several of the blocks the
  // file is read in, so that line ends fall at every place of a block and of a word of eight
  // characters: each line is kept up to its last non-blank character, at most 99 of them.
  TempDir dir;
  dir.write("prog.pch", "@w prog\n");
  std::string text;
  std::vector<std::string> expected;
  for (int i = 0; text.size() < 300'000; ++i) {
    const size_t length = static_cast<size_t>(i * 37 % 110);
    std::string line(length, static_cast<char>('a' + i % 26));
    const size_t blanks = static_cast<size_t>(i % 3 == 0 ? i % 11 : 0);
    if (blanks < length) line.replace(length - blanks, blanks, blanks, ' ');
    if (length > 4) line[length / 2] = ' ';
    text += line + "\n";
    const std::string kept = line.substr(0, 99);
    const size_t last = kept.find_last_not_of(' ');
    expected.push_back(last == std::string::npos ? "" : kept.substr(0, last + 1));
  }
  dir.write("prog.zuv", text);
  FrontEndRun run(dir);
  run.quiet = true;
  EXPECT_EQ(run.read_all(), -1);
  EXPECT_EQ(run.texts(), expected);
}

TEST(LineInput, TheLineTextReusesItsString) {
  TempDir dir;
  dir.write("prog.pch", "@w prog\n");
  dir.write("prog.zuv", std::string(90, 'x') + "\nab\xE9\n\nc\n");
  FrontEndRun run(dir);
  run.fe->start_input();
  std::string text = "left over";
  std::vector<std::string> copies;
  for (run.fe->next_input_line(); !run.fe->input_done; run.fe->next_input_line()) {
    run.fe->copy_current_line(text);
    copies.push_back(text);
  }
  EXPECT_EQ(copies, (std::vector<std::string>{std::string(90, 'x'), "ab", "", "c"}));
  // After the input no level is current: the text is empty.
  run.fe->copy_current_line(text);
  EXPECT_EQ(text, "");
}

TEST(LineInput, ALineThatReachesTheEndOfTheBufferIsCut) {
  // Each change level holds its first line to be matched, so the lines of fourteen levels lie
  // in the buffer at once: one of them reaches its end and is cut there, though it is shorter
  // than 99 characters; the next line finds no room at all.
  TempDir dir;
  const std::string line = std::string(60, 'a') + std::string(30, ' ') + std::string(9, 'b');
  std::string patch = "@w prog\n";
  for (int level = 1; level <= 14; ++level) {
    const std::string name = "c" + std::to_string(level);
    dir.write(name + ".chg", "@x\n" + line + "\n@y\n" + line + "\n@z\n");
    patch += "@c " + name + "\n";
  }
  dir.write("prog.pch", patch);
  dir.write("prog.zuv", line + "\n");
  FrontEndRun run(dir);
  EXPECT_EQ(run.read_all(), 3);
  const std::string& out = run.console.output();
  const std::string cut = std::string(60, 'a') + std::string(30, ' ') + std::string(8, 'b');
  EXPECT_NE(out.find("! Input line too long. (change.10 file c10.chg l.2)\n\n" + cut + " \n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("! Sorry, buffer capacity exceeded."), std::string::npos) << out;
  EXPECT_EQ(run.fe->max_line_end, kBufferCapacity - 1);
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
