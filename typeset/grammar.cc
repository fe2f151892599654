#include "typeset/grammar.h"

#include <algorithm>
#include <cstring>

#include "typeset/capacity.h"
#include "typeset/categories.h"
#include "typeset/rules.h"
#include "typeset/texts.h"
#include "typeset/tokens.h"

namespace zuv::docgen {

namespace {

// The reduction loop's copy of what it reads and changes: the positions of the parse and the
// tops of token memory and texts. Held in locals, they stay in registers although the loop
// stores bytes (categories) that could otherwise alias them; the state gets them back when the
// loop ends or reports.
struct Reduction {
  Reduction(TypesetState& s, const ParseArea& area)
      : category(s.scrap_category.data()),
        text(s.scrap_text.data()),
        tokens(s.token_memory.data()),
        text_first(s.text_first.data()),
        floor(s.scrap_floor),
        scrap_top(s.scrap_top),
        parse_pos(area.parse_pos),
        work_end(area.work_end),
        unread_pos(area.unread_pos),
        token_top(s.token_top),
        text_top(s.text_top) {}

  void store(TypesetState& s, ParseArea& area) const {
    area.parse_pos = parse_pos;
    area.work_end = work_end;
    area.unread_pos = unread_pos;
    s.token_top = token_top;
    s.text_top = text_top;
  }

