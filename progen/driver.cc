#include "progen/driver.h"

#include <memory>
#include <string>

#include "progen/analysis.h"
#include "progen/module_reader.h"
#include "progen/output_files.h"
#include "progen/output_line.h"
#include "progen/output_stack.h"
#include "progen/pascal_writer.h"
#include "progen/program_generator.h"
#include "progen/source_map.h"
#include "progen/string_pool_file.h"
#include "progen/turbo_pascal.h"

namespace zuv::progen {

const ProgramFrame kBuildFrame{"This is ZUVBUILD-TP, Version 4.4/p3.1/Kal-VN 2.2",
                               "Usage:  ZUVBUILD [@t <pch> [<out>]]", true, build_help_summary(),
                               trace_messages};

void generate_program(ProgramGenerator& g) {
  FrontEnd& fe = g.front_end;
  Terminal& terminal = g.terminal;
  terminal.print(kBuildFrame.banner);
  terminal.end_line();

  // From the mode line on, errors show the input location.
  g.phase_one_running = true;
  fe.start_input();
  open_main_file(g);
  assign_pool_file(g);
  run_phase_one(g);

  if (g.tokens.text_chain[0] == 0) {
    fe.warn("! No output was specified.");
    return;
  }

  terminal.start_line();
  terminal.print("Scanning the output");
  start_output(g);
  analyse_output(g);

  terminal.start_line();
  terminal.print("Writing the output file(s)");
  start_output(g);
  start_output_line(g);
  write_program(g);
  // The last line, whatever its length and wherever its last ";" stands.
  OutputLine& o = g.output;
  o.break_at = o.out_len;
  o.semi_at = 0;
  flush_line(g);
  finish_turbo_pascal_output(g);
  if (o.brace_depth != 0 && !g.quiet_mode) {
    fe.report_error("! Program ended at brace level " + std::to_string(o.brace_depth));
  }
  write_map_file(g);
  // "Done." is said only of output that went out: a failed write stops the run before it.
  g.flush_output_files();
  terminal.start_line();
  terminal.print("Done.");
}

int run_program_generator(Terminal& terminal, SearchUnit& search,
                          const std::vector<std::string>& params) {
  auto g = std::make_unique<ProgramGenerator>(terminal, search, params);
  generate_program(*g);
  g->front_end.end_of_run();
  return g->front_end.run_status;
}

}  // namespace zuv::progen
