/*
 * Keeps the uses list as a chain through name_value. It starts at slot kWordUses and ends at
 * used_units_tail. Membership is marked by kStateUsesList, and a name may join the list only while
 * its state is kStateSeen, so no name is listed twice.
 */
#include "progen/uses_list.h"

#include "progen/analysis.h"
#include "progen/directives.h"
#include "progen/output_keywords.h"
#include "progen/output_pieces.h"
#include "progen/output_stack.h"
#include "progen/program_generator.h"

namespace zuv::progen {

void append_to_uses_list(ProgramGenerator& g, int p) {
  NameTable& names = g.names;
  names.name_value[g.lists.used_units_tail] = static_cast<uint16_t>(p);
  // A zero link makes p the list's end.
  names.name_value[p] = 0;
  g.lists.used_units_tail = p;
  name_state(names, p) = kStateUsesList;
}

void collect_uses(ProgramGenerator& g) {
  for (;;) {
    if (!expect_identifier(g)) return;
    const int p = g.stack.current_value;
    if (name_state(g.names, p) != kStateSeen) {
      g.report("! Invalid unit/uses identifier");
      return;
    }
    append_to_uses_list(g, p);
    // The token after the name is always consumed; any token other than a comma ends the clause.
    if (next_output_token(g) != ',') return;
  }
}

void write_uses(ProgramGenerator& g, bool clear) {
  NameTable& names = g.names;
  int p = names.name_value[kWordUses];
  if (p == 0) return;
  put_identifier(g, kWordUses);
  while (p != 0) {
    write_raw_name(g, p);
    const int next = names.name_value[p];
    // For the list A, B this writes "uses A,B;".
    put_piece(g, kPieceChar, next == 0 ? ';' : ',');
    if (clear) name_state(names, p) = kStateSeen;
    p = next;
  }
  // Resetting the head and the tail empties the list; the names were already set back to Seen
  // above.
  if (clear) {
    names.name_value[kWordUses] = 0;
    g.lists.used_units_tail = kWordUses;
  }
}

}  // namespace zuv::progen
