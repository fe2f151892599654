// Items of the Turbo Pascal output that are not in the program text: names written exactly as
// they stand, and compiler directives, each a piece that may begin a line.
#pragma once

#include <string_view>

namespace zuv::progen {

class ProgramGenerator;

// The characters of name p exactly, underscores included, as a word.
void write_raw_name(ProgramGenerator& g, int p);

// "{$I X.ext}" on a line of its own, X the base name of the file that name p gives.
void write_include(ProgramGenerator& g, int p, std::string_view extension);

// "{$ifdef X}", "{$else}", "{$endif}".
void write_ifdef(ProgramGenerator& g, int p);
void write_else(ProgramGenerator& g);
void write_endif(ProgramGenerator& g);

// "{$F+}" before a routine that is called through a pointer, "{$F-}" after its heading.
void write_far_switch(ProgramGenerator& g, bool on);

}  // namespace zuv::progen
