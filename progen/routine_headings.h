// Identifiers that no control word has taken, above all the headings of routines. Inside a
// unit a routine's heading goes to the implementation only when no later part calls it, to the
// interface as well when one does, and to the interface alone when its body comes later; a
// routine declared "forward" in a unit and defined after it is called through a pointer
// variable "a_X" that the defining part fills in. Elsewhere in a unit's declarations the
// routing follows where the text stands: routine bodies to the implementation, declarations
// at the outer level to the interface.
#pragma once

namespace zuv::progen {

class ProgramGenerator;

// Writes identifier p, routing the lines first where it must. True when a token after it has
// been read and is left in t.
bool write_routine_or_identifier(ProgramGenerator& g, int p, int& t);

}  // namespace zuv::progen
