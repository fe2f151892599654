// The top of ZUVBUILD: the banner, the mode line and the files, phase one, the analysis pass
// and the writing pass, and the end of the run.
#pragma once

#include <string>
#include <vector>

#include "frontend/program_run.h"

namespace zuv::progen {

class ProgramGenerator;

extern const ProgramFrame kBuildFrame;
// The lines "--help" prints after the usage line.
std::string build_help_summary();

// A run up to and including "Done.": the statistics and the judgement are left to end_of_run.
void generate_program(ProgramGenerator& g);

// zuvbuild --trace MAP: copies compiler messages from standard input to standard output, each
// "FILE(LINE,COL) TEXT" about a file that the map names turned into "SOURCE:LINE: (module M)
// TEXT", the place where the module whose code stands there starts. Other lines are copied as
// they are. Returns 0, or 2 when the map file cannot be read (the lines are then copied as they
// are, after one line on standard error).
int trace_messages(Console& console, const std::string& map_file);

// The driver as run_program calls it: the whole run; returns the exit code.
int run_program_generator(Terminal& terminal, SearchUnit& search,
                          const std::vector<std::string>& params);

}  // namespace zuv::progen
