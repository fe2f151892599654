// ZUVBUILD run whole in-process while the reader of its terminal goes away: the run stops with
// the one report and leaves no cut Pascal file or string pool behind.
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "progen/driver.h"
#include "support/closing_console.h"
#include "support/hermetic_environment.h"
#include "support/temp_dir.h"

namespace zuv::testing {
namespace {

TEST(ClosedTerminal, StopsTheRunAndRemovesTheUnfinishedOutput) {
  TempDir dir;
  dir.write("in/prog.pch", "@w prog\n");
  dir.write("in/prog.zuv", "@ Only.\n@p program p; begin writeln(\"two\") end.\n");
  std::filesystem::create_directories(dir.path() + "tmp");
  std::filesystem::create_directories(dir.path() + "out");
  ClosingConsole console("Writing the output file(s)");
  MapEnvironment environment = hermetic_environment(dir.path() + "in/");
  environment.set("TMPDIR", dir.path() + "tmp/");
  int code = run_program(progen::kBuildFrame, console, environment, dir.path() + "bin/zuvbuild",
                         {"@t", "prog", dir.path() + "out/"}, progen::run_program_generator);
  EXPECT_EQ(code, 3);
  EXPECT_EQ(console.transcript(),
            "This is ZUVBUILD-TP, Version 4.4/p3.1/Kal-VN 2.2\n"
            "(p.1 prog.pch=prog.zuv:)\n"
            "Scanning the output\n"
            "Writing the output file(s)"
            "<stderr>Error writing standard output: Broken pipe\n");
  EXPECT_TRUE(std::filesystem::is_empty(dir.path() + "tmp"));
  EXPECT_TRUE(std::filesystem::is_empty(dir.path() + "out"));
}

// The process console into a pipe holds the run's text after its first line; a reader that goes
// away meanwhile is found when the run's text goes out, before the output files are finished,
// so that they are removed as when the failure came at once.
TEST(ClosedTerminal, AReaderGoneWhileTheTextIsHeldLeavesNoOutput) {
  std::signal(SIGPIPE, SIG_IGN);
  TempDir dir;
  dir.write("in/prog.pch", "@w prog\n");
  dir.write("in/prog.zuv", "@ Only.\n@p program p; begin writeln(\"two\") end.\n");
  std::filesystem::create_directories(dir.path() + "tmp");
  std::filesystem::create_directories(dir.path() + "out");
  int out[2];
  int err[2];
  ASSERT_EQ(pipe(out), 0);
  ASSERT_EQ(pipe(err), 0);
  int code;
  {
    StdConsole console(out[1], err[1]);
    console.write("first line\n");
    char first[11];
    ASSERT_EQ(read(out[0], first, sizeof first), 11);
    close(out[0]);
    MapEnvironment environment = hermetic_environment(dir.path() + "in/");
    environment.set("TMPDIR", dir.path() + "tmp/");
    code = run_program(progen::kBuildFrame, console, environment, dir.path() + "bin/zuvbuild",
                       {"@t", "prog", dir.path() + "out/"}, progen::run_program_generator);
  }
  char report[200];
  ssize_t n = read(err[0], report, sizeof report);
  for (int fd : {out[1], err[0], err[1]}) close(fd);
  EXPECT_EQ(code, 3);
  EXPECT_EQ(std::string(report, n > 0 ? static_cast<size_t>(n) : 0),
            "Error writing standard output: Broken pipe\n");
  EXPECT_TRUE(std::filesystem::is_empty(dir.path() + "tmp"));
  EXPECT_TRUE(std::filesystem::is_empty(dir.path() + "out"));
}

}  // namespace
}  // namespace zuv::testing
