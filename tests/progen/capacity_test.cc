// Token memory and the text table are fixed in size; the first token or text beyond them ends
// the run with the table's word, the location and the statistics.
#include <gtest/gtest.h>

#include "phase_one_fixture.h"

namespace zuv::progen::testing {
namespace {

TEST(Capacity, AFullTokenAreaEndsTheRun) {
  // The module token and 49,998 semicolons fill area 1; the next semicolon, the fourth of the
  // 506th line of them, does not fit.
  std::string source = "@ @p\n";
  for (int line = 0; line < 510; ++line) source += std::string(99, ';') + "\n";
  PhaseOneRun run(source);
  EXPECT_EQ(run.run(), 3);
  EXPECT_EQ(run.gen->tokens.area_fill[1], kAreaBytes);
  EXPECT_NE(run.output().find("\n! Sorry, token capacity exceeded. (zuv file prog.zuv l.507)\n"
                              ";;;;\n"),
            std::string::npos)
      << run.output().substr(0, 200);
  // The statistics show the fill reached, although phase one did not end.
  EXPECT_NE(
      run.output().find(" bytes, 0+50000+0+0 tokens.\n(That was a fatal error, my friend.)\n"),
      std::string::npos)
      << run.output();
}

TEST(Capacity, TheTextBeyondTheLastNumberEndsTheRun) {
  // Texts 1 .. 2496 can be given out; the 2497th macro's text is one too many.
  std::string source = "@ ";
  for (int i = 0; i < 2497; ++i) source += "@d m" + std::to_string(10000 + i) + "==1\n";
  PhaseOneRun run(source + "@ The end.\n");
  EXPECT_EQ(run.run(), 3);
  EXPECT_EQ(run.gen->tokens.text_count, 2497);
  EXPECT_EQ(run.text(run.value("m12495")), "1");
  EXPECT_NE(run.output().find("\n! Sorry, text capacity exceeded. (zuv file prog.zuv l.2498)\n"),
            std::string::npos)
      << run.output().substr(0, 200);
  EXPECT_NE(run.output().find("\n2530 names, 2497 replacement texts;\n"), std::string::npos);
}

}  // namespace
}  // namespace zuv::progen::testing
