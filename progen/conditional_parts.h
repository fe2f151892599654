// The conditional parts of the output: TP_ifdef X, TP_else and TP_endif become "{$ifdef X}",
// "{$else}" and "{$endif}". The open parts form a chain through name_value from the head
// "TP_ifdef" to ifdef_top, the innermost. The chain lives across files: whenever the
// destination of the lines changes, the open parts are closed in the files left and reopened
// in the files entered, so that every file holds complete conditional parts of its own.
#pragma once

namespace zuv::progen {

class ProgramGenerator;

// Acts on TP_ifdef, TP_else or TP_endif (word is its number).
void conditional_word(ProgramGenerator& g, int word);

// "{$endif}" for each open part; the chain stays as it is.
void close_conditionals(ProgramGenerator& g);

// For each open part from the outermost inwards "{$ifdef X}", and "{$else}" after it when the
// part is in its else part.
void reopen_conditionals(ProgramGenerator& g);

// Routes lines to the implementation or main file (main) and to the interface file
// (interface), and out of the temporary file. A change of destination closes the open parts
// before it and reopens them after it.
void set_route(ProgramGenerator& g, bool main, bool interface);

}  // namespace zuv::progen
