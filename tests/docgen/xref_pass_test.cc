// Phase one as a whole: modules counted from the first after limbo, the progress marks of
// starred modules, located messages held back, the checks of section names at the end, and
// the capacity of module numbers.
#include "docgen/xref_pass.h"

#include <gtest/gtest.h>

#include "press_fixture.h"

namespace zuv::docgen::testing {
namespace {

TEST(XrefPass, ModulesAreCountedFromTheFirstAfterLimboAndStarredOnesAreShown) {
  struct Case {
    std::string source;
    int modules;
    std::string messages;
  };
  const std::vector<Case> cases = {
      {"Only limbo, @@ and @x.\n", 0, ")"},
      {"", 0, ")"},
      {"Limbo\n@* Intro.\n@ Two.\n@*Three.\n@\tFour.\n", 4, "*1*3)"},
      {"@ a @* b\n", 2, "*2)"},
      {"@ line ends in @\n@ next\n", 3, ")"},
  };
  for (const Case& c : cases) {
    PressRun run(c.source);
    EXPECT_EQ(run.run(), -1) << c.source;
    EXPECT_EQ(run.gen->front_end.current_module, c.modules) << c.source;
    EXPECT_EQ(run.messages(), c.messages) << c.source;
    EXPECT_EQ(run.status(), 0) << c.source;
    EXPECT_FALSE(run.gen->in_phase_one);
    EXPECT_FALSE(run.gen->in_phase_three);
  }
}

TEST(XrefPass, LocatedMessagesAreHeldBackForPhaseTwo) {
  // A scanner error of every kind, a bad control code in TeX text, a failed section lookup and
  // a line too long for the front end.
  const std::string source =
      "@ TeX @x and @> |a } b|\n@ @p 'abc @^x @=v @<S...@>\n" + std::string(120, 'y') + "\n";
  PressRun run(source);
  EXPECT_EQ(run.run(), -1);
  EXPECT_EQ(run.messages(), ")");
  EXPECT_EQ(run.status(), 0);
  // The long line was still read, cut at 99 characters.
  EXPECT_EQ(run.xrefs(run.name(std::string(99, 'y'))), (std::vector<int>{2}));
}

TEST(XrefPass, SectionNamesNeverDefinedOrNeverUsedAreReportedInTreeOrder) {
  PressRun run(
      "@ @p @<Used only@> @<Both@>\n"
      "@ @<Defined only@>= x\n"
      "@ @<Both@>= y\n"
      "@ @<Abc@>= @<Abc@>\n");
  EXPECT_EQ(run.run(), -1);
  EXPECT_EQ(run.messages(), ")\n! Never used: <Defined only>\n! Never defined: <Used only>");
  EXPECT_EQ(run.status(), 1);
}

TEST(XrefPass, ANameWithoutEntriesGetsBothWarnings) {
  PressRun run("");
  DocumentGenerator& g = *run.gen;
  const std::string chars = "Lonely";
  for (size_t j = 0; j < chars.size(); ++j) {
    g.scanner.section_text[j + 1] = static_cast<uint8_t>(chars[j]);
  }
  const int p = look_up_section(g.names, g.names.name_xref, g.scanner.section_text, 6, g.front_end);
  EXPECT_EQ(p, 48);
  check_sections(g, g.names.name_kind[0]);
  EXPECT_EQ(run.output(), "! Never defined: <Lonely>\n! Never used: <Lonely>");
  EXPECT_EQ(run.status(), 1);
}

TEST(XrefPass, AWarningAfterAnErrorLeavesTheStatusAtTwo) {
  PressRun run("@ @p @<Used@>\n");
  run.gen->front_end.report_error("! Earlier");
  EXPECT_EQ(run.run(), -1);
  EXPECT_EQ(run.status(), 2);
}

TEST(XrefPass, ATooLongSectionNameIsReportedEvenInPhaseOne) {
  // Six lines of 90 letters, joined by the blanks that end the lines: 545 characters. The name
  // keeps its first 398 characters and, in position 399, its last.
  std::string name;
  std::string source = "@ @<";
  for (int line = 0; line < 6; ++line) {
    const std::string letters(90, static_cast<char>('a' + line));
    name += (line == 0 ? "" : " ") + letters;
    source += letters + (line == 5 ? "@>=\n" : "\n");
  }
  source += "@ @p @<" + name.substr(0, 30) + "...@>\n";
  PressRun run(source);
  EXPECT_EQ(run.run(), -1);
  const int p = run.section(name.substr(0, 398) + name.back());
  ASSERT_NE(p, 0);
  EXPECT_EQ(run.xrefs(p), (std::vector<int>{def(1), 2}));
  EXPECT_EQ(run.messages(), "\n! Section name too long: " + name.substr(0, 25) + "...)");
  EXPECT_EQ(run.status(), 1);
}

TEST(XrefPass, TheTwoThousandthModuleEndsTheRun) {
  std::string source;
  for (int m = 1; m <= 2000; ++m) source += "@ \n";
  PressRun run(source);
  EXPECT_EQ(run.run(), 3);
  EXPECT_EQ(run.gen->front_end.current_module, 2000);
  // The module start was read from "@" and the blank that ends line 2,000.
  EXPECT_NE(run.output().find("\n! Sorry, section number capacity exceeded. "
                              "(zuv file prog.zuv l.2000)\n@\n  \nMemory usage statistics:\n"),
            std::string::npos)
      << run.output();
  EXPECT_NE(run.output().find("\n48 names, 0 cross references, 104+118 bytes;\n"
                              "parsing required 0 scraps, 1 texts, 1 tokens, 0 levels;\n"
                              "sorting required 0 levels.\n"
                              "(That was a fatal error, my friend.)\n"),
            std::string::npos);
}

TEST(XrefPass, EchoesShowABarThatStandsAfterTheLine) {
  PressRun run("@ text\n");
  run.start();
  FrontEnd& fe = run.gen->front_end;
  fe.next_input_line();
  const int end = fe.input_stack[fe.current_level].line_end;
  fe.scan_pos = end - 2;
  fe.line_buffer[end] = '|';
  fe.report_error("! Here");
  fe.line_buffer[end] = ' ';
  fe.report_error("! There");
  EXPECT_EQ(run.messages(),
            "\n! Here. (zuv file prog.zuv l.1)\n@ te\n    xt| \n"
            "! There. (zuv file prog.zuv l.1)\n@ te\n    xt ");
}

}  // namespace
}  // namespace zuv::docgen::testing
