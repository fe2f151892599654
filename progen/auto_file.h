// The temporary file of a run: the assignments "a_X:=@X;" of pointer variables are gathered in
// it while declarations are written, and copied after the "begin" of the next body. It is
// made through the file search unit's temporary-file service and never outlives the run.
#pragma once

namespace zuv::progen {

class ProgramGenerator;

// Creates the temporary file unless it is open; a file that cannot be created stops the run.
void create_auto_file(ProgramGenerator& g);

// Copies every line of the temporary file, as it stands, to the end of the open unit's
// implementation file, or of the main file when no unit is open; then removes it.
void copy_auto_file(ProgramGenerator& g);

// Closes and removes the temporary file if it exists. Never fails: it also runs while a
// stopped run unwinds.
void remove_auto_file(ProgramGenerator& g);

}  // namespace zuv::progen
