// Identifiers: one name per spelling, kinds given by definitions, and the conflict check of
// identifiers that the compiler would take for one.
#include <gtest/gtest.h>

#include "phase_one_fixture.h"

namespace zuv::progen::testing {
namespace {

TEST(Identifiers, ConflictKeysIgnoreCaseAndUnderscoresWithinSevenCharacters) {
  struct Case {
    std::string first;  // written before the second
    std::string second;
    std::string conflict;  // the earlier name reported, "" for none
  };
  const std::vector<Case> cases = {
      {"ABC", "ab_c", "ABC"}, {"a_b_c", "ABC", "a_b_c"}, {"abcdefgx", "abcdefgh", "abcdefgx"},
      {"abcd", "abc", ""},    {"abc", "abcd", ""},       {"xy", "XY", "xy"},
      {"x1", "x2", ""},       {"ab", "Begin", "begin"},  // the keywords are plain identifiers
  };
  for (const Case& c : cases) {
    const std::string line = "@ @p " + c.first + " " + c.second;
    PhaseOneRun run(line + "\n");
    EXPECT_EQ(run.run(), -1);
    EXPECT_NE(run.name(c.first), run.name(c.second)) << line;
    if (c.conflict.empty()) {
      EXPECT_EQ(run.output().find("conflict"), std::string::npos) << line;
      EXPECT_EQ(run.status(), 0) << line;
    } else {
      const std::string expected =
          "! Identifier conflict with " + c.conflict + ". (zuv file prog.zuv l.1)\n" + line + "\n";
      EXPECT_NE(run.output().find(expected), std::string::npos) << run.output();
      EXPECT_EQ(run.status(), 2) << line;
    }
  }
}

TEST(Identifiers, MacrosAndNumericNamesNeverConflict) {
  // Defined at once: never on a conflict chain. Used first, defined later: taken off it.
  for (const std::string source : {"@ @d ABC==1\n@p ab_c ABC\n", "@ @p ABC\n@ @d ABC==1\n@p ab_c\n",
                                   "@ @p ABC\n@ @d ABC=1\n@p ab_c\n"}) {
    PhaseOneRun run(source);
    EXPECT_EQ(run.run(), -1);
    EXPECT_EQ(run.output().find("conflict"), std::string::npos) << source;
  }
}

TEST(Identifiers, EachSpellingIsOneName) {
  PhaseOneRun run("@ @p ab Ab ab \"ab\" ab\n");
  EXPECT_EQ(run.run(), -1);
  const int ab = run.name("ab");
  EXPECT_EQ(ab, 33);
  EXPECT_EQ(run.name("Ab"), 34);
  EXPECT_EQ(run.name("\"ab"), 35);  // a string is kept with its opening quote
  EXPECT_EQ(run.unnamed_texts(), (std::vector<std::string>{"{1} ab Ab ab \"ab ab"}));
  EXPECT_EQ(run.gen->names.name_count, 36);
}

TEST(Identifiers, DefinitionsSetTheKindAndReportRedefinitions) {
  struct Case {
    std::string source;
    int kind;             // of "ab" afterwards
    std::string message;  // with its location line, "" for none
  };
  const std::vector<Case> cases = {
      {"@ @p ab\n@ @d ab==1\n", kKindSimple, ""},
      {"@ @p ab\n@ @d ab=1\n", kKindNumeric,
       "! This identifier has already appeared. (zuv file prog.zuv l.2)\n@ @d ab=\n"},
      {"@ @d ab==1\n@d ab(#)==2\n", kKindParen,
       "! This identifier was defined before. (zuv file prog.zuv l.2)\n@d ab(#)==\n"},
      {"@ @d ab=1\n@d ab==2\n", kKindSimple,
       "! This identifier was defined before. (zuv file prog.zuv l.2)\n@d ab==\n"},
  };
  for (const Case& c : cases) {
    PhaseOneRun run(c.source);
    EXPECT_EQ(run.run(), -1);
    EXPECT_EQ(run.kind("ab"), c.kind) << c.source;
    if (c.message.empty()) {
      EXPECT_EQ(run.status(), 0) << c.source;
    } else {
      EXPECT_NE(run.output().find(c.message), std::string::npos) << run.output();
    }
  }
}

TEST(Identifiers, ASecondMacroDefinitionReplacesTheFirst) {
  PhaseOneRun run("@ @d ab==first\n@d ab==second\n");
  EXPECT_EQ(run.run(), -1);
  EXPECT_EQ(run.text(run.value("ab")), "second");
}

TEST(Identifiers, TheNameThatExceedsTheTableEndsTheRun) {
  // 32 keywords are names already; 4966 more fit, the next is one too many.
  std::string source = "@ @p";
  for (int i = 0; i < 4967; ++i) {
    source += (i % 12 == 0 ? "\n" : " ") + std::string("i") + std::to_string(10000 + i);
  }
  PhaseOneRun run(source + "\n");
  EXPECT_EQ(run.run(), 3);
  EXPECT_EQ(run.gen->names.name_count, 4999);
  EXPECT_EQ(run.name_text(4998), "i14965");
  EXPECT_NE(run.output().find("\n! Sorry, name capacity exceeded. (zuv file prog.zuv l.415)\n"),
            std::string::npos)
      << run.output().substr(0, 300);
  EXPECT_NE(run.output().find("\n(That was a fatal error, my friend.)\n"), std::string::npos);
  // The statistics count every token stored before the run ended inside the Pascal part: the
  // module token and the 4966 identifiers that fitted, two bytes each.
  EXPECT_EQ(run.gen->tokens.area_fill[1], 9934);
  EXPECT_NE(run.output().find(" bytes, 0+9934+0+0 tokens.\n"), std::string::npos) << run.output();
}

}  // namespace
}  // namespace zuv::progen::testing
