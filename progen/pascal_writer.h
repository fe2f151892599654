// The writing pass: the expanded program, token by token, becomes Pascal text. Numbers are
// gathered from their digit tokens and folded, strings and verbatim strings are copied whole,
// output comments and module marks get braces, and the rest goes out as operators, words and
// punctuation.
#pragma once

namespace zuv::progen {

class ProgramGenerator;

// Writes the whole program from the output stack as start_output has set it up.
void write_program(ProgramGenerator& g);

}  // namespace zuv::progen
