// Where an error points: the input line during phase one, the output line being written
// afterwards, nothing at all during the quiet pass.
#include <gtest/gtest.h>

#include "phase_one_fixture.h"

namespace zuv::progen::testing {
namespace {

class AfterPhaseOne : public ::testing::Test {
 protected:
  AfterPhaseOne() : run("@ @p x\n") { EXPECT_EQ(run.run(), -1); }

  // Puts text into the output line and the output line number into the current level.
  void set_output(const std::string& text, int line_number) {
    ProgramGenerator& g = *run.gen;
    for (size_t k = 0; k < text.size(); ++k) g.output.out_line[k] = static_cast<uint8_t>(text[k]);
    g.output.out_len = static_cast<int>(text.size());
    g.front_end.input_stack[g.front_end.current_level].line_number = line_number;
  }
  std::string printed_since(size_t before) const { return run.output().substr(before); }

  PhaseOneRun run;
};

TEST_F(AfterPhaseOne, ErrorsShowTheOutputLineNumberAndTheLineBuiltSoFar) {
  set_output("x:=1;y:=", 7);
  const size_t before = run.output().size();
  run.gen->report("! Long line must be truncated");
  EXPECT_EQ(printed_since(before), "\n! Long line must be truncated. (l.7)\nx:=1;y:=... ");
  EXPECT_EQ(run.status(), 2);
}

TEST_F(AfterPhaseOne, TheQuietPassPrintsNothingAndLeavesTheStatus) {
  set_output("x", 3);
  run.gen->quiet_mode = true;
  const size_t before = run.output().size();
  run.gen->report("! Not present: <a>");
  run.gen->front_end.report_suppressible("! Input line too long");
  EXPECT_EQ(printed_since(before), "");
  EXPECT_EQ(run.status(), 0);
}

TEST_F(AfterPhaseOne, AnUnsuppressibleMessageHasNoLocationWhileQuiet) {
  run.gen->quiet_mode = true;
  const size_t before = run.output().size();
  run.gen->front_end.report_error("! Shown");
  EXPECT_EQ(printed_since(before), "\n! Shown");
  EXPECT_EQ(run.status(), 2);
}

TEST(PhaseOneLocation, ErrorsDuringPhaseOneShowTheInputLine) {
  PhaseOneRun run("@ @p a\n  b } c\n");
  EXPECT_EQ(run.run(), -1);
  EXPECT_EQ(run.output(),
            "(p.1 prog.pch=prog.zuv:\n! Extra }. (zuv file prog.zuv l.2)\n  b }\n"
            "      c )");
  EXPECT_FALSE(run.gen->phase_one_running);
}

}  // namespace
}  // namespace zuv::progen::testing
