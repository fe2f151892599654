// Text files: line ends of both kinds, a last line without one, Ctrl-Z, long lines, failed
// writes.
#include "platform/text_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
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

// The lines of text as the reader must give them: split at LF, a CR before the LF dropped, at
// most max_length characters kept.
std::vector<std::string> expected_lines(const std::string& text, size_t max_length = 255) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    const bool line_end = end != std::string::npos;
    if (!line_end) end = text.size();
    std::string line = text.substr(start, end - start);
    if (line_end && !line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line.substr(0, max_length));
    start = end + 1;
  }
  return lines;
}

// Both ways of reading, the copy and the view, give the same lines.
void expect_read_as_split(const std::string& path, const std::string& text) {
  const std::vector<std::string> expected = expected_lines(text);
  EXPECT_EQ(read_lines(path), expected);
  TextInput input;
  ASSERT_TRUE(input.open(path));
  std::vector<std::string> viewed;
  std::string_view line;
  while (input.next_line(line)) viewed.emplace_back(line);
  EXPECT_EQ(viewed, expected);
}

TEST(TextInputTest, LinesAcrossRefillsOfTheBuffer) {
  ScratchDir scratch;
  // Lines of every length from 0 to 300, some with DOS line ends, over several refills.
  std::string varied;
  for (int k = 0; varied.size() < 300000; ++k) {
    varied += std::string(static_cast<size_t>(k % 301), static_cast<char>('a' + k % 26));
    varied += k % 3 == 0 ? "\r\n" : "\n";
  }
  expect_read_as_split(scratch.write_file("varied.txt", varied), varied);
  // Short DOS lines shifted byte by byte, so that a refill falls at each place of a line and
  // its line end, the CR and the LF included.
  for (size_t shift = 0; shift < 22; ++shift) {
    std::string text = std::string(shift, 'b') + "\n";
    while (text.size() < 70000) text += std::string(20, 'a') + "\r\n";
    text += "last";
    expect_read_as_split(scratch.write_file("shifted.txt", text), text);
  }
}

TEST(TextInputTest, MissingFileDoesNotOpen) {
  ScratchDir scratch;
  TextInput input;
  EXPECT_FALSE(input.open(scratch.path() + "missing"));
  EXPECT_FALSE(input.is_open());
  EXPECT_TRUE(input.at_end());
}

// Something that is not a regular file is never read as text, and opening it never waits (a
// FIFO without a writer would hold the run for ever).
TEST(TextInputTest, OnlyARegularFileOpens) {
  ScratchDir scratch;
  const std::string fifo = scratch.path() + "fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string dir = scratch.make_dir("dir");
  for (const std::string& path : {fifo, dir, std::string("/dev/null")}) {
    TextInput input;
    EXPECT_FALSE(input.open(path)) << path;
    EXPECT_FALSE(input.is_open()) << path;
    EXPECT_TRUE(input.at_end()) << path;
  }
  symlink("in.txt", (scratch.path() + "link").c_str());
  scratch.write_file("in.txt", "a\n");
  EXPECT_EQ(read_lines(scratch.path() + "link"), std::vector<std::string>{"a"});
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

// A line built in place in the file's block comes out like a written one, also when it is
// longer than the block and what is held must move to a larger one.
TEST(TextOutputTest, ALineBuiltInPlaceIsWrittenLikeAnyOther) {
  ScratchDir scratch;
  TextOutput output;
  ASSERT_TRUE(output.open(scratch.path() + "out.txt", "out.txt"));
  output.write("held ");
  char* room = output.line_room(3);
  std::memcpy(room, "abc", 3);
  output.end_line(2);
  const std::string long_line(20000, 'd');
  room = output.line_room(long_line.size() + 5);
  std::memcpy(room, long_line.data(), long_line.size());
  output.end_line(long_line.size());
  output.write_line("end");
  output.close();
  EXPECT_EQ(read_lines(scratch.path() + "out.txt", long_line.size()),
            (std::vector<std::string>{"held ab", long_line, "end"}));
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

// A file that was not closed in the ordinary way is a cut one: it is removed. What the name
// leads to when it is not the regular file that was written (a device, a link) stays.
TEST(TextOutputTest, UnfinishedFileIsRemoved) {
  namespace fs = std::filesystem;
  ScratchDir scratch;
  const std::string done = scratch.path() + "done.txt";
  const std::string cut = scratch.path() + "cut.txt";
  {
    TextOutput finished;
    ASSERT_TRUE(finished.open(done, "done.txt"));
    finished.write_line("all");
    finished.close();
    TextOutput unfinished;
    ASSERT_TRUE(unfinished.open(cut, "cut.txt"));
    unfinished.write_line(std::string(5000, 'c'));  // partly written already
  }
  EXPECT_TRUE(fs::exists(done));
  EXPECT_FALSE(fs::exists(cut));

  const std::string link = scratch.path() + "full.txt";
  ASSERT_EQ(symlink("/dev/full", link.c_str()), 0);
  {
    TextOutput output;
    ASSERT_TRUE(output.open(link, "full.txt"));
    output.write_line("line");
    EXPECT_THROW(output.close(), WriteFailure);
    TextOutput still_open;
    ASSERT_TRUE(still_open.open(link, "full.txt"));
  }
  EXPECT_TRUE(fs::is_symlink(link));

  // A file that took the name meanwhile is not the one that was written.
  {
    TextOutput output;
    ASSERT_TRUE(output.open(cut, "cut.txt"));
    fs::remove(cut);
    scratch.write_file("cut.txt", "other");
  }
  EXPECT_TRUE(fs::exists(cut));
}

// A FIFO that nobody reads does not open; one with a reader is written like a file.
TEST(TextOutputTest, FifoOpensOnlyWithAReader) {
  ScratchDir scratch;
  const std::string fifo = scratch.path() + "fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  TextOutput output;
  EXPECT_FALSE(output.open(fifo, "fifo"));
  int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  ASSERT_TRUE(output.open(fifo, "fifo"));
  output.write_line("through");
  output.close();
  char bytes[16] = {};
  EXPECT_EQ(::read(reader, bytes, sizeof bytes), 8);
  EXPECT_EQ(std::string(bytes), "through\n");
  ::close(reader);
}

}  // namespace
}  // namespace zuv
