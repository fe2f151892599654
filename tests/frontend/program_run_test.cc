// The frame around a driver: how a failed write ends a run. The report is the last thing the
// run writes; before it, what the run printed goes out with its line ended, unless the terminal
// itself is what failed.
#include "frontend/program_run.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/halt.h"
#include "platform/text_file.h"
#include "support/closing_console.h"
#include "support/hermetic_environment.h"
#include "support/temp_dir.h"

namespace zuv::testing {
namespace {

const ProgramFrame kFrame{"This is a frame", "Usage:  FRAME", false, "A frame.\n", nullptr};

struct FrameRun {
  int code;
  std::string transcript;
};

FrameRun run_with(ClosingConsole& console, const ProgramDriver& driver) {
  TempDir dir;
  MapEnvironment environment = hermetic_environment(dir.path());
  int code =
      run_program(kFrame, console, environment, dir.path() + "bin/frame", {"@t", "prog"}, driver);
  return {code, console.transcript()};
}

TEST(ProgramRun, FailedOutputFileIsReportedLastAfterTheEndedTerminalLine) {
  struct Case {
    std::string printed;
    std::string shown;
  };
  for (const Case& c : std::vector<Case>{
           {"Writing\nDone.", "Writing\nDone.\n"}, {"Writing\n", "Writing\n"}, {"", ""}}) {
    ClosingConsole console("\x01 never");
    FrameRun run = run_with(
        console, [&c](Terminal& terminal, SearchUnit&, const std::vector<std::string>&) -> int {
          terminal.print(c.printed);
          throw WriteFailure{"prog.pas", "No space left on device"};
        });
    EXPECT_EQ(run.code, 3);
    EXPECT_EQ(run.transcript, c.shown + "<stderr>Error writing prog.pas: No space left on device\n")
        << c.printed;
  }
}

TEST(ProgramRun, ClosedTerminalIsReportedOnceAndNothingFollows) {
  ClosingConsole console("Half");
  FrameRun run =
      run_with(console, [](Terminal& terminal, SearchUnit&, const std::vector<std::string>&) {
        terminal.print("Half");
        terminal.print(" more");
        return 0;
      });
  EXPECT_EQ(run.code, 3);
  EXPECT_EQ(run.transcript, "Half<stderr>Error writing standard output: Broken pipe\n");
}

// The programs' own options are taken out wherever they stand; every other parameter keeps its
// place, so the mode line and the output path are read as without them.
TEST(ProgramRun, OwnOptionsAreTakenOutOfTheParameters) {
  const ProgramFrame build_frame{"b", "u", true, "",
                                 [](Console&, const std::string&) { return 0; }};
  struct Case {
    const ProgramFrame* frame;
    std::vector<std::string> given;
    std::vector<std::string> rest;  // the parameters left; {"!"} when the options are refused
    std::string deps;
    bool if_changed, map, gnu;
    std::string trace;
  };
  const std::vector<Case> cases = {
      {&kFrame, {"@t", "prog"}, {"@t", "prog"}, "", false, false, false, ""},
      {&kFrame,
       {"--deps", "p.d", "@t", "--if-changed", "prog", "out/", "--gnu-locations"},
       {"@t", "prog", "out/"},
       "p.d",
       true,
       false,
       true,
       ""},
      {&kFrame, {"@t", "prog", "--deps=x y.d"}, {"@t", "prog"}, "x y.d", false, false, false, ""},
      // Not an option of this program: an ordinary parameter, as it always was.
      {&kFrame, {"--map", "@t", "prog"}, {"--map", "@t", "prog"}, "", false, false, false, ""},
      {&build_frame, {"--map", "@t", "prog"}, {"@t", "prog"}, "", false, true, false, ""},
      {&build_frame, {"--trace", "p.map"}, {}, "", false, false, false, "p.map"},
      {&build_frame, {"--trace", "p.map", "@t", "prog"}, {"!"}, "", false, false, false, ""},
      {&kFrame, {"@t", "prog", "--deps"}, {"!"}, "", false, false, false, ""},
      {&kFrame, {"--deps=", "@t", "prog"}, {"!"}, "", false, false, false, ""},
  };
  for (const Case& c : cases) {
    std::vector<std::string> params = c.given;
    RunOptions options;
    std::string trace, error;
    const bool taken = take_options(*c.frame, params, options, trace, error);
    if (c.rest == std::vector<std::string>{"!"}) {
      EXPECT_FALSE(taken) << c.given.size();
      EXPECT_FALSE(error.empty());
      continue;
    }
    ASSERT_TRUE(taken) << error;
    EXPECT_EQ(params, c.rest);
    EXPECT_EQ(options.deps_file, c.deps);
    EXPECT_EQ(options.if_changed, c.if_changed);
    EXPECT_EQ(options.write_map, c.map);
    EXPECT_EQ(options.gnu_locations, c.gnu);
    EXPECT_EQ(trace, c.trace);
  }
}

// The dependency file follows a run that ended with 0..2 only; the driver's outputs replace
// their old files at the same moment.
TEST(ProgramRun, DependencyFileAndReplacementsOnlyAfterARunThatEndedWell) {
  for (int status : {0, 2, 3}) {
    TempDir dir;
    dir.write("prog.pas", "old\n");
    MapEnvironment environment = hermetic_environment(dir.path());
    CaptureConsole console;
    const std::string deps = dir.path() + "prog.d";
    const int code = run_program(
        kFrame, console, environment, dir.path() + "bin/frame",
        {"--deps", deps, "--if-changed", "@t", "prog"},
        [&](Terminal&, SearchUnit& search, const std::vector<std::string>& params) -> int {
          EXPECT_EQ(params, (std::vector<std::string>{"@t", "prog"}));
          search.files.note_read(dir.path() + "prog.zuv");
          TextOutput out;
          EXPECT_TRUE(out.open(dir.path() + "prog.pas", "prog.pas", search.files));
          out.write_line("new");
          out.close();
          if (status == 3) throw ProgramHalt{3};
          return status;
        });
    EXPECT_EQ(code, status);
    if (status <= 2) {
      EXPECT_EQ(dir.read("prog.pas"), "new\n");
      EXPECT_EQ(dir.read("prog.d"), dir.path() + "prog.pas " + deps + ": " + dir.path() +
                                        "prog.zuv\n" + dir.path() + "prog.zuv:\n");
    } else {
      EXPECT_EQ(dir.read("prog.pas"), "old\n");
      EXPECT_FALSE(std::filesystem::exists(deps));
    }
  }
}

}  // namespace
}  // namespace zuv::testing
