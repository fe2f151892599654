// Patch files, inclusion and the checks at patch boundaries.
#include <gtest/gtest.h>

#include "front_end_fixture.h"

namespace zuv::testing {
namespace {

using Lines = std::vector<std::string>;

// Each line of the patch is blank or starts with '%', the @w line too, so no source is pushed: the
// progress mark names the patch alone and no line reaches the reader.
TEST(PatchInput, APatchOfCommentsPushesNothing) {
  TempDir dir;
  dir.write("prog.pch", "% nothing here\n\n%@w prog\n");
  FrontEndRun run(dir);
  EXPECT_EQ(run.read_all(), -1);
  EXPECT_TRUE(run.lines.empty());
  EXPECT_EQ(run.console.output(), "(p.1 prog.pch:)");
  EXPECT_EQ(run.fe->run_status, 0);
}

TEST(PatchInput, AfterTheEndOfTheInputNothingMoreComes) {
  TempDir dir;
  dir.write("prog.pch", "@w prog\n@c prog\n");
  dir.write("prog.zuv", "a\n");
  dir.write("prog.chg", "");
  FrontEndRun run(dir);
  EXPECT_EQ(run.read_all(), -1);
  const std::string output = run.console.output();
  // A reader that asks again finds the input still ended; nothing is popped or printed.
  for (int again = 0; again < 2; ++again) {
    run.fe->next_input_line();
    EXPECT_TRUE(run.fe->input_done);
    EXPECT_EQ(run.fe->stack_top, 0);
    EXPECT_EQ(run.fe->current_level, 0);
  }
  EXPECT_EQ(run.console.output(), output);
  EXPECT_EQ(run.fe->run_status, 0);
}

TEST(PatchInput, ChangeFilesBeforeTheSourceAreInvalid) {
  TempDir dir;
  dir.write("prog.pch", "@c prog\n@c other\n@w prog\n@w again\nnonsense\n");
  dir.write("prog.zuv", "x\n");
  FrontEndRun run(dir);
  EXPECT_EQ(run.read_all(), -1);
  EXPECT_EQ(run.texts(), Lines{"x"});
  const std::string& out = run.console.output();
  for (const char* where : {"l.1)\n\n@c prog \n", "l.2)\n\n@c other =prog.zuv\n",
                            "l.4)\n\n@w again \n", "l.5)\n\nnonsense :)"}) {
    EXPECT_NE(out.find(std::string("! Invalid control code. (patch file prog.pch ") + where),
              std::string::npos)
        << where << "\n"
        << out;
  }
}

TEST(PatchInput, MissingOptionalChangeFileIsSkippedButANamedOneIsRequired) {
  TempDir dir;
  dir.write("prog.pch", "@w prog\n@c fix\n");
  dir.write("prog.zuv", "x\n");
  FrontEndRun run(dir);
  EXPECT_EQ(run.read_all(), -1);
  EXPECT_EQ(run.console.output(), "(p.1 prog.pch=prog.zuv:)");

  dir.write("prog.pch", "@w prog\n@c sub/fix\n");
  FrontEndRun strict(dir);
  EXPECT_EQ(strict.read_all(), 3);
  EXPECT_EQ(strict.console.output().rfind("(p.1 prog.pch=prog.zuv! Can't open file sub/fix.chg\n"
                                          "! Job aborted. (change.1 file sub/fix.chg l.0)\n \n"
                                          "Memory usage statistics:\n",
                                          0),
            0u)
      << strict.console.output();
}

TEST(PatchInput, IncludedPatchesWithTheirProgressMarksAndSynchPoints) {
  TempDir dir;
  dir.write("prog.pch", "@w prog\n@c prog\n");
  dir.write("prog.zuv", "limbo\n@ one\n@i lib\n@ three\n");
  dir.write("prog.chg", "@x\n@ three\n@y\n@ THREE\n@z\n");
  // lib has no patch file: its source and optional change file stand for it.
  dir.write("lib.zuv", "\n% comment\n@ two\n");
  FrontEndRun run(dir, {"@w", "prog"});
  EXPECT_EQ(run.read_all(), -1);
  // The kind is 0 for source lines and 1 for the replacement from prog.chg; the @i line and the
  // blank and '%' lines at the head of lib.zuv are not delivered.
  EXPECT_EQ(run.lines, (Lines{"0:limbo", "0:@ one", "0:@ two", "1:@ THREE"}));
  EXPECT_EQ(run.console.output(), "(p.1 prog.pch=prog.zuv+prog.chg:\n (p.2 lib.pch=lib.zuv:))");
  // The included patch is named lib.pch in both synch calls, at its start ('s') and its end ('e'),
  // though no such file exists; the change's begin and end both see depth 1.
  EXPECT_EQ(run.events,
            (Lines{"synch s lib.pch", "synch e lib.pch", "begin 1", "match @ three", "end 1"}));
  EXPECT_EQ(run.fe->run_status, 0);
}

TEST(PatchInput, TextAtPatchBoundariesMustStartAModule) {
  TempDir dir;
  dir.write("prog.pch", "@w prog\n");
  dir.write("prog.zuv", "@ one\n@i lib.pch\nafter\nagain\n@ three\n");
  dir.write("lib.pch", "@w lib\n");
  dir.write("lib.zuv", "stray\n@ two\n");
  FrontEndRun run(dir);
  EXPECT_EQ(run.read_all(), -1);
  const std::string& out = run.console.output();
  EXPECT_NE(out.find("! This patch doesn't start with a new module. (zuv file lib.zuv l.1)\n\n"
                     "stray "),
            std::string::npos)
      << out;
  // Reported once for each line up to the next module start.
  EXPECT_NE(out.find("! No new module after end of previous patch. (zuv file prog.zuv l.3)"),
            std::string::npos);
  EXPECT_NE(out.find("! No new module after end of previous patch. (zuv file prog.zuv l.4)"),
            std::string::npos);
  EXPECT_EQ(run.fe->patch_state, kPatchIdle);
}

TEST(PatchInput, LimboInAnIncludedPatchBeforeAnyModule) {
  TempDir dir;
  dir.write("prog.pch", "@w prog\n");
  dir.write("prog.zuv", "@i lib.pch\n@ two\n");
  dir.write("lib.pch", "@w lib\n");
  dir.write("lib.zuv", "limbo text\n@ one\n");
  FrontEndRun run(dir);
  EXPECT_EQ(run.read_all(), -1);
  EXPECT_NE(run.console.output().find(
                "! This patch contains limbo material and a module. (zuv file lib.zuv l.2)"),
            std::string::npos)
      << run.console.output();
  // Two module starts were met, '@ one' in lib.zuv and '@ two' after the include; the reported
  // limbo line adds none.
  EXPECT_EQ(run.fe->current_module, 2);
}

TEST(PatchInput, UpdateModeReadsIncludeLinesAsText) {
  TempDir dir;
  dir.write("prog.pch", "@w prog\n");
  dir.write("prog.zuv", "@ one\n@i lib\n");
  FrontEndRun run(dir, {"@u", "prog"}, "umi");
  EXPECT_EQ(run.read_all(), -1);
  // Update mode does not follow the include: its line comes through as text, and reading ends
  // normally though no lib file exists.
  EXPECT_EQ(run.texts(), (Lines{"@ one", "@i lib"}));
  EXPECT_EQ(run.fe->run_mode, kModeUpdate);
}

TEST(PatchInput, SecondPassReadsTheSamePatchAgain) {
  TempDir dir;
  dir.write("prog.pch", "@w prog\n@c prog\n");
  dir.write("prog.zuv", "a\nb\n");
  dir.write("prog.chg", "@x\nb\n@y\nB\n@z\n");
  FrontEndRun run(dir);
  EXPECT_EQ(run.read_all(), -1);
  // start_input begins again from the patch, so the second pass applies the change once more and
  // prints its own progress mark on a new line.
  EXPECT_EQ(run.read_all(), -1);
  EXPECT_EQ(run.texts(), (Lines{"a", "B", "a", "B"}));
  EXPECT_EQ(run.console.output(),
            "(p.1 prog.pch=prog.zuv+prog.chg:)\n(p.1 prog.pch=prog.zuv+prog.chg:)");
}

TEST(PatchInput, ModeLineFromTheQuestion) {
  TempDir dir;
  dir.write("prog.pch", "@w prog\n");
  dir.write("prog.zuv", "a\n");
  // With no parameters both the mode line and the output path are asked for; the capture shows the
  // prompts without the answers, and the capital W is accepted as the mode.
  FrontEndRun run(dir, {}, "w", "@W prog\nout/\n");
  EXPECT_EQ(run.read_all(), -1);
  EXPECT_EQ(run.fe->job_name, "prog");
  EXPECT_EQ(run.search.output_dir(), "out/");
  EXPECT_EQ(run.console.output(),
            "'@'mode and input file [.pch]: Output path [.\\]: \n(p.1 prog.pch=prog.zuv:)");
}

TEST(PatchInput, EmptyAnswerGivesTheUsage) {
  TempDir dir;
  FrontEndRun run(dir, {}, "w", "");
  // An empty answer to the first question ends the run with code 0 after the usage line; the
  // directory holds no files, and none is needed.
  EXPECT_EQ(run.read_all(), 0);
  EXPECT_EQ(run.console.output(), "'@'mode and input file [.pch]: \nUsage:  ZUVTEST\n");
}

// One fatal mode line: the test's name suffix, the parameters, and the text the output must start
// with.
struct BadModeLine {
  const char* name;
  std::vector<std::string> params;
  const char* message;
};

// Lets gtest print a failing case by its name.
void PrintTo(const BadModeLine& c, std::ostream* os) {
  *os << c.name;
}

class ModeLines : public ::testing::TestWithParam<BadModeLine> {};

TEST_P(ModeLines, AreFatal) {
  TempDir dir;
  FrontEndRun run(dir, GetParam().params);
  EXPECT_EQ(run.read_all(), 3);
  EXPECT_EQ(run.console.output().rfind(GetParam().message, 0), 0u) << run.console.output();
}

INSTANTIATE_TEST_SUITE_P(
    Table, ModeLines,
    ::testing::Values(
        BadModeLine{"TooShort", {"@w", ""}, "! Input does not start with @. (terminal)\n\n@w "},
        BadModeLine{"NoAt", {"w", "prog"}, "! Input does not start with @. (terminal)\n\nw prog "},
        BadModeLine{
            "OtherProgram", {"@t", "prog"}, "! Invalid control code. (terminal)\n@\n t prog "},
        BadModeLine{"MissingPatch",
                    {"@w", "nothing"},
                    "! Can't open file nothing.pch\n! Job aborted. (patch file nothing.pch "
                    "l.0)\n "}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zuv::testing
