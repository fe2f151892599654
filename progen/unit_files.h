// Units: TP_unit X starts unit X, written as X.pas ("unit X;", "{$I X.tpi}", "implementation",
// the private parts, the initialisation part and "end.") and X.tpi ("interface", the uses list
// of the moment, the parts routed to the interface). TP_body starts the initialisation part;
// TP_main, or the next TP_unit, ends the unit. The frame lines a unit gets stand outside every
// conditional part: the open parts are closed before "end." and reopened only after the frame
// of the next file, so that each file holds complete parts of its own.
#pragma once

namespace zuv::progen {

class ProgramGenerator;

// The end of the open unit's declarations, at TP_unit, TP_body or TP_main, and the start of
// the main body (main_begin): the interface file is closed, the initialisation part or main
// body begins when word asks for it, and the assignments gathered in the temporary file follow
// its "begin". True when the word has been consumed.
bool end_unit_declarations(ProgramGenerator& g, int word, bool main_begin);

// TP_unit, TP_body or TP_main, after the end of the declarations: the open unit ends with
// "end."; then TP_main returns to the main file, and the other two start the unit named next.
void switch_unit(ProgramGenerator& g, int word);

// The output has ended inside a unit: its declarations end as at TP_main, and "end." closes it
// unless the program text has ended inside it with an "end." of its own.
void finish_unit(ProgramGenerator& g);

}  // namespace zuv::progen
