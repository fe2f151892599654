// Every row of the rule table, one step at a time. Three scraps of cat_close stand before the
// pattern, so that parse_pos starts at 4 and every move d can be seen; the scraps of the
// pattern have the translations "a", "b", "c", "d" in order. For each case: the row that must
// apply (numbered from 1 in the order of the table), the working area from position 4 on after
// the step as "category:translation", and parse_pos after it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "typeset/rules.h"
#include "typeset_fixture.h"

namespace zuv::docgen::testing {
namespace {

struct RowCase {
  int row;
  std::vector<int> categories;  // the scraps at parse_pos, parse_pos + 1, ...
  const char* area;
  int parse_pos;
};

const std::vector<RowCase>& row_cases() {
  static const std::vector<RowCase> cases = {
      // c0 = 1
      {1, {1, 6}, "11:a 6:b", 2},
      {2, {1, 14}, "3:<141><139>ab", 1},
      {3, {1, 2}, "2:ab", 3},
      {4, {1, 22}, "22:ab", 4},
      {5, {1, 1}, "1:ab", 2},
      {6, {1, 10}, "11:ab", 2},
      {7, {1, 9}, "1:a 9:b", 5},
      {7, {1}, "1:a", 5},
      // c0 = 2
      {8, {2, 6}, "11:$a$ 6:b", 2},
      {9, {2, 14}, "3:<141><139>$a$b", 1},
      {10, {2, 2}, "2:ab", 3},
      {11, {2, 1}, "2:ab", 3},
      {12, {2, 11}, "11:$a$<136><140>b<135><137><141>", 2},
      {13, {2, 10}, "11:$a$b", 2},
      {14, {2, 9}, "2:a 9:b", 5},
      // c0 = 3
      {15, {3, 11}, "11:a <138>7<135>b", 2},
      {16, {3, 1}, "3:a 1:b", 5},
      // c0 = 4
      {17, {4, 6}, "2:a\\,b", 3},
      {18, {4, 17, 6}, "2:a$<135>b<135><137>$c", 3},
      {19, {4, 17, 1}, "4:a 17:b 1:c", 5},
      {20, {4, 2, 17, 6}, "2:ab$<135>c<135><137>$d", 3},
      {21, {4, 2, 17, 1}, "4:a 2:b 17:c 1:d", 5},
      {22, {4, 2, 6}, "2:abc", 3},
      {23, {4, 2, 14}, "4:a 2:bc", 4},
      {24, {4, 2, 9}, "4:a 2:bc\\,<138>5", 4},
      {25, {4, 2, 16, 3}, "4:a 2:b<133><135>c}", 4},
      {26, {4, 2, 19, 3}, "4:a 2:b<133><135>c}", 4},
      {27, {4, 2, 1}, "4:a 2:b 1:c", 5},
      {27, {4, 2, 16, 1}, "4:a 2:b 16:c 1:d", 5},
      {28, {4, 1}, "4:a 2:b", 4},
      {29, {4, 11, 6}, "2:a$<135>b<135>$c", 3},
      {30, {4, 11, 9}, "4:a 11:b 9:c", 5},
      {31, {4, 16, 3}, "4:a 2:<133><135>b}", 4},
      {32, {4, 19, 3}, "4:a 2:<133><135>b}", 4},
      {33, {4, 9}, "4:a 9:b", 5},
      {33, {4, 16, 1}, "4:a 16:b 1:c", 5},
      // c0 = 5
      {34, {5, 6, 10}, "11:abc", 2},
      {35, {5, 6, 11}, "11:abc", 2},
      {36, {5, 6, 9}, "5:a 6:b 9:c", 5},
      {37, {5, 11}, "5:a<140>b", 3},
      {38, {5, 1}, "5:a 1:b", 5},
      // c0 = 6
      {39, {6, 11}, "6:a 11:b", 5},
      // c0 = 7
      {40, {7, 2, 14}, "7:a 2:bc", 4},
      {41, {7, 2, 8}, "13:a $b$ <136>c", 2},
      {42, {7, 2, 1}, "7:a 2:b 1:c", 5},
      {43, {7, 8}, "13:a <136>b", 2},
      {44, {7, 1}, "7:a 2:b", 4},
      {45, {7, 9}, "7:a 9:b", 5},
      // c0 = 8, 9, 10
      {46, {8, 11}, "8:a 11:b", 5},
      {47, {9, 11}, "10:a 11:b", 1},
      {48, {10}, "11:a", 2},
      // c0 = 11
      {49, {11, 11}, "11:a<140>b", 2},
      {50, {11, 9}, "11:a 9:b", 5},
      // c0 = 12
      {51, {12, 13, 11, 20}, "13:ab<140>cd <135>", 2},
      {52, {12, 13, 11, 9}, "11:ab<140>c<135><137><141> 9:d", 2},
      {52, {12, 13, 11}, "11:ab<140>c<135><137><141>", 2},
      {53, {12, 13, 1}, "12:a 13:b 1:c", 5},
      // c0 = 13, 14
      {54, {13, 11}, "11:a<140>b<135><137><141>", 2},
      {55, {13, 1}, "13:a 1:b", 5},
      {56, {14, 1}, "14:a 1:b", 5},
      // c0 = 15
      {57, {15, 2, 1, 9}, "2:abc} 9:d", 3},
      {57, {15, 2, 1}, "2:abc}", 3},
      {58, {15, 1}, "2:ab}", 3},
      {59, {15, 1, 1}, "15:a 1:b 1:c", 5},
      {59, {15, 2, 1, 1}, "15:a 2:b 1:c 1:d", 5},
      // c0 = 16
      {60, {16, 5, 6, 10}, "11:a<135><137>bcd", 2},
      {61, {16, 11}, "16:a<140>b", 2},
      {62, {16, 5, 6, 9}, "16:a 5:b 6:c 9:d", 5},
      // c0 = 17
      {63, {17, 21, 13}, "17:a<137>bc", 4},
      {64, {17, 21, 1}, "17:a 21:b 1:c", 5},
      {65, {17, 6, 10}, "11:a<135><137>bc", 2},
      {66, {17, 6, 9}, "17:a 6:b 9:c", 5},
      {67, {17, 11}, "17:a<141>b", 4},
      {68, {17, 1}, "17:a 1:b", 5},
      // c0 = 18
      {69, {18, 3, 21}, "21:ab <135>c", 2},
      {70, {18, 3, 1}, "17:<136>a<135> 3:b 1:c", 4},
      // c0 = 19
      {71, {19, 5}, "11:a 5:b", 2},
      {72, {19, 2, 14}, "19:a 3:$b$c", 5},
      {73, {19, 2, 1}, "19:a 2:b 1:c", 5},
      {74, {19, 1, 14}, "19:a 3:bc", 5},
      {75, {19, 1, 1}, "19:a 1:b 1:c", 5},
      {76, {19, 11}, "19:a<140>b", 2},
      {77, {19, 9}, "19:a 9:b", 5},
      // c0 = 20, 21
      {78, {20, 11}, "3:a 11:b", 1},
      {79, {21, 13}, "17:ab", 4},
      {80, {21, 1}, "21:a 1:b", 5},
      // c0 = 22
      {81, {22, 10}, "11:ab<141>", 2},
      {82, {22, 9}, "11:ab<141>", 2},
      {83, {22, 1}, "1:a 1:b", 2},
  };
  return cases;
}

TEST(GrammarRows, TheTableHasItsRows) {
  EXPECT_EQ(rule_table().size(), 83u);
}

TEST(GrammarRows, EachRowRewritesAsWritten) {
  for (const RowCase& c : row_cases()) {
    TypesetRun run;
    for (int i = 0; i < 3; ++i) run.marked(cat_close, 'f');
    char mark = 'a';
    for (int category : c.categories) run.marked(category, mark++);
    // The three scraps of cat_close are in the working area already.
    ParseArea area{4, 3, 4};
    refill_working_area(run.s, area);
    const int row = apply_rule(run.s, area);

    std::string trace = "row " + std::to_string(c.row) + " with";
    for (int category : c.categories) trace += " " + std::to_string(category);
    SCOPED_TRACE(trace);
    EXPECT_EQ(row + 1, c.row);
    EXPECT_EQ(area.parse_pos, c.parse_pos);
    const std::string all = run.area_text(area);
    ASSERT_EQ(all.substr(0, 12), "6:f 6:f 6:f ");
    EXPECT_EQ(all.substr(12), c.area);
  }
}

TEST(GrammarRows, EveryRowIsTested) {
  std::vector<bool> seen(rule_table().size() + 1, false);
  for (const RowCase& c : row_cases()) seen[c.row] = true;
  for (size_t row = 1; row < seen.size(); ++row) EXPECT_TRUE(seen[row]) << row;
}

}  // namespace
}  // namespace zuv::docgen::testing
