#include "typeset/grammar.h"

#include <algorithm>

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
  while (r.unread_pos <= r.scrap_top && r.work_end < look_end) {
    ++r.work_end;
    r.category[r.work_end] = r.category[r.unread_pos];
    r.text[r.work_end] = r.text[r.unread_pos];
    ++r.unread_pos;
  }
  for (int i = r.work_end + 1; i <= look_end; ++i) r.category[i] = cat_none;
}

// One step of the reduction, with the working area refilled: the row that the categories at
// parse_pos pick rewrites the area. Returns the row's index.
[[gnu::always_inline]] inline int reduce_step(Reduction& r, FrontEnd& front_end,
                                              const RuleRow* rows) {
  uint8_t* const category = r.category;
  uint16_t* const text = r.text;
  const int p = r.parse_pos;
  const int c0 = category[p];
  if (c0 < cat_operand || c0 > kLastCategory) front_end.cannot_happen("category");
  const int index = find_rule_of(c0, category[p + 1], category[p + 2], category[p + 3]);
  if (index < 0) front_end.cannot_happen("rule");
  const RuleRow& row = rows[index];
  const Rewrite& w = row.rewrite;
  int top = r.token_top;
  switch (w.action) {
    case RuleAction::none:
      r.parse_pos = p + 1;
      return index;
    case RuleAction::relabel:
      category[p + w.j] = static_cast<uint8_t>(row.result);
      r.parse_pos = std::max(p + row.d, r.floor);
      return index;
    case RuleAction::merge:
      for (int i = 0; i < w.k; ++i) {
        r.tokens[top++] = static_cast<uint16_t>(text_token(text[p + w.j + i]));
      }
      break;
    case RuleAction::combine:
      for (int i = 0; i < row.translation.count; ++i) {
        const int item = row.translation.items[i];
        r.tokens[top++] = static_cast<uint16_t>(
            is_scrap_translation(item) ? text_token(text[p + scrap_offset(item)]) : item);
      }
      break;
  }
  // The new scrap takes the tokens just appended as its translation, a new text.
  r.token_top = top;
  const int j = p + w.j;
  const int k = w.k;
  category[j] = static_cast<uint8_t>(row.result);
  text[j] = static_cast<uint16_t>(r.text_top);
  ++r.text_top;
  r.text_first[r.text_top] = static_cast<uint16_t>(top);
  if (k > 1) {
    for (int i = j + k; i <= r.work_end; ++i) {
      category[i - (k - 1)] = category[i];
      text[i - (k - 1)] = text[i];
    }
    r.work_end -= k - 1;
  }
  r.parse_pos = std::max(p + row.d, r.floor);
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
  const int index = reduce_step(r, s.front_end, rule_table().data());
  r.store(s, area);
  return index;
}

void reduce_scraps(TypesetState& s, ParseArea& area) {
  area.parse_pos = s.scrap_floor;
  area.work_end = area.parse_pos - 1;
  area.unread_pos = area.parse_pos;
  const RuleRow* const rows = rule_table().data();
  Reduction r(s, area);
  for (;;) {
    refill(r);
    // The test leaves room for the nine tokens and the text that a row appends at most.
    if (!has_room_for_reduction(r.token_top, r.text_top)) {
      r.store(s, area);
      check_room_for_reduction(s);
    }
    if (r.parse_pos > r.work_end) break;
    reduce_step(r, s.front_end, rows);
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
