// The scrap grammar: translate_scraps reduces the list scrap_floor .. scrap_top by the rules of
// rules.h and returns the translation of the whole list. The reductions rewrite a
// working area that overlays the list at its start; scraps are moved into it only as far as
// the rules need to look.
#pragma once

#include <array>

#include "typeset/state.h"

namespace zuv::docgen {

// The parser's position, alive during one translate_scraps. Scrap numbers, all of them.
struct ParseArea {
  int parse_pos = 0;   // the scrap at which the rules are matched
  int work_end = 0;    // the last scrap of the working area scrap_floor .. work_end
  int unread_pos = 0;  // the next scrap of the list not yet moved into the working area
};

// Reduces scrap_floor .. scrap_top and returns the number of the text that translates it.
// Appends tokens and closes texts; scrap_top stays as it was.
int translate_scraps(TypesetState& s);

// The parts of translate_scraps. reduce_scraps applies rules from the start of the list until
// parse_pos has passed the last scrap of the working area; join_scraps then gives the
// translation of what is left: the text of a single scrap that is not cat_math, otherwise a
// new text joining the scraps with blanks and setting the cat_math ones in "$".
void reduce_scraps(TypesetState& s, ParseArea& area);
int join_scraps(TypesetState& s, const ParseArea& area);

// The steps of reduce_scraps. refill_working_area moves scraps from the list into the working
// area until it reaches parse_pos + 3, and marks positions beyond the list cat_none.
// apply_rule applies the row that matches the scraps at parse_pos and returns its index in
// rule_table(). A row either relabels one scrap or makes k scraps at parse_pos + j one scrap
// of its result category, whose translation is a new text (the k translations in order, or the
// row's own translation), and moves parse_pos by d (not below scrap_floor). The caller tests
// the room for a reduction first (check_room_for_reduction): the tokens and the text are stored
// without further tests.
void refill_working_area(TypesetState& s, ParseArea& area);
int apply_rule(TypesetState& s, ParseArea& area);

}  // namespace zuv::docgen
