// The state a run starts from: the output keywords as names 1 .. 32, empty texts, and the
// statistics of a run that meets nothing else.
#include <gtest/gtest.h>

#include "phase_one_fixture.h"
#include "progen/output_keywords.h"

namespace zuv::progen::testing {
namespace {

TEST(StartState, OutputKeywordsAreTheFirstThirtyTwoPlainNames) {
  PhaseOneRun run("");
  const ProgramGenerator& g = *run.gen;
  EXPECT_EQ(g.names.name_count, 33);
  const std::vector<std::pair<int, std::string>> samples = {
      {kWordTpIfdef, "TP_ifdef"}, {kWordTpInt, "TP_int"},      {kWordInterface, "interface"},
      {kWordProgram, "program"},  {kWordFunction, "function"}, {kWordExternal, "External"},
      {kWordInline, "Inline"},    {kWordBegin, "begin"},       {kWordEnd, "end"},
      {kWordVar, "var"}};
  for (const auto& [number, word] : samples) {
    EXPECT_EQ(run.name(word), number) << word;
    EXPECT_EQ(g.names.name_kind[number], kKindIdentifier) << word;
  }
  EXPECT_EQ(g.tokens.text_count, 1);
  EXPECT_EQ(g.tokens.text_chain[0], 0);
  EXPECT_EQ(g.names.name_kind[0], 0);  // empty section-name tree
  EXPECT_EQ(g.scanner.section_text[0], ' ');
  EXPECT_EQ(g.pool.next_string_number, 256);
  EXPECT_EQ(g.pool.pool_checksum, kPoolChecksumSeed);
  EXPECT_EQ(g.front_end.run_status, 0);
  EXPECT_EQ(run.output(), "");  // the keywords do not conflict with each other
}

TEST(StartState, RunWithoutIdentifiersShowsThirtyThreeNamesAndOneText) {
  PhaseOneRun run("Limbo text.\n@* Only \\TeX\\ here.\n");
  EXPECT_EQ(run.run(), -1);
  run.end_run();
  EXPECT_NE(run.output().find("\n33 names, 1 replacement texts;\n103+109 bytes, 0+0+0+0 tokens.\n"
                              "(No errors were found.)\n"),
            std::string::npos)
      << run.output();
  EXPECT_EQ(run.output().find("strings written"), std::string::npos);
  EXPECT_FALSE(run.dir.exists("prog.poo"));
}

TEST(StartState, StatisticsCountStringsNamesBytesAndTokens) {
  PhaseOneRun run("@ @p ab := \"xy\";\n");
  EXPECT_EQ(run.run(), -1);
  run.end_run();
  // ab is name 33 (bank 1), the string name 34 (bank 0); the text holds the module token (2),
  // ab (2), := (1), the string (2) and ; (1).
  EXPECT_NE(run.output().find(":)\n1 strings written to string pool file.\n"
                              "Memory usage statistics:\n"),
            std::string::npos)
      << run.output();
  EXPECT_NE(run.output().find("\n35 names, 2 replacement texts;\n106+111 bytes, 0+8+0+0 tokens.\n"),
            std::string::npos)
      << run.output();
}

TEST(StartState, PrintNameOfANumberNotGivenOutIsImpossible) {
  PhaseOneRun run("");
  print_name(*run.gen, kWordVar);
  print_name(*run.gen, 33);
  EXPECT_EQ(run.output(), "varIMPOSSIBLE");
}

}  // namespace
}  // namespace zuv::progen::testing
