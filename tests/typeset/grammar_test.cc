// The scrap grammar on whole pieces of Pascal text, built as the scanning of Pascal text
// builds them: the worked example step by step, and the results of whole statements and
// declarations (category of what is left, and its translation read through the stack).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "typeset/rules.h"
#include "typeset_fixture.h"

namespace zuv::docgen::testing {
namespace {

TEST(Grammar, WorkedExampleStepByStep) {
  TypesetRun run;
  run.pascal({"x", ":=", "1", ";"});
  ParseArea area{run.s.scrap_floor, run.s.scrap_floor - 1, run.s.scrap_floor};
  refill_working_area(run.s, area);
  EXPECT_EQ(run.area_categories(area), "1 2 1 9");

  // Each step: the working area and parse_pos after it.
  std::vector<std::string> steps;
  for (;;) {
    refill_working_area(run.s, area);
    if (area.parse_pos > area.work_end) break;
    apply_rule(run.s, area);
    steps.push_back(run.area_categories(area) + " @" + std::to_string(area.parse_pos));
  }
  const std::vector<std::string> expected = {
      "2 1 9 @1",  // 1, 2: merge, d = -1 (parse_pos stays at the floor)
      "2 9 @1",    // 2, 1: merge
      "2 9 @2",    // no row for 2, 9
      "2 10 @1",   // 9 becomes 10, d = -3
      "11 @1",     // 2, 10: combine "$" T0 "$" T1
      "11 @2",     // 11 alone: no row; the one scrap left is the result
  };
  EXPECT_EQ(steps, expected);
  EXPECT_EQ(run.flatten(join_scraps(run.s, area)), "$\\|x\\K1$;");
}

TEST(Grammar, WorkedExampleThroughTranslateScraps) {
  TypesetRun run;
  run.pascal({"x", ":=", "1", ";"});
  const int scrap_top = run.s.scrap_top;
  const int t = translate_scraps(run.s);
  EXPECT_EQ(run.flatten(t), "$\\|x\\K1$;");
  EXPECT_EQ(run.s.scrap_top, scrap_top);
}

TEST(Grammar, BlockOfStatements) {
  TypesetRun run;
  run.pascal({"begin", "x", ":=", "1", ";", "y", ":=", "2", "end", ";"});
  // An empty cat_terminator goes before "end" (the "2" is not a statement end).
  EXPECT_EQ(run.s.scrap_top, 12);
  // "begin" with its empty cat_intro takes in each statement with a soft break (5, 11); the
  // first statement is the empty intro with its option (3, 11).
  const auto result = run.translate();
  EXPECT_EQ(result.categories, "11");
  EXPECT_EQ(result.translation,
            "<141>\\&{begin}<135><140> <138>7<135>$\\|x\\K1$;<140>$\\|y\\K2$<141>\\&{end};");
}

TEST(Grammar, CallStatement) {
  TypesetRun run;
  run.pascal({"f", "(", "x", ")", ";"});
  const auto result = run.translate();
  EXPECT_EQ(result.categories, "11");
  EXPECT_EQ(result.translation, "$\\|f(\\|x)$;");
}

TEST(Grammar, EmptyParentheses) {
  TypesetRun run;
  run.pascal({"(", ")"});
  ParseArea area;
  reduce_scraps(run.s, area);
  EXPECT_EQ(run.area_text(area), "2:(\\,)");
  // A single cat_math scrap is joined, so that it is set in math mode.
  EXPECT_EQ(run.flatten(join_scraps(run.s, area)), "$(\\,)$");
}

TEST(Grammar, ExponentWaitsForAllItsDigits) {
  struct Case {
    std::vector<std::string> lexemes;
    const char* translation;
  };
  const std::vector<Case> cases = {
      {{"1", "E", "5", ";"}, "$1\\E{5}$;"},
      {{"1", "E", "55", ";"}, "$1\\E{55}$;"},
      {{"1", "E", "-", "5", ";"}, "$1\\E{-5}$;"},
  };
  for (const Case& c : cases) {
    TypesetRun run;
    for (const std::string& lexeme : c.lexemes) run.pascal({lexeme});
    const auto result = run.translate();
    EXPECT_EQ(result.categories, "11") << c.translation;
    EXPECT_EQ(result.translation, c.translation);
  }
}

TEST(Grammar, VariableDeclaration) {
  TypesetRun run;
  run.pascal({"var", "x", ":", "integer", ";"});
  const auto result = run.translate();
  EXPECT_EQ(result.categories, "19");
  EXPECT_EQ(result.translation,
            "<141><139>\\&{var}<135><140> <138>7<135><141><139>\\|x: "
            "<138>7<135>\\\\{integer};");
}

TEST(Grammar, CaseStatement) {
  TypesetRun run;
  run.pascal({"case", "x", "of", "1", ":", "y", ":=", "2", ";", "end", ";"});
  // No empty cat_terminator before "end": the ";" is there.
  EXPECT_EQ(run.s.scrap_top, 12);
  const auto result = run.translate();
  EXPECT_EQ(result.categories, "11");
  EXPECT_EQ(result.translation,
            "<141>\\&{case} $\\|x$ <136>\\&{of}<141><141><139>1: <138>7<135>$\\|y\\K2$;"
            "<135><137><141>\\&{end};");
}

TEST(Grammar, RecordType) {
  TypesetRun run;
  run.pascal({"record", "a", ":", "integer", ";", "end", ";"});
  const auto result = run.translate();
  EXPECT_EQ(result.categories, "11");
  EXPECT_EQ(result.translation,
            "<136>\\&{record}<135><141> <138>7<135><141><139>\\|a: <138>7<135>\\\\{integer};"
            "<135><137><141>\\&{end};");
}

TEST(Grammar, ConditionalWithElseAndTheClosingLineBreakOfAPart) {
  TypesetRun run;
  run.pascal({"if", "a", "<", "b", "then", "x", ":=", "1", "else", "x", ":=", "2", ";"});
  // The line break that closes a part is attached to the ";".
  append_token(run.s, tok_line_break);
  attach_text(run.s);
  const auto result = run.translate();
  EXPECT_EQ(result.categories, "11");
  EXPECT_EQ(result.translation,
            "<141>\\&{if} $\\|a<\\|b$ <136>\\&{then}<140>$\\|x\\K1$<141><139>\\&{else} <135>"
            "<140>$\\|x\\K2$;<141><135><137><141>");
}

TEST(Grammar, WhatNoRuleReducesIsJoinedWithBlanks) {
  TypesetRun run;
  run.pascal({"do", "do"});
  const auto result = run.translate();
  EXPECT_EQ(result.categories, "8 8");
  EXPECT_EQ(result.translation, "\\&{do} \\&{do}");

  // Math scraps among them are set in "$".
  TypesetRun mixed;
  mixed.pascal({"do", "+", "do"});
  const auto joined = mixed.translate();
  EXPECT_EQ(joined.categories, "8 2 8");
  EXPECT_EQ(joined.translation, "\\&{do} $+$ \\&{do}");
}

TEST(Grammar, ALoneOperatorIsSetInMath) {
  TypesetRun run;
  run.pascal({"+"});
  const auto result = run.translate();
  EXPECT_EQ(result.categories, "2");
  EXPECT_EQ(result.translation, "$+$");
}

TEST(Grammar, ASingleScrapGivesItsOwnText) {
  TypesetRun run;
  run.pascal({"x"});
  const int text = run.s.scrap_text[1];
  const int text_top = run.s.text_top;
  EXPECT_EQ(translate_scraps(run.s), text);
  EXPECT_EQ(run.s.text_top, text_top);
}

TEST(Grammar, AnEmptyListGivesANewEmptyText) {
  TypesetRun run;
  const int t = translate_scraps(run.s);
  EXPECT_EQ(t, 1);
  EXPECT_EQ(run.s.text_top, 2);
  EXPECT_EQ(run.flatten(t), "");
}

TEST(Grammar, ANestedListIsTranslatedAboveTheOuterOne) {
  TypesetRun run;
  // Two outer statements that would combine if the parser ever looked below the floor.
  run.marked(cat_statement, 'p');
  run.marked(cat_statement, 'q');
  run.s.scrap_floor = run.s.scrap_top + 1;
  run.pascal({"x", ":=", "1", ";"});
  EXPECT_EQ(run.flatten(translate_scraps(run.s)), "$\\|x\\K1$;");
  EXPECT_EQ(run.s.scrap_category[1], cat_statement);
  EXPECT_EQ(run.s.scrap_category[2], cat_statement);
  EXPECT_EQ(run.flatten(run.s.scrap_text[1]), "p");
  EXPECT_EQ(run.flatten(run.s.scrap_text[2]), "q");
}

TEST(Grammar, RulesLookOnlyAtRealScraps) {
  // Behind the last scrap the rules see cat_none, so "17, 21, 13" cannot match a stale 13 left
  // behind by an earlier, longer working area.
  TypesetRun run;
  run.marked(cat_body, 'a');
  run.marked(cat_case_mark, 'b');
  ParseArea area{1, 0, 1};
  run.s.scrap_category[3] = cat_clause_head;  // stale
  refill_working_area(run.s, area);
  EXPECT_EQ(run.s.scrap_category[3], cat_none);
  EXPECT_EQ(run.s.scrap_category[4], cat_none);
  const int row = apply_rule(run.s, area);
  EXPECT_EQ(rule_table()[row].rewrite.action, RuleAction::none);
}

}  // namespace
}  // namespace zuv::docgen::testing
