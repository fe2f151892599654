// The reading of modules: definitions become macros, Pascal parts become texts chained to
// their section name or to the unnamed chain, each starting with its module's number.
#include <gtest/gtest.h>

#include "phase_one_fixture.h"

namespace zuv::progen::testing {
namespace {

// Module 5 holds TeX only and gives no text, so the six modules yield five texts, numbered 1 to 5
// in the order they are read, whichever chain they join.
TEST(ModuleReader, TextsAreChainedToTheirSectionOrToTheUnnamedChain) {
  // The "@p" in limbo comes before the first module and is passed over. The last module shows that
  // blanks and "+" signs between the name and "==" still make a continuation whose text is a3.
  PhaseOneRun run(
      "Limbo @p is skipped.\n"
      "@ @<Sec@>=a1\n"
      "@ @p b1\n"
      "@ @<Sec@>+=a2\n"
      "@ @p b2\n"
      "@ Only \\TeX.\n"
      "@ @<Sec@>+ + ==a3\n");
  EXPECT_EQ(run.run(), -1);
  EXPECT_EQ(run.output(), "(p.1 prog.pch=prog.zuv:)");
  const TokenMemory& tokens = run.gen->tokens;
  // Each text begins with its module number in braces, so texts 1, 3 and 5 of Sec carry modules 1,
  // 3 and 6.
  EXPECT_EQ(run.chain_texts(run.value("Sec")),
            (std::vector<std::string>{"{1} a1", "{3} a2", "{6} a3"}));
  EXPECT_EQ(run.unnamed_texts(), (std::vector<std::string>{"{2} b1", "{4} b2"}));
  // Text numbers are shared by both chains, so Sec's texts are 1, 3 and 5 with the unnamed ones in
  // between.
  EXPECT_EQ(run.chain(run.value("Sec")), (std::vector<int>{1, 3, 5}));
  // Entry 0 of text_chain is where the unnamed chain starts.
  EXPECT_EQ(run.chain(tokens.text_chain[0]), (std::vector<int>{2, 4}));
  // last_unnamed_text names the tail of the unnamed chain, text 4, where the next unnamed text is
  // linked on.
  EXPECT_EQ(tokens.last_unnamed_text, 4);
  // The last text of each chain, 5 for Sec and 4 for the unnamed one, links to kModuleEndMark
  // instead of a text number.
  EXPECT_EQ(tokens.text_chain[5], kModuleEndMark);
  EXPECT_EQ(tokens.text_chain[4], kModuleEndMark);
  // Texts 1 to 5 are stored and the count is 6, so it stays one past the last text given out.
  EXPECT_EQ(tokens.text_count, 6);
  EXPECT_EQ(run.gen->front_end.current_module, 6);  // modules without code count as well
}

TEST(ModuleReader, InterleavedContinuationsKeepTheirOrder) {
  // Three sections continued in turn by many modules: each chain holds its own texts in the
  // order of the modules.
  std::string source;
  // expected[s] collects, in module order, the text "{m} xm" of every module m that goes to
  // section s.
  std::vector<std::vector<std::string>> expected(3);
  for (int m = 1; m <= 30; ++m) {
    // Multiples of 3 go to SecA before the test for 5, other multiples of 5 go to SecB, and the
    // rest go to SecC. So m=15 goes to SecA, m=10 to SecB and m=7 to SecC.
    const int section = m % 3 == 0 ? 0 : (m % 5 == 0 ? 1 : 2);
    const std::string name = std::string("Sec") + static_cast<char>('A' + section);
    // Every module writes "=", even for a name already defined, and the test expects each one
    // appended to that name's chain.
    source += "@ @<" + name + "@>=x" + std::to_string(m) + "\n";
    expected[static_cast<size_t>(section)].push_back("{" + std::to_string(m) + "} x" +
                                                     std::to_string(m));
  }
  PhaseOneRun run(source);
  EXPECT_EQ(run.run(), -1);
  for (int section = 0; section < 3; ++section) {
    const std::string name = std::string("Sec") + static_cast<char>('A' + section);
    EXPECT_EQ(run.chain_texts(run.value(name)), expected[static_cast<size_t>(section)]) << name;
  }
}

TEST(ModuleReader, TokensAreStoredInTheirEncoding) {
  // Module 1 gives Sec its text 1, and the code of module 2 becomes text 2, whose bytes are
  // checked.
  PhaseOneRun run("@ @<Sec@>=x\n@ @p ab @<Sec@>;\n");
  EXPECT_EQ(run.run(), -1);
  const int ab = run.name("ab");
  const int sec = run.name("Sec");
  const auto bytes = run.gen->tokens.text(2);
  // The module number token (208 + 0, 2), ab (128 + 0, ab), Sec (168 + 0, Sec), ";".
  EXPECT_EQ(std::vector<int>(bytes.begin(), bytes.end()),
            (std::vector<int>{208, 2, 128, ab, 168, sec, ';'}));
  EXPECT_EQ(run.gen->tokens.current_area(), 3);
  // The fill of area 2 equals the seven bytes listed above.
  EXPECT_EQ(run.gen->tokens.area_fill[2], 7);
}

TEST(ModuleReader, DefinitionsMakeMacrosOfTheirKind) {
  struct Case {
    std::string definition;  // the line after "@ "
    int kind;
    std::string text;
  };
  // A parameter "#" is shown as <#> only in a parenthesis or bracket macro. An unclosed "(a" gets
  // its ")" added, and "==" with nothing after it gives an empty text.
  const std::vector<Case> cases = {
      {"@d ab==cd+1", kKindSimple, "cd + 1"},
      {"@d ab==#", kKindSimple, "#"},  // no parameter: "#" is itself
      {"@d ab(#)==#+1", kKindParen, "<#> + 1"},
      {"@d ab[#]==xx[#]", kKindBracket, "xx [ <#> ]"},
      {"@d ab==", kKindSimple, ""},
      {"@d ab==(a", kKindSimple, "( a )"},
      {"@f ab==cd @d ab==ef", kKindSimple, "ef"},  // a format definition is skipped
      {"@d ab==x @<Sec@>=y", kKindSimple, "x"},    // a section name ends a macro
  };
  for (const Case& c : cases) {
    PhaseOneRun run("@ " + c.definition + "\n@ @p ab\n");
    EXPECT_EQ(run.run(), -1) << c.definition;
    EXPECT_EQ(run.kind("ab"), c.kind) << c.definition;
    // The value of a macro name is the number of its text.
    const int t = run.value("ab");
    EXPECT_EQ(run.text(t), c.text) << c.definition;
    // A macro's text is linked into no chain, unlike module texts, whose chains end in
    // kModuleEndMark.
    EXPECT_EQ(run.gen->tokens.text_chain[t], 0) << c.definition;
    // The use of ab in module 2 is stored as the name, not expanded while reading.
    EXPECT_EQ(run.unnamed_texts().back(), "{2} ab") << c.definition;
  }
}

TEST(ModuleReader, MalformedDefinitionsAreReportedAndSkipped) {
  struct Case {
    std::string definition;  // the line after "@ "
    std::string message;     // with its location and echo
    int ff_kind;             // kind of "ff" afterwards, -1 when it is not a name
  };
  // A single "=" is reported, yet the parenthesis or bracket kind is still set. A one-letter name
  // flushes the definition before the name is entered, and a bad start enters ff but leaves its
  // kind 0.
  const std::vector<Case> cases = {
      {"@d ff(#)=#+1", "! Use == for macros. (zuv file prog.zuv l.1)\n@ @d ff(#)=\n", kKindParen},
      {"@d ff[#]=#+1", "! Use == for macros. (zuv file prog.zuv l.1)\n@ @d ff[#]=\n", kKindBracket},
      {"@d x==1",
       "! Definition flushed, must start with identifier of length > 1. (zuv file prog.zuv l.1)\n"
       "@ @d x\n",
       -1},
      {"@d f(#)=#+1",
       "! Definition flushed, must start with identifier of length > 1. (zuv file prog.zuv l.1)\n"
       "@ @d f\n",
       -1},
      {"@d ff(x)==1",
       "! Definition flushed since it starts badly. (zuv file prog.zuv l.1)\n@ @d ff(x\n", 0},
      {"@d ff(#]==1",
       "! Definition flushed since it starts badly. (zuv file prog.zuv l.1)\n@ @d ff(#]\n", 0},
      {"@d ff 1",
       "! Definition flushed since it starts badly. (zuv file prog.zuv l.1)\n@ @d ff 1\n", 0},
  };
  for (const Case& c : cases) {
    PhaseOneRun run("@ " + c.definition + "\n@ @p zz\n");
    EXPECT_EQ(run.run(), -1) << c.definition;
    EXPECT_NE(run.output().find(c.message), std::string::npos) << run.output();
    if (c.ff_kind < 0) {
      // name returns 0 for a spelling that was never entered.
      EXPECT_EQ(run.name("ff"), 0) << c.definition;
    } else {
      EXPECT_EQ(run.kind("ff"), c.ff_kind) << c.definition;
    }
    // Whatever was flushed, reading goes on with module 2 and its code.
    EXPECT_EQ(run.unnamed_texts(), (std::vector<std::string>{"{2} zz"})) << c.definition;
  }
}

TEST(ModuleReader, ParameterMacroDefinedWithASingleEqualsSignGetsItsText) {
  PhaseOneRun run("@ @d ff(#)=#+1\n");
  EXPECT_EQ(run.run(), -1);
  EXPECT_EQ(run.text(run.value("ff")), "<#> + 1");
  // The text is kept, but the reported "=" still gives status 2.
  EXPECT_EQ(run.status(), 2);
}

TEST(ModuleReader, ASectionNameWithoutEqualsSignFlushesTheRestOfTheModule) {
  PhaseOneRun run("@ @<Sec@> x @p y\n@ @p z\n");
  EXPECT_EQ(run.run(), -1);
  EXPECT_NE(run.output().find("! Pascal text flushed, = sign is missing. (zuv file prog.zuv l.1)\n"
                              "@ @<Sec@> x\n"),
            std::string::npos)
      << run.output();
  // The flush covers the "@p y" part as well, so Sec never gets a text and only module 2's z is
  // kept.
  EXPECT_EQ(run.value("Sec"), 0);
  EXPECT_EQ(run.unnamed_texts(), (std::vector<std::string>{"{2} z"}));
}

TEST(ModuleReader, CodeOfAnAbbreviationThatMatchesNothingJoinsTheUnnamedChain) {
  PhaseOneRun run("@ @p a1\n@ @<Missing...@>=b1\n");
  EXPECT_EQ(run.run(), -1);
  EXPECT_NE(run.output().find("! Name does not match. (zuv file prog.zuv l.2)\n@ @<Missing...@>\n"),
            std::string::npos)
      << run.output();
  // An abbreviation that matches no full name still keeps its code, numbered with its own module,
  // 2.
  EXPECT_EQ(run.unnamed_texts(), (std::vector<std::string>{"{1} a1", "{2} b1"}));
}

TEST(ModuleReader, ASectionNameInTeXTextIsEnteredAndMayStartTheCode) {
  PhaseOneRun run("@ We need @<First@>= x := 1\n@ And |@<Second@>|.\n");
  EXPECT_EQ(run.run(), -1);
  // Mentions in the TeX part enter the names at once, First as 33 and Second right after it as 34.
  EXPECT_EQ(run.name("First"), 33);
  EXPECT_EQ(run.chain_texts(run.value("First")), (std::vector<std::string>{"{1} x := 1"}));
  // A mention followed by anything else than "=" ends the module as a flushed code part.
  EXPECT_EQ(run.name("Second"), 34);
  EXPECT_NE(run.output().find("! Pascal text flushed, = sign is missing. (zuv file prog.zuv l.2)"),
            std::string::npos);
}

TEST(ModuleReader, LimboInAnIncludedPatchBeforeAnyModuleIsReported) {
  // The second argument supplies further files by name, here the patch and the source it brings
  // in.
  PhaseOneRun run("Limbo.\n@i sub\n@ @p main\n",
                  {{"sub.pch", "@w sub\n"}, {"sub.zuv", "Limbo of sub.\n@ @p part\n"}});
  EXPECT_EQ(run.run(), -1);
  EXPECT_NE(run.output().find("! This patch contains limbo material and a module. "
                              "(zuv file sub.zuv l.2)\n@ \n"),
            std::string::npos)
      << run.output();
  // The included module is read first, so it becomes module 1 and main becomes module 2.
  EXPECT_EQ(run.unnamed_texts(), (std::vector<std::string>{"{1} part", "{2} main"}));
}

TEST(ModuleReader, AChangeFileReplacesSourceLinesBeforeTheyAreScanned) {
  PhaseOneRun run("@ @p old\n@ @p kept\n", {{"prog.chg", "@x\n@ @p old\n@y\n@ @p new\n@z\n"},
                                            {"prog.pch", "@w prog\n@c prog\n"}});
  EXPECT_EQ(run.run(), -1);
  EXPECT_EQ(run.unnamed_texts(), (std::vector<std::string>{"{1} new", "{2} kept"}));
  // The replaced line never reaches the scanner, so "old" is never entered and name returns 0.
  EXPECT_EQ(run.name("old"), 0);
}

}  // namespace
}  // namespace zuv::progen::testing
