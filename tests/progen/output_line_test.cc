// The output line: 72 characters at most, broken after the last ";" when the rest then fits,
// else where the last item began; progress marks for every hundred lines written.
#include <gtest/gtest.h>

#include "build_fixture.h"

namespace zuv::progen::testing {
namespace {

std::string repeat(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

TEST(OutputLine, LinesAreBrokenAtSeventyTwoCharacters) {
  struct Case {
    std::string program;
    std::vector<std::string> lines;
  };
  const std::string term = "abcdefghij";
  const std::vector<Case> cases = {
      // Exactly 72 characters, module marks included: one line.
      {repeat("abcdefgh:=12;", 4) + "zyxwvutsrqp;",
       {"{1:}" + repeat("abcdefgh:=12;", 4) + "zyxwvutsrqp;{:1}"}},
      // One more: the break comes after the last ";".
      {repeat("abcdefgh:=12;", 4) + "zyxwvutsrqpo;",
       {"{1:}" + repeat("abcdefgh:=12;", 4) + "zyxwvutsrqpo;", "{:1}"}},
      // The "}" of a module mark counts as a ";"; without one the line is broken after an
      // operator.
      {"x:=" + repeat(term + "+", 6) + term + ";",
       {"{1:}", "x:=" + repeat(term + "+", 6), term + ";{:1}"}},
      // A forced break writes everything, the part after the last ";" on a line of its own.
      {"a;b@\\c", {"{1:}a;", "b", "c{:1}"}},
  };
  for (const Case& c : cases) {
    BuildRun run("@ @p " + c.program + "\n");
    EXPECT_EQ(run.build(), 1) << c.program;
    EXPECT_EQ(run.pas(), c.lines) << c.program;
  }
}

TEST(OutputLine, IdentifiersWrittenAgainAndOneLetterOnesTakeTheirPlaceAsAtAFirstWrite) {
  // Each identifier is written once before, so that its spelling is made; the later writes
  // stand at the end of the line, after glue, after a pending value and after signs, and they
  // come out as the first write would have.
  struct Case {
    std::string program;
    std::vector<std::string> lines;
  };
  const std::string word = "abcdefghijklm";
  const std::vector<Case> cases = {
      // After a forced break, the fifth word ends at the 72nd character; the ";" goes to the
      // next line.
      {"zyxwvutsrqpo;" + word + ";@\\abc;\n" + repeat(word + " ", 4) + "zyxwvutsrqpo zyxwvutsrqpo;",
       {"{1:}zyxwvutsrqpo;" + word + ";", "abc;" + repeat(word + " ", 4) + "zyxwvutsrqpo",
        "zyxwvutsrqpo;{:1}"}},
      // The fifth word would end at the 73rd character: the line is broken before it.
      {word + ";@\\abc;\n" + repeat(word + " ", 5) + ";",
       {"{1:}" + word + ";", "abc;", repeat(word + " ", 4) + word + ";", "{:1}"}},
      {"abc;abc@&xyz;xyz@&abc 3 abc;-abc+abc;", {"{1:}abc;abcxyz;xyzabc 3 abc;-abc+abc;{:1}"}},
      // One-letter identifiers: at the 72nd character, one character later, and after glue,
      // a pending value and signs.
      {word + ";@\\abc;\n" + repeat(word + " ", 4) + "zyxwvutsrq a " + word + ";",
       {"{1:}" + word + ";", "abc;" + repeat(word + " ", 4) + "zyxwvutsrq a", word + ";{:1}"}},
      {word + ";@\\abc;\n" + repeat(word + " ", 4) + "zyxwvutsrqp a " + word + ";",
       {"{1:}" + word + ";", "abc;", repeat(word + " ", 4) + "zyxwvutsrqp a", word + ";{:1}"}},
      {"a;b c d@&e 3 f;-g+h;(i)", {"{1:}a;b c de 3 f;-g+h;(i){:1}"}},
      // "_" is left out and 14 characters are kept.
      {"very_long_identifier_name x:=very_long_identifier_name;zz(very_long_identifier_name)",
       {"{1:}verylongidenti x:=verylongidenti;zz(verylongidenti){:1}"}},
  };
  for (const Case& c : cases) {
    BuildRun run("@ @p " + c.program + "\n");
    EXPECT_EQ(run.build(), 1) << c.program;
    EXPECT_EQ(run.pas(), c.lines) << c.program;
  }
}

TEST(OutputLine, OperatorsOfTwoCharactersTakeTheirPlaceAsItems) {
  struct Case {
    std::string program;
    std::vector<std::string> lines;
  };
  const std::string word = "abcdefghijklm";
  const std::vector<Case> cases = {
      // ":=" ends at the 72nd character, and one character later.
      {word + ";@\\abc;\n" + repeat(word + " ", 4) + "zyxwvutsrq:=" + word + ";",
       {"{1:}" + word + ";", "abc;" + repeat(word + " ", 4) + "zyxwvutsrq:=", word + ";{:1}"}},
      {word + ";@\\abc;\n" + repeat(word + " ", 4) + "zyxwvutsrqp:=" + word + ";",
       {"{1:}" + word + ";", "abc;", repeat(word + " ", 4) + "zyxwvutsrqp:=", word + ";{:1}"}},
      // After words, after a pending value, and before signs.
      {"x:=3..5;a<>b;c<=d;e>=f;g==h;i:=j..k;l:=-1;",
       {"{1:}x:=3..5;a<>b;c<=d;e>=f;g==h;i:=j..k;l:=-1;{:1}"}},
  };
  for (const Case& c : cases) {
    BuildRun run("@ @p " + c.program + "\n");
    EXPECT_EQ(run.build(), 1) << c.program;
    EXPECT_EQ(run.pas(), c.lines) << c.program;
  }
}

TEST(OutputLine, ADotIsPrintedEveryHundredLinesAndTheCountEveryFiveHundred) {
  struct Case {
    int forced;  // forced breaks: "{1:}" comes on a line of its own, "{:1}" follows them
    std::string marks;
  };
  for (const Case& c : std::vector<Case>{{96, ""}, {97, "."}, {248, ".."}, {497, ".....500"}}) {
    BuildRun run("@ @p " + repeat("a@\\\n", c.forced));
    EXPECT_EQ(run.build(), 1);
    EXPECT_EQ(run.pas().size(), static_cast<size_t>(c.forced + 2));
    EXPECT_EQ(run.writing_messages(), c.marks) << c.forced;
  }
}

}  // namespace
}  // namespace zuv::progen::testing