  uint8_t* category;
  uint16_t* text;
  uint16_t* tokens;
  uint16_t* text_first;
  int floor;
  int scrap_top;
  int parse_pos;
  int work_end;
  int unread_pos;
  int token_top;
  int text_top;
};

// Moves scraps from the list into the working area until it reaches parse_pos + 3; positions
// beyond the list get cat_none.
[[gnu::always_inline]] inline void refill(Reduction& r) {
  const int look_end = r.parse_pos + 3;
  if (r.work_end >= look_end) return;
  // Most refills follow a step that moved parse_pos on by one and take one scrap.
  while (r.unread_pos <= r.scrap_top) {
    ++r.work_end;
    r.category[r.work_end] = r.category[r.unread_pos];
    r.text[r.work_end] = r.text[r.unread_pos];
    ++r.unread_pos;
    if (r.work_end >= look_end) return;
  }
  // The list is used up, so nothing stands behind the working area: the four positions after
  // it (the arrays have room for them behind the last scrap) take cat_none at once.
  static_assert(cat_none == 0);
  if (look_end - r.work_end <= 4) {
    std::memset(r.category + r.work_end + 1, cat_none, 4);
  } else {
    for (int i = r.work_end + 1; i <= look_end; ++i) r.category[i] = cat_none;
  }
}

// The rewrite of a row at parse_pos p. True when it appended tokens and a text.
[[gnu::always_inline]] inline bool apply_row(Reduction& r, const StepRow& row, int p) {
  uint8_t* const category = r.category;
  uint16_t* const text = r.text;
  if (row.action == RuleAction::none) {
    r.parse_pos = p + 1;
    return false;
  }
  const int j = p + row.j;
  if (row.action == RuleAction::relabel) {
    category[j] = row.result;
    r.parse_pos = std::max(p + row.d, r.floor);
    return false;
  }
  // A merge or combine: the new scrap takes the tokens appended as its translation, a new text.
  // Each item is its token plus one of the scraps' text tokens (or nothing), without a branch.
  const std::array<uint16_t, 5> scrap_tokens = {0, static_cast<uint16_t>(text_token(text[p])),
                                                static_cast<uint16_t>(text_token(text[p + 1])),
                                                static_cast<uint16_t>(text_token(text[p + 2])),
                                                static_cast<uint16_t>(text_token(text[p + 3]))};
  uint16_t* const out = r.tokens + r.token_top;
  const int count = row.count;
  for (int i = 0; i < count; ++i) {
    out[i] = static_cast<uint16_t>(row.base[static_cast<size_t>(i)] +
                                   scrap_tokens[row.source[static_cast<size_t>(i)]]);
  }
  r.token_top += count;
  const int k = row.k;
  category[j] = row.result;
  text[j] = static_cast<uint16_t>(r.text_top);
  ++r.text_top;
  r.text_first[r.text_top] = static_cast<uint16_t>(r.token_top);
  if (k > 1) {
    // The scraps behind the k move down, two at a time while two are left.
    const int work_end = r.work_end;
    const int shift = k - 1;
    int i = j + k;
    for (; i < work_end; i += 2) {
      category[i - shift] = category[i];
      category[i + 1 - shift] = category[i + 1];
      text[i - shift] = text[i];
      text[i + 1 - shift] = text[i + 1];
    }
    if (i == work_end) {
      category[i - shift] = category[i];
      text[i - shift] = text[i];
    }
    r.work_end = work_end - shift;
  }
  r.parse_pos = std::max(p + row.d, r.floor);
  return true;
}

// The category at parse_pos, which must be one that has rows.
[[gnu::always_inline]] inline int first_category(const Reduction& r, FrontEnd& front_end) {
  const int c0 = r.category[r.parse_pos];
  if (c0 < cat_operand || c0 > kLastCategory) front_end.cannot_happen("category");
  return c0;
}

// One step of the reduction, with the working area refilled: the row that the categories at
// parse_pos pick rewrites the area. Returns the row's index.
int reduce_step(Reduction& r, FrontEnd& front_end, const StepRow* rows) {
  const int p = r.parse_pos;
  const uint8_t* const category = r.category;
  const int index =
      find_rule_of(first_category(r, front_end), category[p + 1], category[p + 2], category[p + 3]);
  if (index < 0) front_end.cannot_happen("rule");
  apply_row(r, rows[index], p);
  return index;
}

}  // namespace

void refill_working_area(TypesetState& s, ParseArea& area) {
  Reduction r(s, area);
  refill(r);
  r.store(s, area);
}

int apply_rule(TypesetState& s, ParseArea& area) {
  Reduction r(s, area);
  const int index = reduce_step(r, s.front_end, step_rows());
  r.store(s, area);
  return index;
}

void reduce_scraps(TypesetState& s, ParseArea& area) {
  area.parse_pos = s.scrap_floor;
  area.work_end = area.parse_pos - 1;
  area.unread_pos = area.parse_pos;
  const StepRow* const rows = step_rows();
  Reduction r(s, area);
  // The room for the nine tokens and the text that a row appends at most is tested before
  // every step; as only merges and combines use it up, it is tested at the start and after
  // each of them, which reports at the same step.
  if (!has_room_for_reduction(r.token_top, r.text_top)) check_room_for_reduction(s);
  for (;;) {
    refill(r);
    if (r.parse_pos > r.work_end) break;
    // As reduce_step, with the rows that change nothing told by the index alone.
    const int p = r.parse_pos;
    const int c0 = first_category(r, s.front_end);
    const int t = (c0 * kCategoryCount + r.category[p + 1]) * kCategoryCount + r.category[p + 2];
    int index = kStepOfTriple[static_cast<size_t>(t)];
    if (index == kNoneStep) {
      r.parse_pos = p + 1;
      continue;
    }
    if (index == kFourthDecides) {
      index = find_rule_by_fourth(t, r.category[p + 3]);
      if (index < 0) s.front_end.cannot_happen("rule");
    }
    if (apply_row(r, rows[index], p) && !has_room_for_reduction(r.token_top, r.text_top)) {
      r.store(s, area);
      check_room_for_reduction(s);
    }
  }
  r.store(s, area);
}

int join_scraps(TypesetState& s, const ParseArea& area) {
  if (area.work_end == s.scrap_floor && s.scrap_category[s.scrap_floor] != cat_math) {
    return s.scrap_text[s.scrap_floor];
  }
  for (int i = s.scrap_floor; i <= area.work_end; ++i) {
    const bool math = s.scrap_category[i] == cat_math;
    if (i != s.scrap_floor) append_token(s, ' ');
    if (math) append_token(s, '$');
    append_token(s, text_token(s.scrap_text[i]));
    if (math) append_token(s, '$');
    check_room_for_joining(s);
  }
  close_text(s);
  return s.text_top - 1;
}

int translate_scraps(TypesetState& s) {
  ParseArea area;
  reduce_scraps(s, area);
  return join_scraps(s, area);
}

}  // namespace zuv::docgen
