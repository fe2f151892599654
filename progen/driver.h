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
extern const char kBuildSummary[];

// A run up to and including "Done.": the statistics and the judgement are left to end_of_run.
void generate_program(ProgramGenerator& g);

// The driver as run_program calls it: the whole run; returns the exit code.
int run_program_generator(Terminal& terminal, SearchUnit& search,
                          const std::vector<std::string>& params);

}  // namespace zuv::progen
