// The rules of the scrap grammar. Each row names the category c0 of the scrap at parse_pos, a
// pattern over the scraps at parse_pos, parse_pos + 1, ..., the rewrite it makes, the
// translation of the new scrap, the new scrap's category and the move d of parse_pos. For each
// c0 the rows are tried in order and the first whose pattern matches applies; the last row of
// every c0 matches anything, so exactly one row applies.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "typeset/categories.h"

namespace zuv::docgen {

// One position of a pattern: a category, any category ("any", "other"), or any category but
// one ("not n").
inline constexpr int kAnyCategory = -1;
constexpr int not_cat(int c) {
  return -2 - c;
}

struct Pattern {
  constexpr Pattern(std::initializer_list<int> positions) {
    for (int p : positions) items[count++] = static_cast<int8_t>(p);
  }
  // True when the categories c[0 .. 3] of the scraps at parse_pos .. parse_pos + 3 match.
  constexpr bool matches(const std::array<int, 4>& c) const {
    for (int i = 0; i < count; ++i) {
      const int want = items[i];
      if (want == kAnyCategory) continue;
      if (want < kAnyCategory ? c[i] == -2 - want : c[i] != want) return false;
    }
    return true;
  }
  constexpr bool matches_anything() const {
    for (int i = 0; i < count; ++i) {
      if (items[i] != kAnyCategory) return false;
    }
    return true;
  }
  std::array<int8_t, 4> items{};
  int count = 0;
};

// How a row rewrites the working area: nothing (parse_pos moves on by one), a new category for
// the scrap at +j, merge_scraps of k scraps at +j (their translations in order), or
// combine_scraps of k scraps at +j with the row's own translation.
enum class RuleAction : uint8_t { none, relabel, merge, combine };

struct Rewrite {
  RuleAction action = RuleAction::none;
  int k = 0;  // scraps replaced
  int j = 0;  // offset of the first of them from parse_pos
};

// An item of a translation: a character or token of the token table, or T0 .. T3, the
// text_token of the scrap at parse_pos + 0 .. 3 before the rewrite.
inline constexpr int T0 = -1;
inline constexpr int T1 = -2;
inline constexpr int T2 = -3;
inline constexpr int T3 = -4;
constexpr bool is_scrap_translation(int item) {
  return item < 0;
}
constexpr int scrap_offset(int item) {
  return -1 - item;
}

struct Translation {
  constexpr Translation(std::initializer_list<int> list) {
    for (int item : list) items[count++] = static_cast<int16_t>(item);
  }
  std::array<int16_t, 10> items{};
  int count = 0;
};

struct RuleRow {
  int c0;
  Pattern pattern;
  Rewrite rewrite;
  Translation translation;
  int result;  // the new category
  int d;       // the move of parse_pos
};

// The rule table, in order.
std::span<const RuleRow> rule_table();

// A row as the reduction loop reads it: the rewrite, result and move in bytes, and the tokens
// that a merge or combine appends, in one list (a merge's are its k scraps' texts). Item i is
// base[i] plus, when source[i] is 1 .. 4, the text_token of the scrap at parse_pos + source[i]
// - 1.
struct StepRow {
  RuleAction action;
  uint8_t j;
  uint8_t k;
  uint8_t result;
  int8_t d;
  uint8_t count;  // items appended: 0 for none and relabel
  std::array<uint8_t, 10> source;
  std::array<uint16_t, 10> base;
};
// kStepRows[r] is rule_table()[r] in that form.
const StepRow* step_rows();

// The index in rule_table() of the row that applies to the categories c[0 .. 3] at parse_pos;
// c[0] is a category from cat_operand to cat_section.
int find_rule(const std::array<int, 4>& c);

// The lookup of the reduction loop, one table hit for most steps. For each triple
// t = (c0 * kCategoryCount + c1) * kCategoryCount + c2 of categories (cat_none included),
// kRowOfTriple[t] is the row that applies whatever the fourth category is, or
// kFourthDecides when the fourth category picks the row (or c0 is cat_none, which has none).
inline constexpr int kCategoryCount = kLastCategory + 1;
inline constexpr int kTripleCount = kCategoryCount * kCategoryCount * kCategoryCount;
inline constexpr uint8_t kFourthDecides = 255;
extern const std::array<uint8_t, kTripleCount> kRowOfTriple;
// The same index for the loop itself: kStepOfTriple[t] is kNoneStep where kRowOfTriple[t] is a
// row that changes nothing, so that such a step does not read its row; otherwise as
// kRowOfTriple[t].
inline constexpr uint8_t kNoneStep = 254;
extern const std::array<uint8_t, kTripleCount> kStepOfTriple;
// The row of triple t whose fourth position admits c3; -1 when c0 is cat_none.
int find_rule_by_fourth(int t, int c3);
// As find_rule, for categories c0 .. c3 from cat_none to kLastCategory.
inline int find_rule_of(int c0, int c1, int c2, int c3) {
  const int t = (c0 * kCategoryCount + c1) * kCategoryCount + c2;
  const int r = kRowOfTriple[static_cast<size_t>(t)];
  return r != kFourthDecides ? r : find_rule_by_fourth(t, c3);
}

}  // namespace zuv::docgen
