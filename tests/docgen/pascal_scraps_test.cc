// Pascal text to scraps, driven from source text through the scanner: the scraps of each kind
// of name and of each code, literal texts, and whole pieces of Pascal text reduced by the
// grammar (category of what is left and its translation read through the stack).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "docgen/name_scraps.h"
#include "scraps_fixture.h"

namespace zuv::docgen::testing {
namespace {

// A source text and the scraps expected from it, each written as its category, a colon and its
// translation; a scrap with an empty translation shows its category alone, as "9" or "10".
struct ScrapCase {
  std::string text;
  std::vector<std::string> scraps;
};

// Each text scans without a message; the run ends at the end of the input.
void expect_scraps(const std::vector<ScrapCase>& cases) {
  // Every case gets a PascalRun of its own, so no scraps or names carry over from one text to the
  // next.
  for (const ScrapCase& c : cases) {
    PascalRun run(c.text);
    EXPECT_EQ(run.scan_part(), -1) << c.text;
    // The scan stops on code_module_start when the input runs out, as the test of inner text
    // without a closing bar shows too.
    EXPECT_EQ(run.g().current_code, code_module_start) << c.text;
    EXPECT_EQ(run.scraps(), c.scraps) << c.text;
    EXPECT_EQ(run.run.messages(), ")") << c.text;  // only the end of the patch
  }
}

// Several words give two scraps: "begin", "record", "repeat" and "var" are followed by an empty
// one, while "else", "end" and "if" get an empty one in front. A one-letter identifier is set with
// "\|" and a longer one with "\\{...}".
TEST(PascalScraps, EachKindOfName) {
  expect_scraps({
      {"x", {R"(1:\|x)"}},
      {"count", {R"(1:\\{count})"}},
      {"array", {R"(7:\&{array})"}},
      {"begin", {R"(5:<141>\&{begin}<135>)", "3"}},
      {"case", {"21", R"(7:<141>\&{case})"}},
      {"const", {R"(3:<141><139>\&{const})"}},
      {"div", {R"(2:<131>\&{div}})"}},
      {"do", {R"(8:\&{do})"}},
      {"else", {"10", R"(20:<141><139>\&{else})"}},
      {"end", {"10", R"(6:<141>\&{end})"}},
      {"for", {R"(7:<141>\&{for})"}},
      {"goto", {R"(3:\&{goto})"}},
      {"if", {"12", R"(7:<141>\&{if})"}},
      {"nil", {R"(1:\&{nil})"}},
      {"procedure", {R"(16:<141><139>\&{procedure}<135>)", R"(3:<136>\ )"}},
      {"record", {R"(18:\&{record})", "3"}},
      {"repeat", {R"(5:<141><136>\&{repeat}<135>)", "3"}},
      {"to", {R"(2:<132>\&{to}})"}},
      {"until", {"10", R"(6:<141><139>\&{until})", "13"}},
      {"var", {R"(19:<141><139>\&{var}<135>)", "3"}},
      {"xclause", {R"(7:<141>\~)", R"(8:\&{xclause})"}},
      {"interface", {R"(11:<141><139>\&{interface}<141>)"}},
      // Reserved words are matched as stored, in lower case.
      {"Begin", {R"(1:\\{Begin})"}},
  });
}

TEST(PascalScraps, TheKindComesFromTheNameTable) {
  // As after "@f fin==and" and "@f ende==end": the names carry the kinds of the words.
  PascalRun run("x fin ende");
  DocumentGenerator& g = run.g();
  const std::string fin = "fin", ende = "ende";
  // The names are entered with a kind before the scan starts, so the scanner finds them already in
  // the table. The scraps show "fin" set as "and" is (\W) and "ende" as "end" is, with the empty
  // terminator in front.
  look_up_characters(g, {reinterpret_cast<const uint8_t*>(fin.data()), fin.size()}, 29);
  look_up_characters(g, {reinterpret_cast<const uint8_t*>(ende.data()), ende.size()}, 11);
  ASSERT_EQ(run.scan_part(), -1);
  EXPECT_EQ(run.scraps(),
            (std::vector<std::string>{R"(1:\|x)", R"(2:\W)", "10", R"(6:<141>\&{ende})"}));
}

// scrap_of_name is called here without the scanner around it.
TEST(PascalScraps, ScrapOfNameMakesOnlyTheSingleScrapsOfItsRows) {
  PascalRun run("");
  DocumentGenerator& g = run.g();
  // Each literal becomes a std::string so that it can be passed to run.run.name.
  for (const std::string word : {"begin", "case", "else", "end", "if", "procedure", "record",
                                 "repeat", "until", "var", "xclause", "and"}) {
    scrap_of_name(g, run.run.name(word));
    // Checked after each word, so a word that pushed a scrap would show at once, not only at the
    // end.
    EXPECT_EQ(run.s().scrap_top, 0) << word;
  }
  for (const std::string word : {"do", "nil"}) scrap_of_name(g, run.run.name(word));
  EXPECT_EQ(run.scraps(), (std::vector<std::string>{R"(8:\&{do})", R"(1:\&{nil})"}));
}

// The terminator "10" is pushed only when the scrap before is no semicolon, "@;" or comment.
// Inside the comment's bars the list starts empty, so "|end|" gets "10" again.
TEST(PascalScraps, AnEmptyTerminatorGoesBeforeElseEndAndUntilUnlessAStatementHasEnded) {
  expect_scraps({
      {"x end", {R"(1:\|x)", "10", R"(6:<141>\&{end})"}},
      {"x; end", {R"(1:\|x)", "9:;", R"(6:<141>\&{end})"}},
      {"x @; until", {R"(1:\|x)", "9", R"(6:<141><139>\&{until})", "13"}},
      {"x {c} else", {R"(1:\|x)", R"(10:\C{c}<141>)", R"(20:<141><139>\&{else})"}},
      // The Pascal text of the comment is a list of its own: it starts empty, so "end" gets its
      // terminator; three scraps are left, joined by blanks.
      {"x; { |end| }", {R"(1:\|x)", R"(9:;\C{ [[ <141>\&{end} <135>]] }<141>)"}},
  });
}

// Numbers stop at the first character that cannot belong to them: "@'178" gives "\O{17}" and then
// "8", "$ 1" gives an empty "\H{}" and a separate "1". Plain digits such as "42" are one scrap per
// digit. Index entries and a bar outside a comment give no scrap.
TEST(PascalScraps, EachCode) {
  expect_scraps({
      {R"(@\)", {R"(1:\])"}},
      {"and not in or", {R"(2:\W)", R"(2:\R)", R"(2:\in)", R"(2:\V)"}},
      {"@{ (* @} *)", {R"(2:\B)", R"(2:\B)", R"(2:\T)", R"(2:\T)"}},
      {"@'17 @'178", {R"(1:\O{17})", R"(1:\O{17})", "1:8"}},
      {R"($1F $1Fg @"ff+ $ 1)",
       {R"(1:\H{1F})", R"(1:\H{1F})", R"(1:\|g)", R"(1:\H{ff})", "2:+", R"(1:\H{})", "1:1"}},
      {":= <> <= >= == ..", {R"(2:\K)", R"(2:\I)", R"(2:\L)", R"(2:\G)", R"(2:\S)", R"(2:\to)"}},
      {"# % ^ _", {R"(2:\#)", R"(2:\%)", R"(2:\^)", R"(2:\_)"}},
      {"( [ (.", {"4:(", "4:[", "4:["}},
      {") ] .)", {"6:)", "6:]", "6:]"}},
      {"*", {R"(2:\ast)"}},
      {",", {"2:,<138>9"}},
      {". 7 42", {"1:.", "1:7", "1:4", "1:2"}},
      {":", {"14::"}},
      {";", {"9:;"}},
      {"1e", {"1:1", R"(15:\E{)"}},
      {"@$ @& @, @|", {R"(1:\))", R"(2:\J)", R"(2:\,)", "1:<138>0"}},
      {"x@/", {R"(1:\|x)", "10:<141>"}},
      {"x;@#", {R"(1:\|x)", "9:;<142>"}},
      {"@+", {R"(10:<134>\ <134>)"}},
      {"@;", {"9"}},
      {"@^entry@> | @:key@> @.dot@>", {}},
      {"+ - = < > / @@ & !", {"2:+", "2:-", "2:=", "2:<", "2:>", "2:/", "2:@", "2:&", "2:!"}},
  });
}

// A doubled quote inside a single-quoted string ends it, so "'it''s'" gives two string scraps,
// "\'it\'" and "\'s\'".
TEST(PascalScraps, LiteralTexts) {
  expect_scraps({
      {"'a b'", {R"(1:\.{\'a\ b\'})"}},
      {R"("a b")", {R"(1:\.{"a\ b"})"}},
      {"'it''s'", {R"(1:\.{\'it\'})", R"(1:\.{\'s\'})"}},
      {R"(" \#%$^'`{}~&_")", {R"(1:\.{"\ \\\#\%\$\^\'\`\{\}\~\&\_"})"}},
      {"'a@@b'", {R"(1:\.{\'a@b\'})"}},
      {R"(@=x\y@>)", {R"(1:\={x\\y})"}},
      {"@= a'b@>", {R"(1:\={\ a\'b})"}},
      {"@tfoo@>", {R"(1:\hbox{foo})"}},
      {R"(@t a\b$@>)", {R"(1:\hbox{ a\b$})"}},
  });
}

// categories holds the category of each scrap left after the grammar has run, separated by blanks.
// "do do" keeps two scraps because nothing joins them.
TEST(PascalScraps, WholePiecesReducedByTheGrammar) {
  struct Case {
    std::string text;
    std::string categories;
    std::string translation;
  };
  const std::vector<Case> cases = {
      {"x:=1;", "11", R"($\|x\K1$;)"},
      {"begin x:=1; y:=2 end;", "11",
       R"(<141>\&{begin}<135><140> <138>7<135>$\|x\K1$;<140>$\|y\K2$<141>\&{end};)"},
      {"if a<b then x:=1 else x:=2;", "11",
       R"(<141>\&{if} $\|a<\|b$ <136>\&{then}<140>$\|x\K1$<141><139>\&{else} <135><140>)"
       R"($\|x\K2$;<135><137><141>)"},
      {"f(x);", "11", R"($\|f(\|x)$;)"},
      {"()", "2", R"($(\,)$)"},
      {"1e5;", "11", R"($1\E{5}$;)"},
      {"var x: integer;", "19",
       R"(<141><139>\&{var}<135><140> <138>7<135><141><139>\|x: <138>7<135>\\{integer};)"},
      {"case x of 1: y:=2; end;", "11",
       R"(<141>\&{case} $\|x$ <136>\&{of}<141><141><139>1: <138>7<135>$\|y\K2$;<135><137>)"
       R"(<141>\&{end};)"},
      {"record a: integer; end;", "11",
       R"(<136>\&{record}<135><141> <138>7<135><141><139>\|a: <138>7<135>\\{integer};<135>)"
       R"(<137><141>\&{end};)"},
      {"+", "2", "$+$"},
      {"do do", "8 8", R"(\&{do} \&{do})"},
  };
  for (const Case& c : cases) {
    PascalRun run(c.text);
    ASSERT_EQ(run.scan_part(), -1) << c.text;
    // translate reduces what scan_part left on the stack and reads the translation through it in
    // one piece.
    const PascalRun::Result result = run.translate();
    EXPECT_EQ(result.categories, c.categories) << c.text;
    EXPECT_EQ(result.translation, c.translation) << c.text;
  }
}

TEST(PascalScraps, ABarInPascalTextIsPassedOver) {
  expect_scraps({{"x | y", {R"(1:\|x)", R"(1:\|y)"}}});
}

// "@d" ends the part before "y" is scanned, and current_code is left on code_macro_def so that the
// caller can go on from there.
TEST(PascalScraps, ThePartEndsAtTheFirstCodeThatEndsPascalText) {
  PascalRun run("x @d y\n@ z");
  ASSERT_EQ(run.scan_part(), -1);
  EXPECT_EQ(run.g().current_code, code_macro_def);
  EXPECT_EQ(run.scraps(), std::vector<std::string>{R"(1:\|x)"});
}

// After the comment is translated, the nested list is taken off again. Only the outer scraps
// remain, between floor 1 and top 2, while scrap_peak keeps the highest top reached, 5.
TEST(PascalScraps, InnerPascalTextIsANestedListTranslatedAtOnce) {
  PascalRun run("x; { |a b| }");
  ASSERT_EQ(run.scan_part(), -1);
  // The nested list was built on scraps 3 .. 5 (a, b and the closing terminator).
  EXPECT_EQ(run.s().scrap_floor, 1);
  EXPECT_EQ(run.s().scrap_top, 2);
  EXPECT_EQ(run.s().scrap_peak, 5);
  EXPECT_EQ(run.scraps(),
            (std::vector<std::string>{R"(1:\|x)", R"(9:;\C{ [[\|a\|b<135>]] }<141>)"}));
}

TEST(PascalScraps, TranslateInnerPascalReadsUpToTheClosingBar) {
  PascalRun run("|a| b");
  DocumentGenerator& g = run.g();
  // scan_next reads the opening bar first, because translate_inner_pascal expects current_code to
  // be on it.
  g.current_code = scan_next(g);
  ASSERT_EQ(g.current_code, '|');
  const int q = translate_inner_pascal(g);
  // The closing bar is read but left in current_code, so "b" is still unread.
  EXPECT_EQ(g.current_code, '|');
  // The inner list is built above the outer one and leaves nothing on it, so scrap_top is back at
  // 0.
  EXPECT_EQ(run.s().scrap_top, 0);
  EXPECT_EQ(run.s().scrap_floor, 1);
  EXPECT_EQ(run.flatten(q), R"(\|a<135>)");
  EXPECT_EQ(scan_next(g), code_identifier);  // "b" comes next
  EXPECT_EQ(run.run.messages(), "");
}

TEST(PascalScraps, InnerPascalTextNotEndedByABar) {
  PascalRun run("|a");
  DocumentGenerator& g = run.g();
  g.current_code = scan_next(g);
  const int q = translate_inner_pascal(g);
  // The text ends where the scan stopped: at the end of the input.
  EXPECT_EQ(g.current_code, code_module_start);
  EXPECT_EQ(run.flatten(q), R"(\|a<135>)");
  EXPECT_EQ(run.run.messages(), ")\n! Missing \"|\" after Pascal text. (?\?\?) ");
  EXPECT_EQ(run.run.status(), 2);
}

// A single "@" inside a string is reported but still copied as it stands, as the expected scrap
// shows.
TEST(PascalScraps, DoubleAtInStrings) {
  PascalRun run("'a@b'");
  ASSERT_EQ(run.scan_part(), -1);
  // The single "@" is copied.
  EXPECT_EQ(run.scraps(), std::vector<std::string>{R"(1:\.{\'a@b\'})"});
  EXPECT_EQ(run.run.messages(),
            located("! Double @ should be used in strings", "@ @p 'a@b'", "") + ")");
  EXPECT_EQ(run.run.status(), 2);
}

}  // namespace
}  // namespace zuv::docgen::testing
