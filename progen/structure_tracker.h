// The structure tracker follows every token of the expanded program and records where the
// Pascal text stands: before the heading, in a routine heading, in declarations, in a body,
// after the final "end". The analysis pass reads it to tell routine headings from calls, and
// the Turbo Pascal output reads it to place headings, uses lists and bodies.
#pragma once

#include <cstdint>

#include "progen/output_keywords.h"
#include "progen/token_codes.h"

namespace zuv::progen {

class ProgramGenerator;

// Values of structure_state.
inline constexpr int kStructBeforeHeading = 0;
// 1 .. 4: "function", "procedure", "constructor", "destructor" just read at the outer level;
// 5 .. 8: that routine's name just read.
inline constexpr int kStructRoutineKeyword = 1;
inline constexpr int kStructRoutineName = 5;
inline constexpr int kStructRoutineHeading = 9;   // up to the heading's ";"
inline constexpr int kStructAfterHeading = 10;    // a directive or the body follows
inline constexpr int kStructProgramHeading = 11;  // up to the program or unit heading's ";"
inline constexpr int kStructHeadingEnded = 12;    // that ";" has just been read
inline constexpr int kStructForward = 13;         // 13 .. 17: a directive just read
inline constexpr int kStructExternal = 14;
inline constexpr int kStructNear = 15;
inline constexpr int kStructFar = 16;
inline constexpr int kStructInline = 17;
inline constexpr int kStructDeclarations = 18;
inline constexpr int kStructInterface = 19;
inline constexpr int kStructObject = 20;     // inside an "object" type
inline constexpr int kStructMainBegin = 21;  // the main body's "begin" or "asm"
inline constexpr int kStructStatements = 22;
inline constexpr int kStructRoutineEnded = 23;      // after an outer routine's "end"
inline constexpr int kStructRoutineEndedSemi = 24;  // its ";" has just been read
inline constexpr int kStructFinalEnd = 25;          // waiting for the final "."
inline constexpr int kStructComplete = 26;
inline constexpr int kStructOutputEnded = 27;

struct StructureTracker {
  int structure_state = kStructBeforeHeading;
  // The program text itself begins with "unit".
  bool explicit_unit = false;
  // 1 at the outer level of the program or unit, one more inside each routine body.
  int routine_level = 0;
  // Parentheses in headings, or "begin"/"case"/"record"/"object" ... "end" nesting; a unit's
  // initialisation part counts as one open block until the unit ends.
  int nesting = 0;
};

// The start of a pass: before the heading, no explicit unit.
void reset_tracker(StructureTracker& tracker);

// Follows token t with value v (a name for tk_identifier). False when the token is rejected:
// it is then dropped from the output.
bool track_output_token(ProgramGenerator& g, int t, int32_t v);

// True in the states where only words count (declarations and statements): a character or a
// value changes nothing there.
inline bool tracker_passes_characters(const StructureTracker& tracker) {
  constexpr uint32_t kWordsOnly = (1u << kStructDeclarations) | (1u << kStructInterface) |
                                  (1u << kStructObject) | (1u << kStructStatements);
  return ((kWordsOnly >> tracker.structure_state) & 1u) != 0;
}

// True when token t with value v changes nothing: in declarations and statements only the
// keywords of the table count. The tracker is then not asked (it would accept the token as it
// is).
inline bool passes_tracker(const StructureTracker& tracker, int t, int32_t v) {
  return t != 0 && (t != tk_identifier || v > kWordEnd) && tracker_passes_characters(tracker);
}

}  // namespace zuv::progen
