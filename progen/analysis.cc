#include "progen/analysis.h"

#include <string>

#include "progen/output_keywords.h"
#include "progen/output_reader.h"
#include "progen/output_stack.h"
#include "progen/program_generator.h"
#include "progen/token_codes.h"
#include "progen/uses_list.h"

namespace zuv::progen {

namespace {

// A part of the program ends ("TP_unit" or "TP_main"): its routines now belong to an earlier
// part.
void end_part(ProgramGenerator& g) {
  for (int p = 1; p < g.names.name_count; ++p) {
    uint16_t& state = name_state(g.names, p);
    if (state == kStateForward) {
      state = kStateForwardOpen;
    } else if ((state >= kStateDefined && state <= kStateInline) || state == kStateForwardDefined) {
      state += kStateNotUsedLater - kStateDefined;
    }
  }
}

// The name of a routine, just after its keyword: its heading, and what follows the heading,
// decide its state. Returns true when a token was taken that must be examined next (in t).
bool analyse_routine(ProgramGenerator& g, int w, int& t) {
  StructureTracker& s = g.tracker;
  uint16_t& state = name_state(g.names, w);
  const bool outer_function_or_procedure =
      s.routine_level == 1 &&
      (s.structure_state == kStructRoutineName || s.structure_state == kStructRoutineName + 1);
  if (!outer_function_or_procedure) {
    state = kStatePlainRoutine;
    return false;
  }
  for (;;) {
    do {
      t = next_output_token(g);
    } while (s.structure_state == kStructRoutineHeading);
    if (s.structure_state != kStructAfterHeading) {
      state = kStatePlainRoutine;
      return true;
    }
    const int level = s.routine_level;
    t = next_output_token(g);
    if (s.routine_level > level) {
      // A body follows.
      if (state == kStateSeen) {
        state = kStateDefined;
      } else if (state == kStateForward || state == kStateForwardOpen) {
        ++state;
      } else {
        state = kStatePlainRoutine;
      }
      return true;
    }
    if (s.structure_state < kStructForward || s.structure_state > kStructInline) return true;
    const int directive = s.structure_state - kStructForward + kWordForward;
    if (directive == kWordNear || state != kStateSeen) {
      state = kStatePlainRoutine;
    } else if (directive == kWordForward) {
      state = kStateForward;
    } else if (directive == kWordExternal) {
      state = kStateExternal;
    } else if (directive == kWordInline) {
      state = kStateInline;
    }
    // After "Far" the heading goes on.
    if (directive != kWordFar) return false;
  }
}

// Acts on identifier v. Returns true when a token was taken that must be examined next (in t).
bool examine_identifier(ProgramGenerator& g, int v, int& t) {
  NameTable& names = g.names;
  const StructureTracker& s = g.tracker;
  if (v == kWordUses && !s.explicit_unit) {
    collect_uses(g);
    return false;
  }
  if (v == kWordTpUnit || v == kWordTpMain) {
    end_part(g);
    if (v == kWordTpUnit && expect_identifier(g)) {
      const int unit = g.stack.current_value;
      if (name_state(names, unit) == kStateSeen) append_to_uses_list(g, unit);
    }
    return false;
  }
  if (s.structure_state >= kStructRoutineName && s.structure_state < kStructRoutineHeading) {
    return analyse_routine(g, v, t);
  }
  // A routine of an ended part is used again.
  if (name_state(names, v) >= kStateNotUsedLater) {
    name_state(names, v) -= kStateNotUsedLater - kStateUsedLater;
  }
  return false;
}

std::string name_text(const ProgramGenerator& g, int p) {
  std::string text;
  for (uint8_t c : g.names.characters(p)) text += static_cast<char>(char_out_map[c]);
  return text;
}

}  // namespace

bool expect_identifier(ProgramGenerator& g) {
  if (next_output_token(g) == tk_identifier) return true;
  g.report("! Missing identifier");
  return false;
}

void analyse_output(ProgramGenerator& g) {
  NameTable& names = g.names;
  g.quiet_mode = true;
  for (int p = 1; p < names.name_count; ++p) name_state(names, p) = kStateUnseen;
  name_state(names, kWordUses) = kStateUsesList;
  names.name_value[kWordUses] = 0;
  g.lists.used_units_tail = kWordUses;
  name_state(names, kWordTpIfdef) = kStateIfdefHead;
  g.lists.ifdef_top = kWordTpIfdef;

  int t = 0;
  bool have_token = false;
  for (;;) {
    if (!have_token) {
      if (g.stack.stack_depth == 0) break;
      skip_passing_tokens(g);
      t = read_output_token(g);
    }
    have_token = t == tk_identifier && examine_identifier(g, g.stack.current_value, t);
  }

  // The routines of ended parts that were never used again, and the "forward" routines that
  // never got a body.
  for (int p = 1; p < names.name_count; ++p) {
    uint16_t& state = name_state(names, p);
    if (state >= kStateNotUsedLater) state -= kStateNotUsedLater - kStateDefined;
    if (state == kStateForward || state == kStateForwardOpen) {
      state = kStatePlainRoutine;
      g.front_end.warn("! forward function/procedure " + name_text(g, p) + " not defined.");
    }
  }
  if (g.tracker.structure_state != kStructComplete) {
    g.front_end.warn("! Unable to analyze Pascal program");
  }
  g.quiet_mode = false;
}

}  // namespace zuv::progen
