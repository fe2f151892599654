// The lookup of the rule that applies: through the index by the first two categories it finds
// the row that trying every row of the first category in order finds.
#include <gtest/gtest.h>

#include <array>

#include "typeset/categories.h"
#include "typeset/rules.h"
#include "typeset/tokens.h"

namespace zuv::docgen {
namespace {

int first_matching_row(const std::array<int, 4>& c) {
  const auto rows = rule_table();
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    if (rows[r].c0 == c[0] && rows[r].pattern.matches(c)) return r;
  }
  return -1;
}

TEST(RuleIndex, FindsTheFirstMatchingRowOfEveryCombination) {
  int checked = 0;
  for (int c0 = cat_operand; c0 <= kLastCategory; ++c0) {
    for (int c1 = cat_none; c1 <= kLastCategory; ++c1) {
      for (int c2 = cat_none; c2 <= kLastCategory; ++c2) {
        for (int c3 = cat_none; c3 <= kLastCategory; ++c3) {
          const std::array<int, 4> c = {c0, c1, c2, c3};
          const int expected = first_matching_row(c);
          ASSERT_GE(expected, 0);
          ASSERT_EQ(find_rule(c), expected) << c0 << " " << c1 << " " << c2 << " " << c3;
          ++checked;
        }
      }
    }
  }
  EXPECT_EQ(checked, 22 * 23 * 23 * 23);
}

// The reduction loop's lookup, a table hit by the first three categories unless the fourth
// decides, finds the same row as the general lookup for every combination.
TEST(RuleIndex, TheLoopsLookupFindsTheSameRow) {
  int by_fourth = 0;
  for (int c0 = cat_operand; c0 <= kLastCategory; ++c0) {
    for (int c1 = cat_none; c1 <= kLastCategory; ++c1) {
      for (int c2 = cat_none; c2 <= kLastCategory; ++c2) {
        const int t = (c0 * kCategoryCount + c1) * kCategoryCount + c2;
        if (kRowOfTriple[t] == kFourthDecides) ++by_fourth;
        for (int c3 = cat_none; c3 <= kLastCategory; ++c3) {
          ASSERT_EQ(find_rule_of(c0, c1, c2, c3), find_rule({c0, c1, c2, c3}))
              << c0 << " " << c1 << " " << c2 << " " << c3;
        }
      }
    }
  }
  // Only the four-place patterns ("open math body close" and the like) leave the choice to
  // the fourth category, and only for a few triples.
  EXPECT_GT(by_fourth, 0);
  EXPECT_LT(by_fourth, 50);
  // cat_none at parse_pos has no row.
  EXPECT_EQ(find_rule_by_fourth(0, cat_none), -1);
}

TEST(RuleIndex, ACategoryOutsideTheTableFindsNoRowOrTheRowsOfTheFirst) {
  EXPECT_EQ(find_rule({cat_none, cat_operand, cat_none, cat_none}), -1);
  EXPECT_EQ(find_rule({kLastCategory + 1, cat_operand, cat_none, cat_none}), -1);
  // A second category outside the table is matched against the rows of the first in order.
  const std::array<int, 4> c = {cat_operand, 200, cat_none, cat_none};
  EXPECT_EQ(find_rule(c), first_matching_row(c));
}

// The loop's own index differs from the row index only where the row changes nothing.
TEST(RuleIndex, TheLoopsIndexMarksExactlyTheRowsThatChangeNothing) {
  const auto rows = rule_table();
  int none = 0;
  for (int t = 0; t < kTripleCount; ++t) {
    const int row = kRowOfTriple[t];
    const bool changes_nothing =
        row != kFourthDecides && rows[row].rewrite.action == RuleAction::none;
    if (changes_nothing) ++none;
    EXPECT_EQ(kStepOfTriple[t], changes_nothing ? kNoneStep : row) << t;
  }
  EXPECT_GT(none, 0);
}

// Each row in the loop's form appends the row's translation: its own tokens, and the texts of
// the scraps it names, here texts 100 .. 103 at parse_pos + 0 .. 3.
TEST(RuleIndex, TheLoopsRowsAppendTheRowsTranslation) {
  const auto rows = rule_table();
  const StepRow* const steps = step_rows();
  const std::array<int, 5> scrap_tokens = {0, text_token(100), text_token(101), text_token(102),
                                           text_token(103)};
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    const RuleRow& row = rows[r];
    const StepRow& step = steps[r];
    EXPECT_EQ(step.action, row.rewrite.action) << r;
    EXPECT_EQ(step.j, row.rewrite.j) << r;
    EXPECT_EQ(step.k, row.rewrite.k) << r;
    EXPECT_EQ(step.d, row.d) << r;
    const bool appends =
        row.rewrite.action == RuleAction::merge || row.rewrite.action == RuleAction::combine;
    if (row.rewrite.action != RuleAction::none) {
      EXPECT_EQ(step.result, row.result) << r;
    }
    ASSERT_EQ(step.count, appends ? row.translation.count : 0) << r;
    for (int i = 0; i < step.count; ++i) {
      const int item = row.translation.items[i];
      const int expected = is_scrap_translation(item) ? text_token(100 + scrap_offset(item)) : item;
      EXPECT_EQ(step.base[i] + scrap_tokens[step.source[i]], expected) << r << " " << i;
    }
  }
}

}  // namespace
}  // namespace zuv::docgen
