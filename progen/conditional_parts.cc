/*
 * Keeps the open conditional parts as a chain through name_value from the head TP_ifdef, each name
 * linking to the next inner one and the innermost holding 0; conditional_word changes the chain,
 * and set_route walks it to close and reopen the parts around a change of destination.
 */
#include "progen/conditional_parts.h"

#include "progen/analysis.h"
#include "progen/directives.h"
#include "progen/output_keywords.h"
#include "progen/output_line.h"
#include "progen/program_generator.h"

namespace zuv::progen {

namespace {

bool any_open(const ProgramGenerator& g) {
  return g.lists.ifdef_top != kWordTpIfdef;
}

// The name before p on the chain.
int predecessor(ProgramGenerator& g, int p) {
  int q = kWordTpIfdef;
  // Walks from the head until a name links to p; reaching 0 means p is not on the chain.
  while (g.names.name_value[q] != p) {
    q = g.names.name_value[q];
    if (q == 0) g.front_end.cannot_happen("ifdef");
  }
  return q;
}

}  // namespace

void conditional_word(ProgramGenerator& g, int word) {
  NameTable& names = g.names;
  NameLists& lists = g.lists;
  if (word == kWordTpIfdef) {
    if (!expect_identifier(g)) return;
    const int x = g.stack.current_value;
    // A name already open, on the uses list or naming anything else cannot name a part.
    if (name_state(names, x) == kStateSeen) {
      // With the chain TP_ifdef→A, opening B links A→B, B→0 and makes B the innermost.
      names.name_value[lists.ifdef_top] = static_cast<uint16_t>(x);
      names.name_value[x] = 0;
      lists.ifdef_top = x;
      name_state(names, x) = kStateThenPart;
    } else {
      g.report("! Illegal TP_ifdef name");
    }
    write_ifdef(g, x);
    return;
  }
  if (!any_open(g)) {
    g.report("! Spurious TP_else/endif");
    return;
  }
  const int top = lists.ifdef_top;
  if (word == kWordTpEndif) {
    // Unlinking the innermost: its predecessor now ends the chain, and the name goes back to Seen,
    // free to name a part again.
    const int before = predecessor(g, top);
    names.name_value[before] = 0;
    lists.ifdef_top = before;
    name_state(names, top) = kStateSeen;
    write_endif(g);
    return;
  }
  if (name_state(names, top) == kStateElsePart) g.report("! Duplicate TP_else");
  write_else(g);
  name_state(names, top) = kStateElsePart;
}

void close_conditionals(ProgramGenerator& g) {
  for (int p = g.names.name_value[kWordTpIfdef]; p != 0; p = g.names.name_value[p]) {
    write_endif(g);
  }
}

void reopen_conditionals(ProgramGenerator& g) {
  for (int p = g.names.name_value[kWordTpIfdef]; p != 0; p = g.names.name_value[p]) {
    write_ifdef(g, p);
    if (name_state(g.names, p) == kStateElsePart) write_else(g);
  }
}

void set_route(ProgramGenerator& g, bool main, bool interface) {
  OutputFiles& f = g.files;
  // Nothing is written while the destination stays and no lines go to the temporary file;
  // otherwise the parts are closed and the buffers flushed in the old files before the new route
  // opens them again.
  if (main == f.to_main && interface == f.to_interface && !f.to_auto) return;
  close_conditionals(g);
  flush_all(g);
  f.to_main = main;
  f.to_interface = interface;
  f.to_auto = false;
  reopen_conditionals(g);
}

}  // namespace zuv::progen
