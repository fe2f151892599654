// The frame around a program's driver: the conveniences of the command line, the start of the
// file search unit, and the translation of every way a run can end into its exit code.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/environment.h"
#include "search/run_options.h"
#include "search/search_unit.h"
#include "terminal/terminal.h"

namespace zuv {

// A run of a filter instead of the program: standard input to standard output, told by the
// named file; returns the exit code.
using ProgramFilter = std::function<int(Console&, const std::string& file)>;

struct ProgramFrame {
  std::string banner;   // "This is ZUVMERGE, Version 3.1/Kal-VN 2.2"
  std::string usage;    // "Usage:  ZUVMERGE [@{u|m|i} <pch> [<out>]]"
  bool with_temp;       // the program makes temporary files
  std::string summary;  // what --help prints after the usage line, each line ended
  // ZUVBUILD: "--map" writes the map of its Pascal files, and "--trace MAP" runs this filter,
  // which turns the places of compiler messages into source places. Empty for the others.
  ProgramFilter trace_filter;
};

// Takes the program's own options out of the parameters (the others keep their order, so the
// mode line and the output path are read from them as without options). "--trace MAP" sets
// trace_map. False, with error set, when an option lacks its file name or --trace is given with
// anything else.
bool take_options(const ProgramFrame& frame, std::vector<std::string>& params, RunOptions& options,
                  std::string& trace_map, std::string& error);

// Runs the driver, which returns the run's exit code. A ProgramHalt gives its own code; a
// failed write prints one line on standard error and gives 3. After a run that ends with 0..2
// the outputs that wait for the end replace their old files and the dependency file is written.
using ProgramDriver =
    std::function<int(Terminal&, SearchUnit&, const std::vector<std::string>& params)>;

int run_program(const ProgramFrame& frame, Console& console, const Environment& environment,
                const std::string& program_path, const std::vector<std::string>& params,
                const ProgramDriver& driver);

// The entry of a real program: the process's console, environment and own path.
int run_program_main(const ProgramFrame& frame, int argc, char** argv, const ProgramDriver& driver);

}  // namespace zuv
