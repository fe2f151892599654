// The output stack: macros, arguments and sections replaced by their texts as they are met,
// module marks at the start and the end of each module's code, and the messages for what
// cannot be expanded.
#include <gtest/gtest.h>

#include "build_fixture.h"

namespace zuv::progen::testing {
namespace {

TEST(OutputStack, MacrosAndTheirArgumentsExpand) {
  struct Case {
    std::string source;
    std::string expanded;
  };
  const std::vector<Case> cases = {
      // A bracket macro's argument ends at a comma, which then reopens the bracket.
      {"@d aa[#]==xx[#]\n@p aa[1,2]", "{1} xx [ 1 ] [ 2 ] {-1}"},
      // The argument is looked for after the end of the text that named the macro.
      {"@d ff==gg\n@d gg(#)==hh(#)\n@p ff(3)", "{1} hh ( 3 ) {-1}"},
      // An argument that holds the parameter of the macro being read.
      {"@d ff(#)==gg(#+1)\n@d gg(#)==[#]\n@p ff(5)", "{1} [ 5 + 1 ] {-1}"},
      // Inner parentheses and strings do not end an argument; brackets count in bracket
      // macros only.
      {"@d pp(#)==q(#)\n@p pp((a,b)) pp('a)b') pp([c)",
       "{1} q ( ( a , b ) ) q ( ' a ) b ' ) q ( [ c ) {-1}"},
      {"@d bb[#]==z[#]\n@p bb[f(i,j),k]", "{1} z [ f ( i , j ) ] [ k ] {-1}"},
      // Numeric macros and one-character strings are numbers.
      {"@d nn=-5\n@p nn \"A\"", "{1} #-5 #65 {-1}"},
  };
  for (const Case& c : cases) {
    PhaseOneRun run("@ " + c.source + "\n");
    EXPECT_EQ(run.run(), -1) << c.source;
    EXPECT_EQ(expansion(run), c.expanded) << c.source;
    EXPECT_EQ(run.status(), 0) << c.source << run.output();
  }
}

TEST(OutputStack, EachTextOfASectionHasItsOwnModuleMarks) {
  PhaseOneRun run("@ @p @<S@>; x\n@ @<S@>=a\n@ @<S@>+=b\n@ @p y\n");
  EXPECT_EQ(run.run(), -1);
  EXPECT_EQ(expansion(run), "{1} {2} a {-2} {3} b {-3} ; x {-1} {4} y {-4}");
}

TEST(OutputStack, ArgumentsAreTakenBackWhenTheirMacroEnds) {
  PhaseOneRun run("@ @d pp(#)==[#]\n@p pp(12) pp(3)\n");
  EXPECT_EQ(run.run(), -1);
  const int names_before = run.gen->names.name_count;
  EXPECT_EQ(run.gen->tokens.text_count, 3);
  EXPECT_EQ(expansion(run), "{1} [ 1 2 ] [ 3 ] {-1}");
  EXPECT_EQ(run.gen->names.name_count, names_before);
  EXPECT_EQ(run.gen->tokens.text_count, 3);
  // pp's text in area 1, the program in area 2, the arguments in area 3: their room counts in
  // the peak although it is free again.
  const std::array<uint16_t, 4> fill{0, 3, 13, 0};
  const std::array<uint16_t, 4> peak{0, 3, 13, 2};
  EXPECT_EQ(run.gen->tokens.area_fill, fill);
  EXPECT_EQ(run.gen->tokens.area_peak, peak);
}

TEST(OutputStack, WhatCannotBeExpandedIsReportedAndLeftOut) {
  struct Case {
    std::string source;
    std::string expanded;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"@p @<Missing@> x", "{1} x {-1}", "! Not present: <Missing>"},
      {"@d pp(#)==q\n@p pp x", "{1} x {-1}", "! No parameter given for pp"},
      {"@d bb[#]==q\n@p bb[a", "{1} {-1}", "! Incomplete parameter for bb"},
  };
  for (const Case& c : cases) {
    PhaseOneRun loud("@ " + c.source + "\n");
    EXPECT_EQ(loud.run(), -1) << c.source;
    EXPECT_EQ(expansion(loud), c.expanded) << c.source;
    EXPECT_NE(loud.output().find("\n" + c.message + ". (l."), std::string::npos) << loud.output();
    EXPECT_EQ(loud.status(), 2) << c.source;

    PhaseOneRun quiet("@ " + c.source + "\n");
    EXPECT_EQ(quiet.run(), -1) << c.source;
    EXPECT_EQ(expansion(quiet, true), c.expanded) << c.source;
    EXPECT_EQ(quiet.output().find(c.message), std::string::npos) << quiet.output();
    EXPECT_EQ(quiet.status(), 0) << c.source;
  }
}

TEST(OutputStack, ASectionWhoseLookupFailedExpandsToNothingSilently) {
  PhaseOneRun run("@ @<Alpha one@>=a\n@ @<Alpha two@>=b\n@ @p @<Beta...@> c\n");
  EXPECT_EQ(run.run(), -1);
  const size_t before = run.output().size();
  EXPECT_EQ(expansion(run), "{3} c {-3}");
  EXPECT_EQ(run.output().substr(before), "");
}

TEST(OutputStack, FiftyNestedExpansionsExceedTheStack) {
  // Each of m1 .. m49 expands the next: m2 takes 49 pushes (m2 .. m50), m1 a 50th, which is
  // refused.
  std::string source = "@ ";
  for (int i = 1; i < 50; ++i) {
    source += "@d m" + std::to_string(i) + "==m" + std::to_string(i + 1) + "\n";
  }
  PhaseOneRun ok(source + "@d m50==x\n@p m2\n");
  EXPECT_EQ(ok.run(), -1);
  EXPECT_EQ(expansion(ok), "{1} x {-1}");
  PhaseOneRun over(source + "@d m50==x\n@p m1\n");
  EXPECT_EQ(over.run(), -1);
  EXPECT_THROW(expansion(over), ProgramHalt);
  EXPECT_NE(over.output().find("\n! Sorry, stack capacity exceeded. (l."), std::string::npos);
  EXPECT_EQ(over.status(), 3);
}

}  // namespace
}  // namespace zuv::progen::testing
