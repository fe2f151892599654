#include "progen/turbo_pascal.h"

#include "progen/auto_file.h"
#include "progen/conditional_parts.h"
#include "progen/output_keywords.h"
#include "progen/output_line.h"
#include "progen/output_pieces.h"
#include "progen/program_generator.h"
#include "progen/routine_headings.h"
#include "progen/split_files.h"
#include "progen/unit_files.h"
#include "progen/uses_list.h"

namespace zuv::progen {

namespace {

// TP_auto, TP_imp, TP_int: how the declarations of the open unit are routed.
void routing_word(ProgramGenerator& g, int word) {
  if (!g.files.unit_open() || g.turbo.body_started) {
    g.report("! Illegal TP_auto/imp/int");
    return;
  }
  if (word == kWordTpImp) set_route(g, true, false);
  if (word == kWordTpInt) set_route(g, false, true);
  g.turbo.auto_mode = word == kWordTpAuto;
}

// Every open conditional part ends where the text stands now, and the chain is empty.
void end_conditionals(ProgramGenerator& g) {
  NameTable& names = g.names;
  close_conditionals(g);
  for (int p = names.name_value[kWordTpIfdef]; p != 0;) {
    const int next = names.name_value[p];
    names.name_value[p] = 0;
    name_state(names, p) = kStateSeen;
    p = next;
  }
  names.name_value[kWordTpIfdef] = 0;
  g.lists.ifdef_top = kWordTpIfdef;
}

}  // namespace

bool offer_to_turbo_pascal(ProgramGenerator& g, int p, int& t) {
  const OutputFiles& f = g.files;
  // The word read at the main body's "begin" is that "begin" (or "asm").
  const bool main_begin = g.tracker.structure_state == kStructMainBegin;
  // Most identifiers are no control word and stand where nothing is routed by them: they are
  // written as they are.
  if (written_as_it_stands(g.turbo, g.tracker, p)) {
    put_identifier(g, p);
    return false;
  }
  const bool unit_word = p >= kWordTpUnit && p <= kWordTpMain;
  if (p >= kWordTpIfdef && p <= kWordTpEndif) {
    conditional_word(g, p);
    return false;
  }
  if (p == kWordTpSplit || p == kWordTpJoin || (f.split_open() && (unit_word || main_begin))) {
    if (split_or_join(g, p)) return false;
  }
  if (p >= kWordTpAuto && p <= kWordTpInt) {
    routing_word(g, p);
    return false;
  }
  if ((unit_word && f.unit_open() && !g.turbo.body_started) || main_begin) {
    if (end_unit_declarations(g, p, main_begin)) return false;
  }
  if (unit_word) {
    switch_unit(g, p);
    return false;
  }
  if (p == kWordUses && !g.tracker.explicit_unit) {
    collect_uses(g);
    return false;
  }
  return write_routine_or_identifier(g, p, t);
}

void program_heading_ended(ProgramGenerator& g) {
  write_uses(g, true);
}

void finish_turbo_pascal_output(ProgramGenerator& g) {
  if (g.lists.ifdef_top != kWordTpIfdef) {
    end_conditionals(g);
    flush_all(g);
  }
  finish_split(g);
  finish_unit(g);
  // A main program that never reached its body leaves its assignments nowhere to go.
  remove_auto_file(g);
}

}  // namespace zuv::progen
