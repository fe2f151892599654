// Change files merged into the text below them, with the hooks the programs rely on.
#include <gtest/gtest.h>

#include "front_end_fixture.h"

namespace zuv::testing {
namespace {

using Lines = std::vector<std::string>;

// The test expects the text before the first @x to be skipped, along with the empty line after @x.
// Lines b and c become B, with each line prefixed by its change depth: 0 for the source and 1 for
// the replacement. One begin/end pair encloses both matches.
TEST(ChangeMerge, ReplacesMatchedLinesAndCallsTheHooksInOrder) {
  TempDir dir;
  dir.write("prog.pch", "@w prog\n@c prog\n");
  dir.write("prog.zuv", "a\nb\nc\nd\n");
  dir.write("prog.chg", "ignored text\n@x\n\nb\nc\n@y\nB\n@z\n");
  FrontEndRun run(dir);
  EXPECT_EQ(run.read_all(), -1);
  EXPECT_EQ(run.lines, (Lines{"0:a", "1:B", "0:d"}));
  EXPECT_EQ(run.events, (Lines{"begin 1", "match b", "match c", "end 1"}));
  EXPECT_EQ(run.fe->change_depth, 0);
  EXPECT_EQ(run.fe->run_status, 0);
}

// Only the first line of the match part decides where the entry applies. Here "a" matches and "x"
// then fails against "b", yet both lines are still replaced by "new". The failure is counted in a
// message pointing at the line that ends the match part (l.4), and run_status becomes 2.
TEST(ChangeMerge, OnlyTheFirstLineDecidesAndMismatchesAreCounted) {
  TempDir dir;
  dir.write("prog.pch", "@w prog\n@C prog\n");
  dir.write("prog.zuv", "a\nb\nc\n");
  dir.write("prog.chg", "@X\na\nx\n@Y\nnew\n@Z\n");
  FrontEndRun run(dir);
  EXPECT_EQ(run.read_all(), -1);
  EXPECT_EQ(run.texts(), (Lines{"new", "c"}));
  EXPECT_NE(run.console.output().find(
                "\n! Hmm... 1 of the preceding lines failed to match. (change.1 file prog.chg "
                "l.4)\n@y\n   "),
            std::string::npos)
      << run.console.output();
  EXPECT_EQ(run.fe->run_status, 2);
}

// two.chg works on the text after one.chg's replacement, so its "b2" matches a first-level
// replacement line. The test expects level 2's begin and end nested inside level 1's, and the
// lines it yields at depth 2.
TEST(ChangeMerge, SecondLevelMatchesTheFirstLevelsReplacement) {
  TempDir dir;
  dir.write("prog.pch", "@w prog\n@c one\n@c two\n");
  dir.write("prog.zuv", "a\nb\nc\n");
  dir.write("one.chg", "@x\nb\n@y\nb1\nb2\n@z\n");
  dir.write("two.chg", "@x\nb2\n@y\nB2\n@z\n@x\nc\n@y\nC\n@z\n");
  FrontEndRun run(dir);
  EXPECT_EQ(run.read_all(), -1);
  EXPECT_EQ(run.lines, (Lines{"0:a", "1:b1", "2:B2", "2:C"}));
  EXPECT_EQ(run.events, (Lines{"begin 1", "match b", "begin 2", "match b2", "end 2", "end 1",
                               "begin 1", "match c", "end 1"}));
}

// A change file with no @x line leaves the text alone and calls no hooks.
TEST(ChangeMerge, AFileWithoutEntriesChangesNothing) {
  TempDir dir;
  dir.write("prog.pch", "@w prog\n@c prog\n");
  dir.write("prog.zuv", "a\nb\n");
  dir.write("prog.chg", "just words\n");
  FrontEndRun run(dir);
  EXPECT_EQ(run.read_all(), -1);
  EXPECT_EQ(run.texts(), (Lines{"a", "b"}));
  EXPECT_TRUE(run.events.empty());
}

// Each malformed change file: the message, where it points, and the text that results.
struct BadChange {
  const char* name;
  const char* change;
  // The lines the faulty read still yields, compared with texts() rather than depth-prefixed
  // lines.
  Lines text;
  // A piece of console output that must appear, with the location in parentheses; "(?\?\?)"
  // escapes a question mark so the characters are not read as a trigraph.
  const char* message;
};

void PrintTo(const BadChange& c, std::ostream* os) {
  *os << c.name;
}

class ChangeMessages : public ::testing::TestWithParam<BadChange> {};

TEST_P(ChangeMessages, ReportWithLocationAndGoOn) {
  const BadChange& c = GetParam();
  TempDir dir;
  dir.write("prog.pch", "@w prog\n@c prog\n");
  dir.write("prog.zuv", "a\nb\nc\n");
  dir.write("prog.chg", c.change);
  FrontEndRun run(dir);
  EXPECT_EQ(run.read_all(), -1);
  EXPECT_EQ(run.texts(), c.text);
  EXPECT_NE(run.console.output().find(c.message), std::string::npos) << run.console.output();
  EXPECT_EQ(run.fe->run_status, 2);
  // The change depth is back at 0 even after a faulty entry.
  EXPECT_EQ(run.fe->change_depth, 0);

  // The same input in a quiet pass reads the same text and says nothing.
  FrontEndRun quiet(dir);
  quiet.quiet = true;
  EXPECT_EQ(quiet.read_all(), -1);
  EXPECT_EQ(quiet.texts(), c.text);
  EXPECT_EQ(quiet.console.output().find('!'), std::string::npos);
  EXPECT_EQ(quiet.fe->run_status, 0);
}

// Where a later entry still parses, as in StrayY, its replacement applies and gives {a, B, c}; a
// faulty entry can also drop the lines it matched, as in EndBeforeY, which leaves only c.
INSTANTIATE_TEST_SUITE_P(
    Table, ChangeMessages,
    ::testing::Values(
        BadChange{"StrayY",
                  "@y here\n@x\nb\n@y\nB\n@z\n",
                  {"a", "B", "c"},
                  "\n! Where is the matching @x?. (change.1 file prog.chg l.1)\n@y\n   here "},
        BadChange{
            "EndAfterX", "@x\n\n", {"a", "b", "c"}, "\n! Change file ended after @x. (?\?\?) "},
        BadChange{"XInMatchPart",
                  "@x\na\n@x\n@y\nA\n@z\n",
                  {"A", "c"},
                  "\n! Where is the matching @y?. (change.1 file prog.chg l.3)\n@x\n   "},
        BadChange{"EndBeforeY", "@x\na\nb\n", {"c"}, "\n! Change file ended before @y. (?\?\?) "},
        BadChange{"ZInReplacement",
                  "@x\na\n@y\n@x\n@z\n",
                  {"@x", "b", "c"},
                  "\n! Where is the matching @z?. (change.1 file prog.chg l.4)\n@x\n   "},
        BadChange{"EndWithoutZ",
                  "@x\na\n@y\nA\n",
                  {"A", "b", "c"},
                  "\n! Change file ended without @z. (?\?\?) "},
        BadChange{"NoMatch",
                  "@x\nzz\n@y\nZ\n@z\n",
                  {"a", "b", "c"},
                  "\n! Change file entry did not match. (change.1 file prog.chg l.2)\nzz\n   "},
        BadChange{"SourceEndsInChange",
                  "@x\nc\nd\n@y\nC\n@z\n",
                  {"a", "b"},
                  "\n! ZUV file ended during a change. (change.1 file prog.chg l.3)\n\nd "}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zuv::testing
