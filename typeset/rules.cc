/*
 * Holds the scrap grammar's rule table and builds from it, at compile time, the lookups that pick
 * the row for the categories at parse_pos. Rows are grouped by c0 in ascending order, and
 * kFirstRow gives each group's range of rows. Static assertions check the table's shape before any
 * lookup relies on it. A triple index then lists, for every (c0, c1, c2), the rows of c0 that can
 * still match. kRowOfTriple answers a lookup with one entry when that list has a single row, and
 * find_rule_by_fourth scans the list when the fourth category decides. kStepRows and kStepOfTriple
 * recast the same rows into StepRow bytes and mark the rows that change nothing; find_rule is the
 * general lookup, using the index when c1 and c2 are in its range.
 */
#include "typeset/rules.h"

#include "typeset/categories.h"
#include "typeset/tokens.h"

namespace zuv::docgen {
namespace {

// The words of the table.
constexpr int any = kAnyCategory;
// Because "other" and "any" are the same value, the checks and the index treat them alike: a row
// written with "other" is exactly the kind of row that admits_every stops at.
constexpr int other = kAnyCategory;  // rows are tried in order, so "other" matches what is left
// A literal space character placed in a translation; it is a token of the output, not a category,
// and never appears in a pattern.
constexpr int blank = ' ';
// A default Rewrite: action none, with k and j both zero. rows_are_consistent requires a row using
// it to have an empty translation, no_result as its result and no_move as its d.
constexpr Rewrite none{};
// A relabel always replaces exactly one scrap, the one at parse_pos + j. rows_are_consistent
// rejects a relabel row with a translation, so the scrap keeps its text and only its category
// becomes the row's result.
constexpr Rewrite relabel(int j) {
  return {RuleAction::relabel, 1, j};
}
// A merge row must list T_j .. T_{j+k-1} in order as its translation; for example, merge(2, +1)
// goes with {T1, T2}. make_step_rows still copies those items, so the loop appends merge and
// combine tokens the same way.
constexpr Rewrite merge(int k, int j) {
  return {RuleAction::merge, k, j};
}
// A combine row may mix tokens and T0 .. T3 freely, with 1 to 9 items, a bound checked by
// rows_are_consistent within the ten slots of Translation.
constexpr Rewrite combine(int k, int j) {
  return {RuleAction::combine, k, j};
}

// A row that changes nothing has no translation, no result and no move of its own: parse_pos
// moves on by one.
constexpr int no_result = cat_none;
// For a none row, d is this marker rather than a move of its own; the header describes parse_pos
// as moving on by one in that case.
constexpr int no_move = 0;

// clang-format off
constexpr RuleRow kRows[] = {
// c0                pattern                                                           rewrite         translation                                                                                         result            d
  {cat_operand,      {cat_operand, cat_close},                                         relabel(+0),    {},                                                                                                 cat_statement,    -2},
  {cat_operand,      {cat_operand, cat_colon},                                         combine(2, +0), {tok_line_break, tok_step_back, T0, T1},                                                            cat_intro,        -3},
  {cat_operand,      {cat_operand, cat_math},                                          merge(2, +0),   {T0, T1},                                                                                           cat_math,         -1},
  {cat_operand,      {cat_operand, cat_section},                                       merge(2, +0),   {T0, T1},                                                                                           cat_section,      0},
  {cat_operand,      {cat_operand, cat_operand},                                       merge(2, +0),   {T0, T1},                                                                                           cat_operand,      -2},
  {cat_operand,      {cat_operand, cat_terminator},                                    merge(2, +0),   {T0, T1},                                                                                           cat_statement,    -2},
  {cat_operand,      {other},                                                          none,           {},                                                                                                 no_result,        no_move},
  {cat_math,         {cat_math, cat_close},                                            combine(1, +0), {'$', T0, '$'},                                                                                     cat_statement,    -2},
  {cat_math,         {cat_math, cat_colon},                                            combine(2, +0), {tok_line_break, tok_step_back, '$', T0, '$', T1},                                                  cat_intro,        -3},
  {cat_math,         {cat_math, cat_math},                                             merge(2, +0),   {T0, T1},                                                                                           cat_math,         -1},
  {cat_math,         {cat_math, cat_operand},                                          merge(2, +0),   {T0, T1},                                                                                           cat_math,         -1},
  {cat_math,         {cat_math, cat_statement},                                        combine(2, +0), {'$', T0, '$', tok_level_in, tok_soft_break, T1, tok_cancel_breaks, tok_level_out, tok_line_break}, cat_statement,    -2},
  {cat_math,         {cat_math, cat_terminator},                                       combine(2, +0), {'$', T0, '$', T1},                                                                                 cat_statement,    -2},
  {cat_math,         {other},                                                          none,           {},                                                                                                 no_result,        no_move},
  {cat_intro,        {cat_intro, cat_statement},                                       combine(2, +0), {T0, blank, tok_option, '7', tok_cancel_breaks, T1},                                                cat_statement,    -2},
  {cat_intro,        {other},                                                          none,           {},                                                                                                 no_result,        no_move},
  {cat_open,         {cat_open, cat_close},                                            combine(2, +0), {T0, '\\', ',', T1},                                                                                cat_math,         -1},
  {cat_open,         {cat_open, cat_body, cat_close},                                  combine(3, +0), {T0, '$', tok_cancel_breaks, T1, tok_cancel_breaks, tok_level_out, '$', T2},                        cat_math,         -1},
  {cat_open,         {cat_open, cat_body, not_cat(cat_close)},                         none,           {},                                                                                                 no_result,        no_move},
  {cat_open,         {cat_open, cat_math, cat_body, cat_close},                        combine(4, +0), {T0, T1, '$', tok_cancel_breaks, T2, tok_cancel_breaks, tok_level_out, '$', T3},                    cat_math,         -1},
  {cat_open,         {cat_open, cat_math, cat_body, not_cat(cat_close)},               none,           {},                                                                                                 no_result,        no_move},
  {cat_open,         {cat_open, cat_math, cat_close},                                  merge(3, +0),   {T0, T1, T2},                                                                                       cat_math,         -1},
  {cat_open,         {cat_open, cat_math, cat_colon},                                  merge(2, +1),   {T1, T2},                                                                                           cat_math,         0},
  {cat_open,         {cat_open, cat_math, cat_semicolon},                              combine(2, +1), {T1, T2, '\\', ',', tok_option, '5'},                                                               cat_math,         0},
  {cat_open,         {cat_open, cat_math, cat_routine_head, cat_intro},                combine(3, +1), {T1, tok_math_op, tok_cancel_breaks, T2, '}'},                                                      cat_math,         0},
  {cat_open,         {cat_open, cat_math, cat_var_head, cat_intro},                    combine(3, +1), {T1, tok_math_op, tok_cancel_breaks, T2, '}'},                                                      cat_math,         0},
  {cat_open,         {cat_open, cat_math, any},                                        none,           {},                                                                                                 no_result,        no_move},
  {cat_open,         {cat_open, cat_operand},                                          relabel(+1),    {},                                                                                                 cat_math,         0},
  {cat_open,         {cat_open, cat_statement, cat_close},                             combine(3, +0), {T0, '$', tok_cancel_breaks, T1, tok_cancel_breaks, '$', T2},                                       cat_math,         -1},
  {cat_open,         {cat_open, cat_statement, not_cat(cat_close)},                    none,           {},                                                                                                 no_result,        no_move},
  {cat_open,         {cat_open, cat_routine_head, cat_intro},                          combine(2, +1), {tok_math_op, tok_cancel_breaks, T1, '}'},                                                          cat_math,         0},
  {cat_open,         {cat_open, cat_var_head, cat_intro},                              combine(2, +1), {tok_math_op, tok_cancel_breaks, T1, '}'},                                                          cat_math,         0},
  {cat_open,         {other},                                                          none,           {},                                                                                                 no_result,        no_move},
  {cat_block,        {cat_block, cat_close, cat_terminator},                           merge(3, +0),   {T0, T1, T2},                                                                                       cat_statement,    -2},
  {cat_block,        {cat_block, cat_close, cat_statement},                            merge(3, +0),   {T0, T1, T2},                                                                                       cat_statement,    -2},
  {cat_block,        {cat_block, cat_close, other},                                    none,           {},                                                                                                 no_result,        no_move},
  {cat_block,        {cat_block, cat_statement},                                       combine(2, +0), {T0, tok_soft_break, T1},                                                                           cat_block,        -1},
  {cat_block,        {other},                                                          none,           {},                                                                                                 no_result,        no_move},
  {cat_close,        {any},                                                            none,           {},                                                                                                 no_result,        no_move},
  {cat_clause_key,   {cat_clause_key, cat_math, cat_colon},                            merge(2, +1),   {T1, T2},                                                                                           cat_math,         0},
  {cat_clause_key,   {cat_clause_key, cat_math, cat_clause_end},                       combine(3, +0), {T0, blank, '$', T1, '$', blank, tok_level_in, T2},                                                 cat_clause_head,  -2},
  {cat_clause_key,   {cat_clause_key, cat_math, other},                                none,           {},                                                                                                 no_result,        no_move},
  {cat_clause_key,   {cat_clause_key, cat_clause_end},                                 combine(2, +0), {T0, blank, tok_level_in, T1},                                                                      cat_clause_head,  -2},
  {cat_clause_key,   {cat_clause_key, cat_operand},                                    relabel(+1),    {},                                                                                                 cat_math,         0},
  {cat_clause_key,   {other},                                                          none,           {},                                                                                                 no_result,        no_move},
  {cat_clause_end,   {any},                                                            none,           {},                                                                                                 no_result,        no_move},
  {cat_semicolon,    {any},                                                            relabel(+0),    {},                                                                                                 cat_terminator,   -3},
  {cat_terminator,   {any},                                                            relabel(+0),    {},                                                                                                 cat_statement,    -2},
  {cat_statement,    {cat_statement, cat_statement},                                   combine(2, +0), {T0, tok_soft_break, T1},                                                                           cat_statement,    -2},
  {cat_statement,    {other},                                                          none,           {},                                                                                                 no_result,        no_move},
  {cat_if_mark,      {cat_if_mark, cat_clause_head, cat_statement, cat_else},          combine(4, +0), {T0, T1, tok_soft_break, T2, T3, blank, tok_cancel_breaks},                                         cat_clause_head,  -2},
  {cat_if_mark,      {cat_if_mark, cat_clause_head, cat_statement, not_cat(cat_else)}, combine(3, +0), {T0, T1, tok_soft_break, T2, tok_cancel_breaks, tok_level_out, tok_line_break},                     cat_statement,    -2},
  {cat_if_mark,      {other},                                                          none,           {},                                                                                                 no_result,        no_move},
  {cat_clause_head,  {cat_clause_head, cat_statement},                                 combine(2, +0), {T0, tok_soft_break, T1, tok_cancel_breaks, tok_level_out, tok_line_break},                         cat_statement,    -2},
  {cat_clause_head,  {other},                                                          none,           {},                                                                                                 no_result,        no_move},
  {cat_colon,        {any},                                                            none,           {},                                                                                                 no_result,        no_move},
  {cat_exponent,     {cat_exponent, cat_math, cat_operand, not_cat(cat_operand)},      combine(3, +0), {T0, T1, T2, '}'},                                                                                  cat_math,         -1},
  {cat_exponent,     {cat_exponent, cat_operand, not_cat(cat_operand)},                combine(2, +0), {T0, T1, '}'},                                                                                      cat_math,         -1},
  {cat_exponent,     {other},                                                          none,           {},                                                                                                 no_result,        no_move},
  {cat_routine_head, {cat_routine_head, cat_block, cat_close, cat_terminator},         combine(4, +0), {T0, tok_cancel_breaks, tok_level_out, T1, T2, T3},                                                 cat_statement,    -2},
  {cat_routine_head, {cat_routine_head, cat_statement},                                combine(2, +0), {T0, tok_soft_break, T1},                                                                           cat_routine_head, -2},
  {cat_routine_head, {other},                                                          none,           {},                                                                                                 no_result,        no_move},
  {cat_body,         {cat_body, cat_case_mark, cat_clause_head},                       combine(3, +0), {T0, tok_level_out, T1, T2},                                                                        cat_body,         0},
  {cat_body,         {cat_body, cat_case_mark, not_cat(cat_clause_head)},              none,           {},                                                                                                 no_result,        no_move},
  {cat_body,         {cat_body, cat_close, cat_terminator},                            combine(3, +0), {T0, tok_cancel_breaks, tok_level_out, T1, T2},                                                     cat_statement,    -2},
  {cat_body,         {cat_body, cat_close, not_cat(cat_terminator)},                   none,           {},                                                                                                 no_result,        no_move},
  {cat_body,         {cat_body, cat_statement},                                        combine(2, +0), {T0, tok_line_break, T1},                                                                           cat_body,         0},
  {cat_body,         {other},                                                          none,           {},                                                                                                 no_result,        no_move},
  {cat_record_key,   {cat_record_key, cat_intro, cat_case_mark},                       combine(3, +0), {T0, T1, blank, tok_cancel_breaks, T2},                                                             cat_case_mark,    -2},
  {cat_record_key,   {other},                                                          combine(1, +0), {tok_level_in, T0, tok_cancel_breaks},                                                              cat_body,         0},
  {cat_var_head,     {cat_var_head, cat_block},                                        relabel(+0),    {},                                                                                                 cat_statement,    -2},
  {cat_var_head,     {cat_var_head, cat_math, cat_colon},                              combine(2, +1), {'$', T1, '$', T2},                                                                                 cat_intro,        +1},
  {cat_var_head,     {cat_var_head, cat_math, not_cat(cat_colon)},                     none,           {},                                                                                                 no_result,        no_move},
  {cat_var_head,     {cat_var_head, cat_operand, cat_colon},                           merge(2, +1),   {T1, T2},                                                                                           cat_intro,        +1},
  {cat_var_head,     {cat_var_head, cat_operand, not_cat(cat_colon)},                  none,           {},                                                                                                 no_result,        no_move},
  {cat_var_head,     {cat_var_head, cat_statement},                                    combine(2, +0), {T0, tok_soft_break, T1},                                                                           cat_var_head,     -2},
  {cat_var_head,     {other},                                                          none,           {},                                                                                                 no_result,        no_move},
  {cat_else,         {any},                                                            relabel(+0),    {},                                                                                                 cat_intro,        -3},
  {cat_case_mark,    {cat_case_mark, cat_clause_head},                                 merge(2, +0),   {T0, T1},                                                                                           cat_body,         0},
  {cat_case_mark,    {other},                                                          none,           {},                                                                                                 no_result,        no_move},
  {cat_section,      {cat_section, cat_terminator},                                    combine(2, +0), {T0, T1, tok_line_break},                                                                           cat_statement,    -2},
  {cat_section,      {cat_section, cat_semicolon},                                     combine(2, +0), {T0, T1, tok_line_break},                                                                           cat_statement,    -2},
  {cat_section,      {other},                                                          relabel(+0),    {},                                                                                                 cat_operand,      -2},
};
// clang-format on

constexpr int kRowCount = static_cast<int>(std::size(kRows));

// The rows of category c are kRows[kFirstRow[c] .. kFirstRow[c + 1] - 1].
constexpr std::array<int, kLastCategory + 2> first_rows() {
  // Entry c is the index of the first row whose c0 is at least c. A category with no rows
  // therefore gets an empty range, and entry kLastCategory + 1 is kRowCount. For example, the
  // first 7 rows have c0 = cat_operand, so first[cat_operand] is 0 and first[cat_operand + 1] is
  // 7.
  std::array<int, kLastCategory + 2> first{};
  int row = 0;
  for (int c = 0; c <= kLastCategory + 1; ++c) {
    while (row < kRowCount && kRows[row].c0 < c) ++row;
    first[c] = row;
  }
  return first;
}
constexpr std::array<int, kLastCategory + 2> kFirstRow = first_rows();

// The table's shape, checked when it is compiled: rows grouped by c0 in ascending order, every
// category from cat_operand to cat_section with rows, the last row of each ending in a pattern
// that matches anything, and each row's parts consistent with its rewrite.
constexpr bool rows_are_consistent(const RuleRow& row) {
  const Pattern& p = row.pattern;
  // Position 0 must be c0 itself or any; the cat_close, cat_semicolon and cat_else rows, for
  // instance, start with any.
  if (p.count < 1 || (p.items[0] != row.c0 && p.items[0] != kAnyCategory)) return false;
  const Translation& tr = row.translation;
  for (int i = 0; i < tr.count; ++i) {
    // Every T_n in the translation must name a position that the pattern covers; for example, T2
    // needs a pattern of at least three positions.
    if (is_scrap_translation(tr.items[i]) && scrap_offset(tr.items[i]) >= p.count) return false;
  }
  const Rewrite& w = row.rewrite;
  switch (w.action) {
    case RuleAction::none:
      // A none row returns here, so the range checks at the end are never applied to its no_result
      // and no_move.
      return tr.count == 0 && row.result == no_result && row.d == no_move;
    case RuleAction::relabel:
      // A relabel row's k must be exactly 1; its j is checked only at the end.
      if (tr.count != 0 || w.k != 1) return false;
      break;
    case RuleAction::merge:
      // Its translation is the k translations in order.
      if (w.k < 2 || tr.count != w.k) return false;
      for (int i = 0; i < w.k; ++i) {
        // T0 - (j + i) is T_{j+i}. For merge(2, +1), i = 0 needs T1 (-2) and i = 1 needs T2 (-3).
        if (tr.items[i] != T0 - (w.j + i)) return false;
      }
      break;
    case RuleAction::combine:
      // At most 9 items; beyond the translation's length, a combine row's items are not
      // constrained.
      if (w.k < 1 || tr.count < 1 || tr.count > 9) return false;
      break;
  }
  // The result must be a real category and d must lie in -3 .. +1. The replaced scraps must also
  // fit in the four looked-at positions and within the pattern, unless the pattern matches
  // anything. For example, combine(3, +1) on the four-position cat_open rows gives j + k = 4.
  return row.result >= cat_operand && row.result <= kLastCategory && row.d >= -3 && row.d <= 1 &&
         w.j + w.k <= 4 && (w.j + w.k <= p.count || p.matches_anything());
}

constexpr bool table_is_well_formed() {
  for (int r = 0; r < kRowCount; ++r) {
    if (!rows_are_consistent(kRows[r])) return false;
    // Rows must be in ascending c0 order, which first_rows relies on to find each group.
    if (r > 0 && kRows[r].c0 < kRows[r - 1].c0) return false;
  }
  for (int c = cat_operand; c <= kLastCategory; ++c) {
    // Every category from cat_operand to kLastCategory must have at least one row.
    if (kFirstRow[c] == kFirstRow[c + 1]) return false;
    // The last row of each group must match anything, so a scan of a group always ends on a row
    // and find_rule's final -1 is not reached for a valid c0.
    if (!kRows[kFirstRow[c + 1] - 1].pattern.matches_anything()) return false;
  }
  // With ascending order, fixing the first and last c0 keeps every row's c0 within cat_operand ..
  // kLastCategory.
  return kRows[0].c0 == cat_operand && kRows[kRowCount - 1].c0 == kLastCategory;
}
// A malformed table stops the build here instead of misbehaving at run time.
static_assert(table_is_well_formed(), "the rule table is malformed");

// An index by the first three categories: for each c0, c1 and c2 (cat_none included), the
// rows of c0 whose pattern admits c1 and c2 in its second and third positions, in their order,
// up to the first that admits every fourth category. The first of them whose fourth position
// matches is the row that the whole list of c0 would give: the rows skipped cannot match.
constexpr bool admits(const Pattern& p, int i, int c) {
  // Positions past the pattern's end admit anything; a two-position pattern says nothing about c2
  // or c3.
  if (i >= p.count) return true;
  const int want = p.items[i];
  // not_cat(n) is stored as -2 - n, so -2 - want recovers n. For example, not_cat(0) is -2, which
  // admits every c but 0; this agrees with Pattern::matches.
  return want == kAnyCategory || (want < kAnyCategory ? c != -2 - want : c == want);
}

constexpr bool admits_every(const Pattern& p, int i) {
  // True when position i is absent or any, so that no later row can ever be reached past this one.
  return i >= p.count || p.items[i] == kAnyCategory;
}

// The lists of all triples are packed end to end in rows. start has one entry more than there are
// triples, so start[t + 1] bounds even the last list.
struct TripleIndex {
  // The rows of triple t = (c0 * n + c1) * n + c2 are rows[start[t] .. start[t + 1] - 1].
  std::array<uint16_t, kTripleCount + 1> start{};
  // Row numbers are stored as bytes, with room for two per triple on average; fill is the next
  // free slot while the index is built.
  std::array<uint8_t, 2 * kTripleCount> rows{};
  int fill = 0;
};

constexpr TripleIndex make_triple_index() {
  TripleIndex index;
  // With c2 innermost, t runs in the same order as (c0 * n + c1) * n + c2.
  int t = 0;
  for (int c0 = 0; c0 < kCategoryCount; ++c0) {
    for (int c1 = 0; c1 < kCategoryCount; ++c1) {
      for (int c2 = 0; c2 < kCategoryCount; ++c2, ++t) {
        // start[t] is set before the continue, so triples whose c0 is below cat_operand get an
        // empty list.
        index.start[t] = static_cast<uint16_t>(index.fill);
        if (c0 < cat_operand) continue;
        // Rows are visited in table order, so the first row in the list that matches is the row a
        // scan of the whole group would give.
        for (int r = kFirstRow[c0]; r < kFirstRow[c0 + 1]; ++r) {
          const Pattern& p = kRows[r].pattern;
          // Position 0 holds by the group itself; only positions 1 and 2 are decided here, and
          // position 3 is left to find_rule_by_fourth.
          if (!admits(p, 1, c1) || !admits(p, 2, c2)) continue;
          index.rows[index.fill++] = static_cast<uint8_t>(r);
          // No later row of c0 can be reached once this row is listed, so the list ends here.
          // Since each group ends with a row that matches anything, every list for c0 from
          // cat_operand on ends with such a row. For (cat_exponent, cat_math, cat_operand), the
          // list starts with the row whose fourth position is not_cat(cat_operand) and runs on to
          // a row that admits every fourth category.
          if (admits_every(p, 3)) break;
        }
      }
    }
  }
  // The closing bound of the last triple's list.
  index.start[kTripleCount] = static_cast<uint16_t>(index.fill);
  return index;
}

constexpr TripleIndex kTripleIndex = make_triple_index();
// Row numbers must stay below 255 so that none of them reads as kFourthDecides.
static_assert(kRowCount < kFourthDecides, "row numbers of the index are bytes");

// A triple whose first row admits every fourth category has that row alone.
constexpr std::array<uint8_t, kTripleCount> make_row_of_triple() {
  std::array<uint8_t, kTripleCount> row{};
  for (int t = 0; t < kTripleCount; ++t) {
    // Every nonempty list ends with a row that admits every fourth category, so a list of exactly
    // one row is that row. Empty lists, for c0 below cat_operand, and longer lists get
    // kFourthDecides.
    const bool alone = kTripleIndex.start[t + 1] - kTripleIndex.start[t] == 1;
    row[t] = alone ? kTripleIndex.rows[kTripleIndex.start[t]] : kFourthDecides;
  }
  return row;
}

// The rows in the form of the reduction loop.
constexpr std::array<StepRow, kRowCount> make_step_rows() {
  std::array<StepRow, kRowCount> steps{};
  for (int r = 0; r < kRowCount; ++r) {
    const RuleRow& row = kRows[r];
    StepRow& step = steps[r];
    step.action = row.rewrite.action;
    step.j = static_cast<uint8_t>(row.rewrite.j);
    step.k = static_cast<uint8_t>(row.rewrite.k);
    step.result = static_cast<uint8_t>(row.result);
    // The result is cast as well, including no_result for none rows; relabel rows need it as the
    // new category.
    step.d = static_cast<int8_t>(row.d);
    const bool appends =
        row.rewrite.action == RuleAction::merge || row.rewrite.action == RuleAction::combine;
    // Relabel and none rows append nothing, so their count is 0 even though the shape check allows
    // no translation for them anyway.
    step.count = static_cast<uint8_t>(appends ? row.translation.count : 0);
    for (int i = 0; i < step.count; ++i) {
      const int item = row.translation.items[i];
      // For a scrap item, base stays 0 and source becomes 1 .. 4; for a token, source stays 0. For
      // example, {'$', T0, '$'} gives source {0, 1, 0} and base {'$', 0, '$'}.
      if (is_scrap_translation(item)) {
        step.source[i] = static_cast<uint8_t>(1 + scrap_offset(item));
      } else {
        step.base[i] = static_cast<uint16_t>(item);
      }
    }
  }
  return steps;
}
constexpr std::array<StepRow, kRowCount> kStepRows = make_step_rows();

}  // namespace

// This is defined outside the anonymous namespace because the header declares it extern.
constexpr std::array<uint8_t, kTripleCount> kRowOfTriple = make_row_of_triple();

constexpr std::array<uint8_t, kTripleCount> make_step_of_triple() {
  std::array<uint8_t, kTripleCount> step = kRowOfTriple;
  for (uint8_t& r : step) {
    // Entries marked kFourthDecides are kept, since the row for them is chosen only after the
    // fourth category is known.
    if (r != kFourthDecides && kRows[r].rewrite.action == RuleAction::none) r = kNoneStep;
  }
  return step;
}
// Row numbers must stay below 254 so that they do not collide with kNoneStep or kFourthDecides.
static_assert(kRowCount < kNoneStep, "row numbers of the index stay below its marks");
constexpr std::array<uint8_t, kTripleCount> kStepOfTriple = make_step_of_triple();

int find_rule_by_fourth(int t, int c3) {
  // Returns the first listed row whose fourth position admits c3. Because a nonempty list ends
  // with a row admitting every fourth category, -1 comes only from an empty list, that is, a c0
  // below cat_operand. For (cat_exponent, cat_math, cat_operand) with c3 = cat_operand, the first
  // row is rejected and the last row of the list is returned.
  for (int i = kTripleIndex.start[t]; i < kTripleIndex.start[t + 1]; ++i) {
    const int r = kTripleIndex.rows[i];
    if (admits(kRows[r].pattern, 3, c3)) return r;
  }
  return -1;
}

std::span<const RuleRow> rule_table() {
  // The span covers kRows in table order, the same order that find_rule's indexes refer to.
  return kRows;
}

const StepRow* step_rows() {
  // kStepRows was built row for row from kRows, so index r here is row r of rule_table().
  return kStepRows.data();
}

int find_rule(const std::array<int, 4>& c) {
  // A c0 outside cat_operand .. kLastCategory returns -1 rather than indexing kFirstRow out of
  // range.
  if (c[0] < cat_operand || c[0] > kLastCategory) return -1;
  // The index covers only c1 and c2 in 0 .. kCategoryCount - 1. c3 needs no range check, because
  // admits only compares it with the pattern.
  if (c[1] >= 0 && c[1] < kCategoryCount && c[2] >= 0 && c[2] < kCategoryCount) {
    // Through the index of the triple's rows, in the order of the table.
    return find_rule_by_fourth((c[0] * kCategoryCount + c[1]) * kCategoryCount + c[2], c[3]);
  }
  // For other values of c1 or c2, such as -1, this scans c0's group in order with
  // Pattern::matches, which gives the same row the index would.
  for (int r = kFirstRow[c[0]]; r < kFirstRow[c[0] + 1]; ++r) {
    if (kRows[r].pattern.matches(c)) return r;
  }
  return -1;  // not reached: the last row of every category matches anything
}

}  // namespace zuv::docgen
