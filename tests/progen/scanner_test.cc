// The scanner seen through the texts it stores: a module "@ @p" followed by a piece of Pascal
// text, whose unnamed text shows the tokens.
#include <gtest/gtest.h>

#include "phase_one_fixture.h"

namespace zuv::progen::testing {
namespace {

// The tokens of the one unnamed text, without its module token.
std::string tokens_of(PhaseOneRun& run) {
  const std::vector<std::string> texts = run.unnamed_texts();
  if (texts.size() != 1) return "<" + std::to_string(texts.size()) + " texts>";
  return texts[0] == "{1}" ? "" : texts[0].substr(4);
}

TEST(Scanner, PascalTextBecomesTokens) {
  struct Case {
    std::string pascal;
    std::string tokens;
  };
  const std::vector<Case> cases = {
      {"1e5", "1 E 5"},  // exponent after a digit
      {"1else", "1 E lse"},
      {"x1e5", "x1e5"},  // inside an identifier
      {"$1F", "@\" 1 F"},
      {"$1Fab", "@\" 1 F a b"},  // hexadecimal digits go on
      {"$1Fg", "@\" 1 F g"},
      {"$1Fgh", "@\" 1 F gh"},  // "g" ends them and is scanned normally
      {"@\"ff", "@\" f f"},
      {"@'17", "@' 1 7"},
      {"\f17", "@' 1 7"},  // a form feed is the octal prefix
      {"x:=y..z", "x := y .. z"},
      {"a<>b<=c>=d==e", "a <> b <= c >= d == e"},
      {"(.i.)", "[ i ]"},
      {"(*c*)", "@{ c @}"},
      {"a.\n.b", "a . . b"},  // operators do not span lines
      {"{ braced { nested } \\} } x", "x"},
      {"{ across\nlines } x", "x"},
      {"{ a {\n b } \\{ c @@ d\n} x", "x"},  // nested, escaped and doubled, over lines
      {"a \t  b\t", "a b"},                  // blank runs, up to the end of the line
      {"$1F ab", "@\" 1 F ab"},              // a blank ends hexadecimal digits
      {"'it''s'", "'it' 's'"},               // a doubled quote stays doubled
      {"'a@@b{'", "'a@b{'"},
      {"@=x@@y@>", "@=x@y@>"},
      {"@$ @& @\\ @{ @} @@", "@$ @& @\\ @{ @} @"},
      {"@t skipped@> @^index@> @.x@> @:y@> @! @, x", "x"},
      {"# ab_1 _x", "# ab_1 _ x"},
      {"\"\"\"\"", "\"\"\""},
      {"f(a)", "f ( a )"},
  };
  for (const Case& c : cases) {
    PhaseOneRun run("@ @p " + c.pascal + "\n");
    EXPECT_EQ(run.run(), -1) << c.pascal;
    EXPECT_EQ(tokens_of(run), c.tokens) << c.pascal;
    EXPECT_EQ(run.status(), 0) << c.pascal << "\n" << run.output();
  }
}

TEST(Scanner, ErrorsAreReportedAtTheScanPositionAndScanningGoesOn) {
  struct Case {
    std::string pascal;  // after "@ @p "
    std::string tokens;
    std::string message;  // with the location and the first part of the echo
  };
  const std::vector<Case> cases = {
      {"'abc", "'abc'", "! String didn't end. (zuv file prog.zuv l.1)\n@ @p 'abc\n"},
      {"'a@b'", "'a@b'",
       "! You should double @ signs in strings. (zuv file prog.zuv l.1)\n@ @p 'a@\n"},
      {"@=ab", "@=ab @>", "! Verbatim string didn't end. (zuv file prog.zuv l.1)\n@ @p @=ab\n"},
      {"@=a@b@> c", "@=a@> c",
       "! You should double @ signs in verbatim strings. (zuv file prog.zuv l.1)\n@ @p @=a\n"},
      {"a } b", "a b", "! Extra }. (zuv file prog.zuv l.1)\n@ @p a }\n"},
      {"a) b", "a ) b", "! Extra ). (zuv file prog.zuv l.1)\n@ @p a)\n"},
      {"f(a\n@ TeX", "f ( a )", "! Missing ). (zuv file prog.zuv l.2)\n@ \n"},
      {"f((a", "f ( ( a ) )", "! Missing 2 )'s. (?\?\?) "},
      {"a @d b", "a b", "! @d is ignored in Pascal text. (zuv file prog.zuv l.1)\n@ @p a @d\n"},
      {"a @f b", "a b", "! @f is ignored in Pascal text. (zuv file prog.zuv l.1)\n@ @p a @f\n"},
      {"a @t x @p b", "a b",
       "! Improper @ within control text. (zuv file prog.zuv l.1)\n@ @p a @t x @p\n"},
      {"a { x", "a", "! Input ended in mid-comment. (?\?\?) "},
  };
  for (const Case& c : cases) {
    PhaseOneRun run("@ @p " + c.pascal + "\n");
    EXPECT_EQ(run.run(), -1) << c.pascal;
    EXPECT_EQ(tokens_of(run), c.tokens) << c.pascal;
    EXPECT_NE(run.output().find(c.message), std::string::npos) << run.output();
    EXPECT_EQ(run.status(), 2) << c.pascal;
  }
}

TEST(Scanner, AModuleStartInsideACommentEndsTheComment) {
  PhaseOneRun run("@ @p a { open\n@ @p b\n");
  EXPECT_EQ(run.run(), -1);
  EXPECT_EQ(run.unnamed_texts(), (std::vector<std::string>{"{1} a", "{2} b"}));
  EXPECT_NE(run.output().find("! Section ended in mid-comment. (zuv file prog.zuv l.2)\n@\n  @p b"),
            std::string::npos)
      << run.output();
}

TEST(Scanner, StarredModulesShowTheirNumberOnTheTerminal) {
  PhaseOneRun run("@* Intro.\n@ Two.\n@*Three.\n");
  EXPECT_EQ(run.run(), -1);
  EXPECT_EQ(run.output(), "(p.1 prog.pch=prog.zuv:*1*3)");
  EXPECT_EQ(run.gen->front_end.current_module, 3);
}

TEST(Scanner, SectionNamesCollapseBlanksAndMayContinueOnTheNextLine) {
  PhaseOneRun run(
      "@ @<Print\n   the\ttable @>=x\n@ @p @<Print the table@> @<Print the...@> @< Print the "
      "table@>\n");
  EXPECT_EQ(run.run(), -1);
  EXPECT_EQ(run.name("Print the table"), 33);
  EXPECT_EQ(
      run.unnamed_texts(),
      (std::vector<std::string>{"{2} <Print the table> <Print the table> <Print the table>"}));
  EXPECT_EQ(run.status(), 0) << run.output();
}

TEST(Scanner, AbbreviatedSectionNamesAreLookedUpAsPrefixes) {
  PhaseOneRun run(
      "@ @<Alpha one@>=a1\n@ @<Alpha two@>=a2\n"
      "@ @p @<Alpha o...@> @<Alpha t...@>\n"
      "@<Alpha...@>\n"
      "@<Beta...@>\n");
  EXPECT_EQ(run.run(), -1);
  // The ambiguous abbreviation gives the last match met; one that matches nothing gives 0.
  EXPECT_EQ(run.unnamed_texts(),
            (std::vector<std::string>{"{3} <Alpha one> <Alpha two> <Alpha two> <>"}));
  EXPECT_EQ(without_progress(run.output()),
            "! Ambiguous prefix. (zuv file prog.zuv l.4)\n@<Alpha...@>\n             \n"
            "! Name does not match. (zuv file prog.zuv l.5)\n@<Beta...@>\n            )");
}

TEST(Scanner, ThreeDotsAloneAreACompleteName) {
  PhaseOneRun run("@ @<...@>=x\n@ @p @<...@>\n");
  EXPECT_EQ(run.run(), -1);
  EXPECT_EQ(run.name("..."), 33);
  EXPECT_EQ(run.chain_texts(run.value("...")), (std::vector<std::string>{"{1} x"}));
  EXPECT_EQ(run.unnamed_texts(), (std::vector<std::string>{"{2} <...>"}));
}

TEST(Scanner, SectionNamesThatDoNotEnd) {
  struct Case {
    std::string source;
    std::string name;  // as entered
    std::string message;
  };
  const std::vector<Case> cases = {
      {"@ @p @<Open name\n@ @p b\n", "Open name",
       "! Section name didn't end. (zuv file prog.zuv l.2)\n\n@ @p b"},
      {"@ @p @<Open name @* b\n", "Open name",
       "! Section name didn't end. (zuv file prog.zuv l.1)\n@ @p @<Open name \n"},
      {"@ @p a @<Open\n", "Open", "! Input ended in section name. (?\?\?) "},
  };
  for (const Case& c : cases) {
    PhaseOneRun run(c.source);
    EXPECT_EQ(run.run(), -1);
    EXPECT_EQ(run.name(c.name), 33) << c.source;
    EXPECT_NE(run.output().find(c.message), std::string::npos) << run.output();
  }
}

// The input ending inside a name ends the module too: the name is entered, but the code part
// that was being read does not take it.
TEST(Scanner, TheEndOfTheInputInsideASectionNameEndsTheModule) {
  PhaseOneRun run("@ @p a @<Open\n");
  EXPECT_EQ(run.run(), -1);
  EXPECT_EQ(run.name("Open"), 33);
  EXPECT_EQ(run.unnamed_texts(), (std::vector<std::string>{"{1} a"}));
}

TEST(Scanner, ATooLongSectionNameIsWarnedAboutAndKeepsItsLastCharacter) {
  // 450 characters over five lines; the name keeps 398 and, in the last position, the last
  // character read.
  std::string name;
  for (int i = 0; i < 45; ++i) name += "abcdefghi" + std::string(i % 9 == 8 ? "\n" : " ");
  name.back() = 'Z';
  PhaseOneRun run("@ @p @<" + name + "@>\n");
  EXPECT_EQ(run.run(), -1);
  const int p = run.gen->names.name_count - 1;
  const std::string kept = run.name_text(p);
  EXPECT_EQ(kept.size(), 399u);
  EXPECT_EQ(kept.substr(0, 20), "abcdefghi abcdefghi ");
  EXPECT_EQ(kept.back(), 'Z');
  EXPECT_NE(run.output().find("\n! Section name too long: abcdefghi abcdefghi abcde..."),
            std::string::npos)
      << run.output();
  EXPECT_EQ(run.status(), 1);  // a warning, without a location
}

}  // namespace
}  // namespace zuv::progen::testing
