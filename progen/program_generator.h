// ZUVBUILD's state for one run: the front end it reads through, the name tables, the string
// pool file, token memory and the scanner of phase one; the output stack, the structure
// tracker, the output line, the output files and the state of the Turbo Pascal output of the
// passes after it. One ProgramGenerator
// is made per run; every pass works on its tables, so a test can run a pass on fresh state
// in-process. It is also the front end's hooks object: it suppresses located messages during
// its quiet pass and prints its own kind of location outside phase one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "frontend/front_end.h"
#include "progen/analysis.h"
#include "progen/name_table.h"
#include "progen/output_files.h"
#include "progen/output_line.h"
#include "progen/output_stack.h"
#include "progen/scanner.h"
#include "progen/source_map.h"
#include "progen/string_pool_file.h"
#include "progen/structure_tracker.h"
#include "progen/token_memory.h"
#include "progen/turbo_pascal.h"

namespace zuv::progen {

class ProgramGenerator : public FrontEndHooks {
 public:
  // Sets up the start state of a run: the front end initialised, empty tables, and the output
  // keywords entered as names 1 .. 32.
  ProgramGenerator(Terminal& terminal, SearchUnit& search, std::vector<std::string> params);
  // Removes the temporary file if a stopped run left it.
  ~ProgramGenerator() override;
  ProgramGenerator(const ProgramGenerator&) = delete;
  ProgramGenerator& operator=(const ProgramGenerator&) = delete;

  // An error with the location, unless the quiet pass is running.
  void report(std::string_view message) { front_end.report_suppressible(message); }

  // The end of the current line: the position of the blank that follows it.
  int line_end() const { return front_end.input_stack[front_end.current_level].line_end; }
  // Takes the next line when scanning has passed the end of the current one. False when the
  // input has ended.
  bool line_ready() {
    if (front_end.scan_pos <= line_end()) return true;
    return next_line();
  }
  // The rest of line_ready: the next line, unless the input has ended.
  bool next_line();

  // The number of the output line being written. It is kept in the line-number field of the
  // current input level, so that every message printed while writing shows it as location.
  int32_t& output_line_count() {
    return front_end.input_stack[front_end.current_level].line_number;
  }

  // Hooks of the front end.
  bool located_messages_suppressed() override { return quiet_mode; }
  bool print_own_location() override;
  bool own_source_place(std::string& file, int32_t& line) override;
  void flush_output_files() override;
  void statistics_preamble() override;
  void own_statistics() override;
  void close_output_files() override;

  Terminal& terminal;
  SearchUnit& search;
  FrontEnd front_end;
  NameTable names;
  PoolFile pool;
  TokenMemory tokens;
  ScannerState scanner;
  OutputStack stack;
  StructureTracker tracker;
  NameLists lists;
  OutputLine output;
  OutputFiles files;
  TurboPascalState turbo;
  SourceMap source_map;
  // Set while phase one reads the input: errors then show the input location.
  bool phase_one_running = false;
  // Set during the analysis pass: located messages are neither printed nor counted.
  bool quiet_mode = false;
};

}  // namespace zuv::progen
