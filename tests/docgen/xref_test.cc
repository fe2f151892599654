// Cross-reference lists after phase one: identifiers newest first with each module once and
// definitions marked, section names with their definitions first; and the capacity of the
// store.
#include <gtest/gtest.h>

#include "press_fixture.h"

namespace zuv::docgen::testing {
namespace {

// A source of modules 1, 2, ...: each body follows "@ " on a line of its own.
std::string modules(const std::vector<std::string>& bodies) {
  std::string source;
  for (const std::string& body : bodies) source += "@ " + body + "\n";
  return source;
}

struct XrefCase {
  std::vector<std::string> bodies;
  std::string chars;
  int kind;  // kind of the name; -1 for a section name
  std::vector<int> xrefs;
};

void check_cases(const std::vector<XrefCase>& cases) {
  for (const XrefCase& c : cases) {
    PressRun run(modules(c.bodies));
    const std::string label = c.chars + " in " + modules(c.bodies);
    ASSERT_EQ(run.run(), -1) << label;
    const int p = c.kind < 0 ? run.section(c.chars) : run.name(c.chars, c.kind);
    ASSERT_NE(p, 0) << label;
    EXPECT_EQ(run.xrefs(p), c.xrefs) << label;
  }
}

TEST(Xrefs, IdentifierListsRunNewestFirstWithEachModuleOnce) {
  const std::vector<std::string> six = {"", "", "", "", "", ""};
  auto after_six = [&six](const std::string& body) {
    std::vector<std::string> bodies = six;
    bodies.push_back(body);
    return bodies;
  };
  const std::vector<XrefCase> cases = {
      {after_six("@p count:=count+1;"), "count", 0, {7}},
      {after_six("@p @!count:=count+1;"), "count", 0, {def(7)}},
      // An occurrence becomes a definition in the same module.
      {after_six("@p count:=1; @!count:=2;"), "count", 0, {def(7)}},
      {{"@p ab", "", "@p @!ab", "@p ab ab"}, "ab", 0, {4, def(3), 1}},
      // One-letter identifiers and reserved words need the mark.
      {{"@p x:=x"}, "x", 0, {}},
      {{"@p x", "@p @!x"}, "x", 0, {def(2)}},
      {{"@p begin end"}, "begin", 5, {}},
      {{"@p begin", "@p @!begin"}, "begin", 5, {def(2)}},
      // "@?" cancels the mark; a mark left at the end of a module applies in the next one.
      {{"@p @!@?ab"}, "ab", 0, {1}},
      {{"@p ab @!", "@p cd"}, "cd", 0, {def(2)}},
      // The identifier after a routine word or "var" is declared.
      {{"@p procedure foo; begin foo end;"}, "foo", 0, {def(1)}},
      {{"@p function fn(ab: integer): integer;"}, "fn", 0, {def(1)}},
      {{"@p function fn(ab: integer): integer;"}, "ab", 0, {1}},
      {{"@p var ab, cd: integer;"}, "ab", 0, {def(1)}},
      {{"@p var ab, cd: integer;"}, "cd", 0, {1}},
      {{"@p var ab, cd: integer;"}, "integer", 0, {1}},
      {{"@p var x: integer;"}, "x", 0, {def(1)}},
      // Macro names are definitions, one-letter names too.
      {{"@d x == 1", "@p x"}, "x", 0, {def(1)}},
      {{"@d maxab == 1", "@p maxab"}, "maxab", 0, {2, def(1)}},
      // Index entries in TeX text and in Pascal text; one character needs the mark.
      {{"See @^index entry@> here.", "@p @^index entry@>"}, "index entry", 1, {2, 1}},
      {{"@:sort key@>"}, "sort key", 2, {1}},
      {{"@.x@> @!@.y@>"}, "x", 3, {}},
      {{"@.x@> @!@.y@>"}, "y", 3, {def(1)}},
      // Pascal text between bars in TeX text, and inside comments.
      {{"Set |ab| to one."}, "ab", 0, {1}},
      {{"@p a1 { text |b1| more {inner |c1|} } d1"}, "b1", 0, {1}},
      {{"@p a1 { text |b1| more {inner |c1|} } d1"}, "c1", 0, {1}},
      {{"@p a1 { text |b1| more {inner |c1|} } d1"}, "d1", 0, {1}},
      {{"@p a1 { text ab } (* cd *)"}, "cd", 0, {1}},
  };
  check_cases(cases);
}

TEST(Xrefs, CommentTextIsNotScanned) {
  PressRun run(modules({"@p a1 { text |b1| more {inner |c1|} } d1"}));
  ASSERT_EQ(run.run(), -1);
  EXPECT_EQ(run.name("text"), 0);
  EXPECT_EQ(run.name("more"), 0);
  EXPECT_EQ(run.name("inner"), 0);
}

TEST(Xrefs, AFormatDefinitionGivesTheLeftNameTheKindOfTheRight) {
  PressRun run(modules({"@f loop == while", "@p loop ab", "@f myproc == procedure",
                        "@p myproc foo;", "@f ab == cd"}));
  ASSERT_EQ(run.run(), -1);
  const NameTable& names = run.gen->names;
  const int loop = run.name("loop");
  EXPECT_EQ(names.name_kind[loop], 12);
  // Later uses find a reserved kind: not indexed without the mark.
  EXPECT_EQ(run.xrefs(loop), (std::vector<int>{def(1)}));
  // The right name gets an ordinary occurrence and keeps its kind.
  EXPECT_EQ(names.name_kind[run.name("while")], 12);
  EXPECT_EQ(run.xrefs(run.name("while")), (std::vector<int>{1}));
  EXPECT_EQ(run.xrefs(run.name("procedure")), (std::vector<int>{3}));
  // myproc declares what follows it from now on.
  EXPECT_EQ(run.xrefs(run.name("foo")), (std::vector<int>{def(4)}));
  // A plain identifier may be formatted again: ab becomes like cd, a plain identifier.
  EXPECT_EQ(names.name_kind[run.name("ab")], kind_identifier);
  EXPECT_EQ(run.xrefs(run.name("ab")), (std::vector<int>{def(5), 2}));
  EXPECT_EQ(run.xrefs(run.name("cd")), (std::vector<int>{5}));
}

TEST(Xrefs, SectionListsHoldTheDefinitionsFirst) {
  const std::vector<XrefCase> cases = {
      {{"", "", "@<Sec@>= ab", "", "@p @<Sec@>", "", "", "", "@<Sec@>= cd", "", "", "@p @<Sec@>"},
       "Sec",
       -1,
       {def(3), def(9), 12, 5}},
      {{"", "", "@<Sec@>=", "@p @<Sec@>", "@<Sec@>=", "", "@<Sec@>=", "", "@p @<Sec@>"},
       "Sec",
       -1,
       {def(3), def(7), def(5), 9, 4}},
      // Only the name at the head of a part defines it; every use is listed, even twice in
      // one module; an abbreviation stands for the full name.
      {{"@<Sec@>= @<Sec@> @<Se...@>"}, "Sec", -1, {def(1), 1, 1}},
      // A section name that ends the TeX part names the Pascal part.
      {{"See @<Sec@> below.", "@p @<Sec@>"}, "Sec", -1, {def(1), 2}},
      {{"@d ab == 1 @<Sec@>=", "@p @<Sec@>"}, "Sec", -1, {def(1), 2}},
  };
  check_cases(cases);
}

TEST(Xrefs, BlanksAndTabsOfASectionNameCollapseToOneBlank) {
  // Leading and trailing blanks go, runs inside become one blank, also across lines and "@@".
  PressRun run(modules({"@< \t Two \t\t words\t @>=", "@p @<Two\nwords@> @<Two words @@  x@>",
                        "@<Two words @@ \tx@>="}));
  ASSERT_EQ(run.run(), -1);
  EXPECT_EQ(run.xrefs(run.section("Two words")), (std::vector<int>{def(1), 2}));
  EXPECT_EQ(run.xrefs(run.section("Two words @@ x")), (std::vector<int>{def(3), 2}));
}

TEST(Xrefs, UsesOfAFailedLookupGatherOnNameZero) {
  PressRun run(modules({"@<Alpha@>=", "@p @<Beta...@> @<Alpha one@>"}));
  ASSERT_EQ(run.run(), -1);
  EXPECT_EQ(run.xrefs(0), (std::vector<int>{2, 2}));
  EXPECT_EQ(run.xrefs(run.section("Alpha")), (std::vector<int>{def(1)}));
  EXPECT_EQ(run.gen->names.name_count, 49);  // only Alpha was entered
  EXPECT_EQ(run.status(), 1);  // "Never used" for Alpha; the lookup errors are not shown
  EXPECT_EQ(run.messages(), ")\n! Never used: <Alpha>");
}

TEST(Xrefs, TheThirtyThousandthEntryIsStoredAndTheNextEndsTheRun) {
  // Twenty identifiers in each of 1,500 modules fill the store; the first identifier of
  // module 1,501 needs one entry more.
  std::string names;
  for (int i = 10; i < 30; ++i) names += " n" + std::to_string(i);
  std::string source;
  for (int m = 1; m <= 1501; ++m) source += "@ @p" + names + "\n";
  PressRun run(source);
  EXPECT_EQ(run.run(), 3);
  EXPECT_EQ(run.gen->xrefs.xref_count, kMaxXrefs);
  EXPECT_EQ(run.gen->front_end.current_module, 1501);
  EXPECT_EQ(run.xrefs(run.name("n10")).size(), 1500u);
  EXPECT_EQ(run.xrefs(run.name("n10")).front(), 1500);
  EXPECT_NE(run.output().find("\n! Sorry, cross reference capacity exceeded. "
                              "(zuv file prog.zuv l.1501)\n@ @p n10\n        " +
                              names.substr(4) + " \n"),
            std::string::npos)
      << run.output().substr(run.output().size() - 600);
  EXPECT_NE(run.output().find("\n68 names, 30000 cross references, "), std::string::npos);
}

}  // namespace
}  // namespace zuv::docgen::testing
