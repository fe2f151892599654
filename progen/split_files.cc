/*
 * Switches the output between the main file and a TP_split include file. Any open split is flushed
 * and closed first, so a new TP_split writes its include directive into the file the text returns
 * to, then opens X.pas. Open conditional parts are closed before the switch and reopened
 * afterwards in whichever file the text then goes to.
 */
#include "progen/split_files.h"

#include "progen/analysis.h"
#include "progen/conditional_parts.h"
#include "progen/directives.h"
#include "progen/output_keywords.h"
#include "progen/output_line.h"
#include "progen/program_generator.h"

namespace zuv::progen {

namespace {

// "  Split to X" while a split file is open, else "  Split ended".
void print_split(ProgramGenerator& g, int p) {
  Terminal& terminal = g.terminal;
  terminal.start_line();
  terminal.print("  Split ");
  if (g.files.split_open()) {
    terminal.print("to ");
    print_name(g, p);
  } else {
    terminal.print("ended");
  }
}

}  // namespace

bool split_or_join(ProgramGenerator& g, int word) {
  OutputFiles& f = g.files;
  if (g.turbo.body_started) {
    g.report("! Illegal TP_split/join");
    return true;
  }
  set_route(g, true, false);
  close_conditionals(g);
  if (f.split_open()) {
    flush_all(g);
    f.split_file.close();
  } else if (word == kWordTpJoin) {
    g.report("! Spurious TP_join");
  }
  int x = 0;
  if (word == kWordTpSplit) {
    if (!expect_identifier(g)) {
      // The parts closed above go on in the file the text stays in.
      reopen_conditionals(g);
      return true;
    }
    x = g.stack.current_value;
    // The split was closed above, so the include lands in the file before the split.
    write_include(g, x, "pas");
    open_named_output(g, f.split_file, f.split_name, x, ".pas");
  }
  print_split(g, x);
  reopen_conditionals(g);
  // Other words only end the split; false lets the caller go on to handle them.
  return word == kWordTpSplit || word == kWordTpJoin;
}

void finish_split(ProgramGenerator& g) {
  OutputFiles& f = g.files;
  if (!f.split_open()) return;
  flush_all(g);
  f.split_file.close();
  print_split(g, 0);
}

}  // namespace zuv::progen
