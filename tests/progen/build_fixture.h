// Runs all of ZUVBUILD in-process on a source written to a fresh directory: the driver up to
// "Done." and the end of the run, with a captured terminal. Helpers show the written Pascal
// text and the expansion of the output stack.
#pragma once

#include <string>
#include <vector>

#include "phase_one_fixture.h"
#include "progen/driver.h"
#include "progen/output_stack.h"

namespace zuv::progen::testing {

class BuildRun : public PhaseOneRun {
 public:
  using PhaseOneRun::PhaseOneRun;

  // The whole run; returns its exit code.
  int build() {
    try {
      generate_program(*gen);
      gen->front_end.end_of_run();
    } catch (const ProgramHalt& halt) {
      return halt.exit_code;
    }
    return gen->front_end.run_status;
  }

  // The lines of the written Pascal file.
  std::vector<std::string> pas() const { return dir.lines("prog.pas"); }

  // The written Pascal text as one string, lines joined by "\n".
  std::string pas_text() const {
    std::string text;
    for (const std::string& line : pas()) text += (text.empty() ? "" : "\n") + line;
    return text;
  }

  // What the terminal shows between "Writing the output file(s)" and "Done.".
  std::string writing_messages() const {
    const std::string& out = output();
    const std::string from = "Writing the output file(s)";
    const size_t start = out.find(from);
    if (start == std::string::npos) return "";
    const size_t end = out.find("\nDone.", start);
    return out.substr(start + from.size(), end - start - from.size());
  }
};

// Phase one, then the output stack read to its end: every token shown as the writer would see
// it, separated by blanks. Identifiers by their characters, numbers as #value, module marks as
// {n} and {-n}, the other tokens as characters.
inline std::string expansion(PhaseOneRun& run, bool quiet = false) {
  ProgramGenerator& g = *run.gen;
  std::string out;
  start_output(g);
  g.quiet_mode = quiet;
  for (;;) {
    const int t = next_output_token(g);
    if (t == 0) break;
    std::string item;
    if (t == tk_identifier) {
      item = run.name_text(g.stack.current_value);
    } else if (t == tk_number) {
      item = "#" + std::to_string(g.stack.current_value);
    } else if (t == tk_module_number) {
      item = "{" + std::to_string(g.stack.current_value) + "}";
    } else {
      item = std::string(1, static_cast<char>(t));
    }
    out += (out.empty() ? "" : " ") + item;
  }
  return out;
}

}  // namespace zuv::progen::testing
