// The analysis pass ("Scanning the output"): the whole program is expanded once without being
// written, and every routine name gets a state that tells where it is declared, defined and
// used. The Turbo Pascal output reads these states when it cuts a program into units; for a
// plain program the pass also checks that the text is a complete program and that every
// "forward" routine is defined.
#pragma once

#include <cstdint>

#include "progen/name_table.h"

namespace zuv::progen {

class ProgramGenerator;

// Values of name_state, the name_link word of every name after phase one.
inline constexpr int kStateUnseen = 0;           // not yet met as a plain identifier in the output
inline constexpr int kStateSeen = 1;             // met; free for a unit, uses or conditional name
inline constexpr int kStateUsesList = 2;         // on the uses list
inline constexpr int kStateIfdefHead = 3;        // "TP_ifdef", head of the conditional chain
inline constexpr int kStateThenPart = 4;         // an open conditional name before its else part
inline constexpr int kStateElsePart = 5;         // an open conditional name in its else part
inline constexpr int kStatePlainRoutine = 6;     // a routine that needs nothing special
inline constexpr int kStateDefined = 7;          // an outer routine with its body in this part
inline constexpr int kStateExternal = 8;         // an outer routine declared "External"
inline constexpr int kStateInline = 11;          // an outer routine declared "Inline"
inline constexpr int kStateForward = 12;         // declared "forward", body not yet met
inline constexpr int kStateForwardDefined = 13;  // "forward", body met in the same part
inline constexpr int kStateUsedLater = 14;       // 14 .. 20: states 7 .. 13 used after their part
inline constexpr int kStateForwardOpen = 16;     // "forward", its part ended before the body
inline constexpr int kStateNotUsedLater = 21;    // 21 .. 27: states 7 .. 13 from an ended part

// The state word of name p.
inline uint16_t& name_state(NameTable& names, int p) {
  return names.name_link[p];
}

// The two lists that run through name_value: the units to be used, from the head "uses", and
// the open conditional parts, from the head "TP_ifdef".
struct NameLists {
  int used_units_tail = 0;
  int ifdef_top = 0;
};

// The next token must be an identifier (current_value names it); otherwise "! Missing
// identifier" is reported and the token is lost.
bool expect_identifier(ProgramGenerator& g);

// The analysis pass over the output stack as start_output has set it up.
void analyse_output(ProgramGenerator& g);

}  // namespace zuv::progen
