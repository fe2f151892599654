// The Turbo Pascal output: the control words TP_ifdef, TP_else, TP_endif (conditional parts),
// TP_split, TP_join (include files), TP_unit, TP_body, TP_main (units), TP_auto, TP_imp,
// TP_int (routing inside a unit), the "uses" clauses gathered into one list, and the rewriting
// of routine headings by the states the analysis pass gave their names. The writer hands every
// identifier that is not simply written to offer_to_turbo_pascal, which writes it, consumes it,
// or rewrites it.
#pragma once

#include "progen/output_keywords.h"
#include "progen/structure_tracker.h"

namespace zuv::progen {

class ProgramGenerator;

// What the control words have set up for the text being written.
struct TurboPascalState {
  // The "begin" of the open unit's initialisation part, or of the main body, has been written.
  bool body_started = false;
  // Declarations are routed by where they stand: routine bodies to the implementation,
  // declarations at the outer level to the interface; in the main program, a "{$F-}" is due
  // after the heading of a routine called through a pointer.
  bool auto_mode = false;
  // A routine whose call through its pointer variable is still to be written; 0 if none.
  int stub_name = 0;
};

// True when identifier p is simply written: it is no control word or keyword, it does not
// stand at the main body's "begin", and no routing by declarations is going on.
inline bool written_as_it_stands(const TurboPascalState& turbo, const StructureTracker& tracker,
                                 int p) {
  return p > kWordVar && tracker.structure_state != kStructMainBegin &&
         (turbo.body_started || !turbo.auto_mode);
}

// Identifier p, delivered to the writer: written, consumed, or rewritten. True when a token
// after it has been read and is left in t for the writer to act on.
bool offer_to_turbo_pascal(ProgramGenerator& g, int p, int& t);

// The ";" that ends the program or unit heading has just been written: the uses list gathered
// so far follows it, and the list starts again empty.
void program_heading_ended(ProgramGenerator& g);

// The output has ended: the open conditional parts are closed, and an open split, unit or
// temporary file is finished, so that every written file is complete.
void finish_turbo_pascal_output(ProgramGenerator& g);

}  // namespace zuv::progen
