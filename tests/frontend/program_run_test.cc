// The frame around a driver: how a failed write ends a run. The report is the last thing the
// run writes; before it, what the run printed goes out with its line ended, unless the terminal
// itself is what failed.
#include "frontend/program_run.h"

#include <gtest/gtest.h>

#include "platform/halt.h"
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

}  // namespace
}  // namespace zuv::testing
