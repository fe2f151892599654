// ZUVMERGE run in-process: each run owns its state, so runs can follow one another.
#include "merger/merger.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/closing_console.h"
#include "support/hermetic_environment.h"
#include "support/temp_dir.h"

namespace zuv::testing {
namespace {

struct MergeRun {
  int exit_code;
  std::string terminal;
};

// Inputs are found through ZUVfiles in dir/in/, the two TeXMF variables point at directories the
// tests never create, and TMPDIR at tmp/, which the tests check for leftovers.
MergeRun merge(const TempDir& dir, const std::vector<std::string>& params) {
  CaptureConsole console;
  MapEnvironment environment({{"ZUVfiles", dir.path() + "in/"},
                              {"TeXMF", dir.path() + "no-texmf/"},
                              {"TeXMFcnf", dir.path() + "no-cnf/"},
                              {"TMPDIR", dir.path() + "tmp/"}});
  int code = run_program(kMergerFrame, console, environment, dir.path() + "bin/zuvmerge", params,
                         run_merger);
  return {code, console.output()};
}

// The throwing form of std::filesystem::is_empty fails on a missing path, so the tests create tmp/
// and out/ before they look.
bool empty_directory(const std::string& path) {
  return std::filesystem::is_empty(std::filesystem::path(path));
}

TEST(Merger, RunsTwiceInOneProcessWithFreshState) {
  TempDir dir;
  dir.write("in/prog.pch", "@w prog\n@c prog\n");
  dir.write("in/prog.zuv", "limbo\n@* One.\na\n@ Two.\nb\n");
  dir.write("in/prog.chg", "@x\nb\n@y\nB1\nB2\n@z\n");
  std::filesystem::create_directories(dir.path() + "tmp");
  std::filesystem::create_directories(dir.path() + "out");
  // The counts include the header comment each output starts with: 1 plus 5 source lines gives 6,
  // and 1 plus the 6 lines of the change gives 7; '*1' is the progress mark for the starred
  // module.
  const std::string expected_terminal =
      "This is ZUVMERGE, Version 3.1/Kal-VN 2.2\n"
      "(p.1 prog.pch=prog.zuv+prog.chg:*1)\n"
      "Done, 6 lines of ZUV output, 7 lines of CHANGE output.\n"
      "Memory usage statistics:\n"
      "8 of 100 strings with 27 of 600 characters\n"
      "10 of 1000 characters in input buffer\n"
      "3 of 30 input files\n"
      "(No errors were found.)\n";
  // Two identical runs in a row show that nothing from the first, neither in the statistics nor in
  // the output files, carries into the second.
  for (int i = 0; i < 2; ++i) {
    MergeRun run = merge(dir, {"@m", "prog", dir.path() + "out/"});
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(run.terminal, expected_terminal);
    EXPECT_EQ(dir.read("out/prog.zuv"),
              "% This ZUV file was produced by the ZUVMERGE processor\n"
              "limbo\n@* One.\na\n@ Two.\nb\n");
    EXPECT_EQ(dir.read("out/prog.chg"),
              "% This CHANGE file was produced by the ZUVMERGE processor\n"
              "@x\nb\n@y\nB1\nB2\n@z\n");
    // Whatever the run placed in tmp/ is gone after each run.
    EXPECT_TRUE(empty_directory(dir.path() + "tmp"));
  }
}

TEST(Merger, FatalStopInsideAChangeRemovesTheTemporaryFile) {
  TempDir dir;
  dir.write("in/prog.pch", "@w prog\n@c prog\n");
  dir.write("in/prog.zuv", "@ One.\na\n");
  // The replacement's second line includes a patch that cannot be opened.
  dir.write("in/prog.chg", "@x\na\n@y\nA\n@i sub/missing.pch\n@z\n");
  std::filesystem::create_directories(dir.path() + "tmp");
  std::filesystem::create_directories(dir.path() + "out");
  MergeRun run = merge(dir, {"@m", "prog", dir.path() + "out/"});
  EXPECT_EQ(run.exit_code, 3);
  EXPECT_NE(run.terminal.find("! Can't open file sub/missing.pch\n! Job aborted."),
            std::string::npos)
      << run.terminal;
  // The halt comes while the replacement is being gathered, yet tmp/ is left empty.
  EXPECT_TRUE(empty_directory(dir.path() + "tmp"));
}

TEST(Merger, MissingOutputDirectoryStopsBeforeAnyStatistics) {
  TempDir dir;
  dir.write("in/prog.pch", "@w prog\n");
  dir.write("in/prog.zuv", "x\n");
  MergeRun run = merge(dir, {"@u", "prog", dir.path() + "nowhere/"});
  // This failure ends with code 4, not 3, and the output stops right after the message: no
  // statistics, no closing of the progress mark.
  EXPECT_EQ(run.exit_code, 4);
  EXPECT_EQ(run.terminal,
            "This is ZUVMERGE, Version 3.1/Kal-VN 2.2\n(p.1 prog.pch=prog.zuv:\n"
            "! Unable to open output file " +
                dir.path() + "nowhere/prog.zuv\n");
}

// The reader of the terminal goes away while a change is open, its replacement half gathered in
// the temporary file: the run stops with the one report, and leaves neither the temporary file
// nor the cut new source and change file.
TEST(Merger, ClosedTerminalInsideAChangeLeavesNothingBehind) {
  TempDir dir;
  dir.write("in/prog.pch", "@w prog\n@c prog\n");
  dir.write("in/prog.zuv", "@* One.\na\n@* Two.\nb\n");
  dir.write("in/prog.chg", "@x\na\n@y\nA\n@* Inserted.\nB\n@z\n");
  std::filesystem::create_directories(dir.path() + "tmp");
  std::filesystem::create_directories(dir.path() + "out");
  // The report of "*2" (the module start inside the replacement) is the write that fails.
  ClosingConsole console("*1");
  // The shared environment is based on in/, and TMPDIR is then set so the temporary file lands in
  // tmp/ where the test can check it.
  MapEnvironment environment = hermetic_environment(dir.path() + "in/");
  environment.set("TMPDIR", dir.path() + "tmp/");
  int code = run_program(kMergerFrame, console, environment, dir.path() + "bin/zuvmerge",
                         {"@m", "prog", dir.path() + "out/"}, run_merger);
  EXPECT_EQ(code, 3);
  // The transcript stops at '*1' with no line end, the terminal being what failed, and the one
  // report follows on standard error.
  EXPECT_EQ(console.transcript(),
            "This is ZUVMERGE, Version 3.1/Kal-VN 2.2\n"
            "(p.1 prog.pch=prog.zuv+prog.chg:*1"
            "<stderr>Error writing standard output: Broken pipe\n");
  EXPECT_TRUE(empty_directory(dir.path() + "tmp"));
  EXPECT_TRUE(empty_directory(dir.path() + "out"));
}

}  // namespace
}  // namespace zuv::testing
