// ZUVPRESS run whole in-process while the reader of its terminal goes away: the run stops with
// the one report and leaves no cut TeX file behind.
#include <gtest/gtest.h>

#include <filesystem>

#include "docgen/driver.h"
#include "support/closing_console.h"
#include "support/hermetic_environment.h"
#include "support/temp_dir.h"

namespace zuv::testing {
namespace {

TEST(ClosedTerminal, StopsTheRunAndRemovesTheUnfinishedOutput) {
  TempDir dir;
  dir.write("in/prog.pch", "@w prog\n");
  dir.write("in/prog.zuv", "@* Only.\n@p program p; begin end.\n");
  std::filesystem::create_directories(dir.path() + "out");
  ClosingConsole console("Writing the output file...");
  MapEnvironment environment = hermetic_environment(dir.path() + "in/");
  int code = run_program(docgen::kPressFrame, console, environment, dir.path() + "bin/zuvpress",
                         {"@w", "prog", dir.path() + "out/"}, docgen::run_document_generator);
  EXPECT_EQ(code, 3);
  EXPECT_EQ(console.transcript(),
            "This is ZUVPRESS, Version 4.4/p3.1/Kal-VN 2.2\n"
            "(p.1 prog.pch=prog.zuv:*1)\n"
            "Writing the output file..."
            "<stderr>Error writing standard output: Broken pipe\n");
  EXPECT_TRUE(std::filesystem::is_empty(dir.path() + "out"));
}

}  // namespace
}  // namespace zuv::testing
