#include "typeset/grammar.h"

#include <algorithm>

#include "typeset/capacity.h"
#include "typeset/categories.h"
#include "typeset/rules.h"
#include "typeset/texts.h"
#include "typeset/tokens.h"

namespace zuv::docgen {

void combine_scraps(TypesetState& s, ParseArea& area, int j, int k, int c, int d) {
  s.scrap_category[j] = static_cast<uint8_t>(c);
  s.scrap_text[j] = static_cast<uint16_t>(s.text_top);
  close_text(s);
  if (k > 1) {
    for (int i = j + k; i <= area.work_end; ++i) {
      s.scrap_category[i - (k - 1)] = s.scrap_category[i];
      s.scrap_text[i - (k - 1)] = s.scrap_text[i];
    }
    area.work_end -= k - 1;
  }
  area.parse_pos = std::max(area.parse_pos + d, s.scrap_floor);
}

void merge_scraps(TypesetState& s, ParseArea& area, int j, int k, int c, int d) {
  if (k == 1) {
    s.scrap_category[j] = static_cast<uint8_t>(c);
    area.parse_pos = std::max(area.parse_pos + d, s.scrap_floor);
    return;
  }
  for (int i = j; i < j + k; ++i) append_token(s, text_token(s.scrap_text[i]));
  combine_scraps(s, area, j, k, c, d);
}

void refill_working_area(TypesetState& s, ParseArea& area) {
  const int look_end = area.parse_pos + 3;
  if (area.work_end >= look_end) return;
  while (area.unread_pos <= s.scrap_top && area.work_end < look_end) {
    ++area.work_end;
    s.scrap_category[area.work_end] = s.scrap_category[area.unread_pos];
    s.scrap_text[area.work_end] = s.scrap_text[area.unread_pos];
    ++area.unread_pos;
  }
  for (int i = area.work_end + 1; i <= look_end; ++i) s.scrap_category[i] = cat_none;
}

int apply_rule(TypesetState& s, ParseArea& area) {
  const int p = area.parse_pos;
  const std::array<int, 4> c = {s.scrap_category[p], s.scrap_category[p + 1],
                                s.scrap_category[p + 2], s.scrap_category[p + 3]};
  if (c[0] < cat_operand || c[0] > kLastCategory) s.front_end.cannot_happen("category");
  const int r = find_rule(c);
  if (r < 0) s.front_end.cannot_happen("rule");
  const RuleRow& row = rule_table()[r];
  const Rewrite& w = row.rewrite;
  switch (w.action) {
    case RuleAction::none:
      ++area.parse_pos;
      break;
    case RuleAction::relabel:
      merge_scraps(s, area, p + w.j, 1, row.result, row.d);
      break;
    case RuleAction::merge:
      merge_scraps(s, area, p + w.j, w.k, row.result, row.d);
      break;
    case RuleAction::combine:
      for (int i = 0; i < row.translation.count; ++i) {
        const int item = row.translation.items[i];
        append_token(s, is_scrap_translation(item)
                            ? text_token(s.scrap_text[p + scrap_offset(item)])
                            : item);
      }
      combine_scraps(s, area, p + w.j, w.k, row.result, row.d);
      break;
  }
  return r;
}

void reduce_scraps(TypesetState& s, ParseArea& area) {
  area.parse_pos = s.scrap_floor;
  area.work_end = area.parse_pos - 1;
  area.unread_pos = area.parse_pos;
  for (;;) {
    refill_working_area(s, area);
    check_room_for_reduction(s);
    if (area.parse_pos > area.work_end) return;
    apply_rule(s, area);
  }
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
