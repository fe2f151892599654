// The points at which the writer hands over to the Turbo Pascal output: identifiers that may
// be control words or routine headings, and the end of the program heading, after which a
// collected uses list would be written. The steps behind these points take nothing yet: every
// identifier is written as it stands and every "uses" clause stays where the program has it.
#pragma once

namespace zuv::progen {

class ProgramGenerator;

// Identifier p, offered before it is written: every name below "begin" (the control words and
// the structure keywords), and every identifier read at the main body's "begin". True when it
// was consumed.
bool offer_to_turbo_pascal(ProgramGenerator& g, int p);

// The ";" that ends the program or unit heading has just been written.
void program_heading_ended(ProgramGenerator& g);

}  // namespace zuv::progen
