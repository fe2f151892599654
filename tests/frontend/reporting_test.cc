// Run status, location reports, fatal ends and the statistics of the end of a run.
#include <gtest/gtest.h>

#include "front_end_fixture.h"

namespace zuv::testing {
namespace {

// Makes a pool string of the text.
int pool_string(FrontEnd& fe, const std::string& text) {
  // Each byte is appended to the open pool string; make_string then closes it and returns its
  // number, which the tests store as a 16-bit name.
  for (char c : text) fe.append_to_pool(static_cast<uint8_t>(c));
  return fe.make_string();
}

TEST(Reporting, LocationWithoutALevel) {
  TempDir dir;
  FrontEndRun run(dir);
  run.terminal.print("text");
  run.fe->report_error("! Oops");
  EXPECT_EQ(run.console.output(), "text\n! Oops. (?\?\?) ");
  EXPECT_EQ(run.fe->run_status, 2);
}

TEST(Reporting, LocationNamesTheChangeLevelAndEchoesTheLineBrokenAtTheScanPosition) {
  TempDir dir;
  FrontEndRun run(dir);
  FrontEnd& fe = *run.fe;
  fe.stack_top = 1;
  fe.current_level = 1;
  InputLevel& level = fe.input_stack[1];
  level.file_kind = 1;
  level.dir_name = static_cast<uint16_t>(pool_string(fe, "c:\\src\\"));
  level.base_name = static_cast<uint16_t>(pool_string(fe, "prog"));
  level.ext_name = static_cast<uint16_t>(pool_string(fe, ".ch"));
  level.line_number = 12;
  const std::string line = "ab\tcd\tef";
  // The line lies in buffer positions 1 to 8, and line_end is one past its last character, 9.
  level.line_start = 1;
  level.line_end = static_cast<uint16_t>(1 + line.size());
  for (size_t k = 0; k < line.size(); ++k) fe.line_buffer[1 + k] = static_cast<uint8_t>(line[k]);
  fe.scan_pos = 4;  // just after the first tab
  fe.report_error("! Bad");
  // Before the break a tab is shown as a blank, after it as itself.
  EXPECT_EQ(run.console.output(), "! Bad. (change.1 file c:\\src\\prog.ch l.12)\nab \n   cd\tef ");
}

TEST(Reporting, WarningsAndErrorsRaiseTheStatusToTheWorstClass) {
  TempDir dir;
  FrontEndRun run(dir);
  run.fe->warn("! Careful");
  EXPECT_EQ(run.fe->run_status, 1);
  run.fe->report_error("! Wrong");
  EXPECT_EQ(run.fe->run_status, 2);
  run.fe->warn("! Careful again");
  EXPECT_EQ(run.fe->run_status, 2);
  // A warning prints only its text; an error adds the place and the echo, and each report after
  // the first starts its own line.
  EXPECT_EQ(run.console.output(), "! Careful\n! Wrong. (?\?\?) \n! Careful again");
}

TEST(Reporting, EndOfRunPrintsStatisticsAndTheJudgement) {
  TempDir dir;
  dir.write("prog.pch", "@w prog\n");
  dir.write("prog.zuv", "hello\n");
  FrontEndRun run(dir);
  EXPECT_EQ(run.read_all(), -1);
  run.fe->end_of_run();
  // The two input files are the patch and its source.
  EXPECT_EQ(run.console.output(),
            "(p.1 prog.pch=prog.zuv:)\n"
            "Memory usage statistics:\n"
            "7 of 100 strings with 23 of 600 characters\n"
            "8 of 1000 characters in input buffer\n"
            "2 of 30 input files\n"
            "(No errors were found.)\n");
}

TEST(Reporting, CapacityOverflowIsFatal) {
  TempDir dir;
  FrontEndRun run(dir);
  int code = 0;
  try {
    // Each call adds a string of one character; only the halt thrown when the string table is full
    // ends the loop, with str_count at kMaxStrings.
    for (;;) pool_string(*run.fe, "x");
  } catch (const ProgramHalt& halt) {
    code = halt.exit_code;
  }
  EXPECT_EQ(code, 3);
  EXPECT_EQ(run.fe->str_count, kMaxStrings);
  const std::string& out = run.console.output();
  EXPECT_EQ(out.rfind("! Sorry, number of strings capacity exceeded. (?\?\?) \n", 0), 0u) << out;
  EXPECT_NE(out.find("100 of 100 strings with 111 of 600 characters\n"), std::string::npos);
  EXPECT_NE(out.find("\n(That was a fatal error, my friend.)\n"), std::string::npos);
}

TEST(Reporting, TooManyInputFiles) {
  TempDir dir;
  std::string patch = "@w prog\n";
  for (int i = 1; i <= 28; ++i) {
    patch += "@c c" + std::to_string(i) + "\n";
    dir.write("c" + std::to_string(i) + ".chg", "");
  }
  patch += "@c last\n";
  dir.write("last.chg", "");
  dir.write("prog.pch", patch);
  dir.write("prog.zuv", "");
  FrontEndRun run(dir);
  EXPECT_EQ(run.read_all(), 3);
  EXPECT_NE(run.console.output().find("+c28.chg\n! Sorry, input stack capacity exceeded. "
                                      "(patch file prog.pch l.30)\n@c last\n"),
            std::string::npos)
      << run.console.output();
  EXPECT_NE(run.console.output().find("30 of 30 input files"), std::string::npos);
}

}  // namespace
}  // namespace zuv::testing
