// Phase one of ZUVBUILD: the reading of one module, its definitions ("@d", with "@f" skipped)
// and its Pascal part ("@p", or a section name followed by "="), into the name tables and
// token memory.
#pragma once

namespace zuv::progen {

class ProgramGenerator;

// Enters the macro whose name is the current lexeme with the given kind and reads its text.
void enter_macro(ProgramGenerator& g, int kind);

// Reads one module; called once the module's start has been read.
void read_module(ProgramGenerator& g);

// Phase one: skips the limbo, then reads module after module until the input has ended. The
// input must have been started.
void run_phase_one(ProgramGenerator& g);

}  // namespace zuv::progen
