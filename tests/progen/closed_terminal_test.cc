// ZUVBUILD run whole in-process while the reader of its terminal goes away: the run stops with
// the one report and leaves no cut Pascal file or string pool behind.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace zuv::testing
