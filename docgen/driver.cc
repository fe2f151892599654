#include "docgen/driver.h"

#include <memory>

#include "docgen/document_generator.h"
#include "docgen/phase_three.h"
#include "docgen/tex_output.h"
#include "docgen/typeset_pass.h"
#include "docgen/xref_pass.h"

namespace zuv::docgen {

const ProgramFrame kPressFrame{"This is ZUVPRESS, Version 4.4/p3.1/Kal-VN 2.2",
                               "Usage:  ZUVPRESS [@w <pch> [<out>]]", false, press_help_summary(),
                               nullptr};

void generate_document(DocumentGenerator& g) {
  FrontEnd& fe = g.front_end;
  // The messages raised while the patch and its files are opened are printed once, when
  // phase two opens them again.
  g.in_phase_one = true;
  fe.start_input();
  open_tex_file(g);
  xref_pass(g);
  typeset_pass(g);
  g.in_phase_three = true;
  g.terminal.start_line();
  g.terminal.print("Writing the index...");
  write_phase_three(g);
  // "Done." is said only of output that went out: a failed write stops the run before it.
  g.flush_output_files();
  g.terminal.print("Done.");
}

int run_document_generator(Terminal& terminal, SearchUnit& search,
                           const std::vector<std::string>& params) {
  terminal.print(kPressFrame.banner);
  terminal.end_line();
  auto g = std::make_unique<DocumentGenerator>(terminal, search, params);
  generate_document(*g);
  g->front_end.end_of_run();
  return g->front_end.run_status;
}

}  // namespace zuv::docgen
