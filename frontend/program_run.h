// The frame around a program's driver: the conveniences of the command line, the start of the
// file search unit, and the translation of every way a run can end into its exit code.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/environment.h"
#include "search/search_unit.h"
#include "terminal/terminal.h"

namespace zuv {

struct ProgramFrame {
  std::string banner;   // "This is ZUVMERGE, Version 3.1/Kal-VN 2.2"
  std::string usage;    // "Usage:  ZUVMERGE [@{u|m|i} <pch> [<out>]]"
  bool with_temp;       // the program makes temporary files
  std::string summary;  // what --help prints after the usage line, each line ended
};

// Runs the driver, which returns the run's exit code. A ProgramHalt gives its own code; a
// failed write prints one line on standard error and gives 3.
using ProgramDriver =
    std::function<int(Terminal&, SearchUnit&, const std::vector<std::string>& params)>;

int run_program(const ProgramFrame& frame, Console& console, const Environment& environment,
                const std::string& program_path, const std::vector<std::string>& params,
                const ProgramDriver& driver);

// The entry of a real program: the process's console, environment and own path.
int run_program_main(const ProgramFrame& frame, int argc, char** argv, const ProgramDriver& driver);

}  // namespace zuv
