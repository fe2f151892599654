// A run of ZUVPRESS in-process whose TeX file is open: the input is started, the file created
// with its first line "\input zuvmac" (written out unless kept open), and phase one may run
// first. The lines of the file are read back after it is closed.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "docgen/tex_output.h"
#include "press_fixture.h"

namespace zuv::docgen::testing {

class TexRun {
 public:
  explicit TexRun(const std::string& source = "", bool keep_first_line = false,
                  bool with_phase_one = false)
      : run(source) {
    run.start();
    open_tex_file(g());
    if (with_phase_one) xref_pass(g());
    if (!keep_first_line) finish_tex_line(g());
  }
  DocumentGenerator& g() { return *run.gen; }
  void put(const std::string& text) {
    for (char c : text) put_char(g(), static_cast<uint8_t>(c));
  }
  // The lines of the TeX file, after it has been closed.
  std::vector<std::string> lines() {
    g().close_output_files();
    std::istringstream in(run.dir.read("prog.tex"));
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
  }

  PressRun run;
};

inline const std::string kFirst = "\\input zuvmac";

}  // namespace zuv::docgen::testing
