// Text files: line ends of both kinds, a last line without one, Ctrl-Z, long lines, failed
// writes.
#include "platform/text_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/halt.h"
#include "platform/scratch_dir.h"

namespace zuv {
namespace {

std::vector<std::string> read_lines(const std::string& path, size_t max_length = 255) {
  TextInput input;
  EXPECT_TRUE(input.open(path));
  std::vector<std::string> lines;
  std::string line;
  while (input.read_line(line, max_length)) lines.push_back(line);
  EXPECT_TRUE(input.at_end());
  return lines;
}

TEST(TextInputTest, SplitsLines) {
  ScratchDir scratch;
  struct Case {
    std::string bytes;
    std::vector<std::string> lines;
  };
  const std::string x255(255, 'x');
  for (const Case& c : std::vector<Case>{
           {"a\nb\n", {"a", "b"}},
           {"a\r\nb\r\n", {"a", "b"}},
           {"a\nb", {"a", "b"}},
           {"a\n\n\nb\n", {"a", "", "", "b"}},
           {"", {}},
           {"\n", {""}},
           {"a\rb\r\r\n", {"a\rb\r"}},
           {"a\x1a\nb\n", {"a"}},
           {"a\n\x1a\nb\n", {"a"}},
           {x255 + "yz\nb\n", {x255, "b"}},
           {x255 + "\r\n", {x255}},
       }) {
    std::string path = scratch.write_file("in.txt", c.bytes);
    EXPECT_EQ(read_lines(path), c.lines) << c.bytes;
  }
  std::string path = scratch.write_file("in.txt", "abcdef\n");
  EXPECT_EQ(read_lines(path, 3), std::vector<std::string>{"abc"});
}

TEST(TextInputTest, MissingFileDoesNotOpen) {
  ScratchDir scratch;
  TextInput input;
  EXPECT_FALSE(input.open(scratch.path() + "missing"));
  EXPECT_FALSE(input.is_open());
  EXPECT_TRUE(input.at_end());
}

TEST(TextOutputTest, WritesLinesEndingInLineFeed) {
  ScratchDir scratch;
  TextOutput output;
  ASSERT_TRUE(output.open(scratch.path() + "out.txt", "out.txt"));
  output.write("a");
  output.write_line("b");
  output.write_line(std::string(5000, 'c'));
  output.close();
  std::ifstream in(scratch.path() + "out.txt", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "ab\n" + std::string(5000, 'c') + "\n");
  EXPECT_FALSE(output.open(scratch.path() + "missing/out.txt", "missing/out.txt"));
}

TEST(TextOutputTest, FailedWriteThrows) {
  TextOutput output;
  ASSERT_TRUE(output.open("/dev/full", "full.txt"));
  output.write_line("line");
  try {
    output.close();
    FAIL() << "no failure";
  } catch (const WriteFailure& failure) {
    EXPECT_EQ(failure.file, "full.txt");
    EXPECT_EQ(failure.reason, "No space left on device");
  }
  EXPECT_FALSE(output.is_open());
}

}  // namespace
}  // namespace zuv
