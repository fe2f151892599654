// The top of ZUVPRESS: the banner, the tables, the mode line and the TeX file, the three
// phases, and the end of the run.
#pragma once

#include <string>
#include <vector>

#include "frontend/program_run.h"

namespace zuv::docgen {

class DocumentGenerator;

extern const ProgramFrame kPressFrame;
// The lines "--help" prints after the usage line.
std::string press_help_summary();

// A run from the mode line up to and including "Done."; the banner has been printed. The
// statistics and the judgement are left to end_of_run.
void generate_document(DocumentGenerator& g);

// The driver as run_program calls it: the whole run; returns the exit code.
int run_document_generator(Terminal& terminal, SearchUnit& search,
                           const std::vector<std::string>& params);

}  // namespace zuv::docgen
