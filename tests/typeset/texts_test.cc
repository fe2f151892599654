// Token memory, texts and scraps: the start state, the numbering of texts, the scraps that take
// the text built so far, and attach_text.
#include <gtest/gtest.h>

#include "typeset_fixture.h"

namespace zuv::docgen::testing {
namespace {

TEST(Texts, StartState) {
  TypesetRun run;
  const TypesetState& s = run.s;
  EXPECT_EQ(s.token_top, 1);
  EXPECT_EQ(s.token_peak, 1);
  EXPECT_EQ(s.text_top, 1);
  EXPECT_EQ(s.text_peak, 1);
  EXPECT_EQ(s.text_first[0], 1);
  EXPECT_EQ(s.text_first[1], 1);
  EXPECT_EQ(s.scrap_floor, 1);
  EXPECT_EQ(s.scrap_top, 0);
  EXPECT_EQ(s.scrap_peak, 0);
  EXPECT_EQ(s.stack_height, 0);
  EXPECT_EQ(s.stack_peak, 0);
}

TEST(Texts, CloseTextNumbersTheTextBuilt) {
  TypesetRun run;
  append_token(run.s, 'a');
  append_token(run.s, 'b');
  close_text(run.s);
  EXPECT_EQ(run.s.text_top, 2);
  EXPECT_EQ(run.s.token_top, 3);
  // Text 1 is positions 1 and 2; text 0 is still empty.
  EXPECT_EQ(run.s.text_first[1], 1);
  EXPECT_EQ(run.s.text_first[2], 3);
  EXPECT_EQ(run.flatten(1), "ab");
  EXPECT_EQ(run.flatten(0), "");
}

TEST(Texts, NewScrapTakesTheTokensSinceTheLastClose) {
  TypesetRun run;
  append_token(run.s, 'a');
  new_empty_scrap(run.s, cat_intro);  // 'a' stays pending
  append_token(run.s, 'b');
  new_scrap(run.s, cat_operand);
  ASSERT_EQ(run.s.scrap_top, 2);
  EXPECT_EQ(run.s.scrap_category[1], cat_intro);
  EXPECT_EQ(run.s.scrap_text[1], 0);
  EXPECT_EQ(run.s.scrap_category[2], cat_operand);
  EXPECT_EQ(run.s.scrap_text[2], 1);
  EXPECT_EQ(run.flatten(1), "ab");
  EXPECT_EQ(run.s.scrap_peak, 0);  // peaks are raised by the stages, not here
}

TEST(Texts, AttachTextLengthensAStatementEnd) {
  // The last scrap is a cat_clause_end, cat_semicolon or cat_terminator: the attached tokens
  // follow its translation and it keeps its category. Any other category gets a new
  // cat_terminator scrap of its own.
  for (int c : {cat_clause_key, cat_clause_end, cat_semicolon, cat_terminator, cat_statement}) {
    TypesetRun run;
    run.marked(c, 'a');
    append_token(run.s, tok_line_break);
    attach_text(run.s);
    const bool joined = c >= cat_clause_end && c <= cat_terminator;
    SCOPED_TRACE(c);
    ASSERT_EQ(run.s.scrap_top, joined ? 1 : 2);
    EXPECT_EQ(run.s.scrap_category[1], c);
    if (joined) {
      EXPECT_EQ(run.flatten(run.s.scrap_text[1]), "a<141>");
    } else {
      EXPECT_EQ(run.flatten(run.s.scrap_text[1]), "a");
      EXPECT_EQ(run.s.scrap_category[2], cat_terminator);
      EXPECT_EQ(run.flatten(run.s.scrap_text[2]), "<141>");
    }
  }
}

TEST(Texts, AttachTextToAnEmptyListMakesAScrap) {
  TypesetRun run;
  append_token(run.s, tok_line_break);
  attach_text(run.s);
  ASSERT_EQ(run.s.scrap_top, 1);
  EXPECT_EQ(run.s.scrap_category[1], cat_terminator);
  EXPECT_EQ(run.flatten(run.s.scrap_text[1]), "<141>");

  // A ";" below the floor belongs to an unfinished outer list: the nested list is empty.
  TypesetRun nested;
  nested.pascal({";"});
  nested.s.scrap_floor = nested.s.scrap_top + 1;
  append_token(nested.s, tok_cancel_breaks);
  attach_text(nested.s);
  ASSERT_EQ(nested.s.scrap_top, 2);
  EXPECT_EQ(nested.s.scrap_category[2], cat_terminator);
  EXPECT_EQ(nested.flatten(nested.s.scrap_text[1]), ";");
  EXPECT_EQ(nested.flatten(nested.s.scrap_text[2]), "<135>");
}

TEST(Texts, AttachTextTwiceKeepsTheOrder) {
  TypesetRun run;
  run.pascal({"x", ";"});
  append_token(run.s, 'c');
  attach_text(run.s);
  append_token(run.s, 'd');
  attach_text(run.s);
  ASSERT_EQ(run.s.scrap_top, 2);
  EXPECT_EQ(run.s.scrap_category[2], cat_semicolon);
  EXPECT_EQ(run.flatten(run.s.scrap_text[2]), ";cd");
}

TEST(Texts, RaisingThePeaks) {
  TypesetRun run;
  run.pascal({"x", "y"});
  raise_token_text_peaks(run.s);
  EXPECT_EQ(run.s.token_peak, 3);
  EXPECT_EQ(run.s.text_peak, 3);
  EXPECT_EQ(run.s.scrap_peak, 0);
  raise_peaks(run.s);
  EXPECT_EQ(run.s.scrap_peak, 2);
  run.s.token_top = 1;
  raise_peaks(run.s);
  EXPECT_EQ(run.s.token_peak, 3);  // a peak never falls
}

}  // namespace
}  // namespace zuv::docgen::testing
