// Runs ZUVPRESS's phase one in-process: the source and any further files are written to a
// fresh directory, the patch prog.pch names the source, and a DocumentGenerator reads it with
// a captured terminal. Helpers show the tables in readable form.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "docgen/document_generator.h"
#include "docgen/xref_pass.h"
#include "platform/console.h"
#include "platform/environment.h"
#include "platform/halt.h"
#include "search/search_unit.h"
#include "support/hermetic_environment.h"
#include "support/temp_dir.h"
#include "terminal/terminal.h"

namespace zuv::docgen::testing {

// The progress mark of the input of a run over prog.pch naming only prog.zuv.
inline constexpr std::string_view kProgress = "(p.1 prog.pch=prog.zuv:";

class PressRun {
 public:
  // files: further files of the directory by name; prog.pch is "@w prog" unless given there.
  explicit PressRun(const std::string& source, const std::map<std::string, std::string>& files = {})
      : environment(zuv::testing::hermetic_environment(dir.path())), search(terminal, environment) {
    dir.write("prog.pch", "@w prog\n");
    dir.write("prog.zuv", source);
    for (const auto& [name, bytes] : files) dir.write(name, bytes);
    search.start(dir.path() + "bin/zuvpress", false);
    // The output path is the directory itself.
    gen = std::make_unique<DocumentGenerator>(terminal, search,
                                              std::vector<std::string>{"@w", "prog", dir.path()});
  }

  // Runs a step that may halt the run. Returns the exit code of a halt, -1 otherwise.
  template <typename Step>
  int halt_code_of(Step step) {
    try {
      step();
    } catch (const ProgramHalt& halt) {
      return halt.exit_code;
    }
    return -1;
  }

  // Starts the input and runs phase one.
  int run() {
    return halt_code_of([this] {
      gen->front_end.start_input();
      xref_pass(*gen);
    });
  }
  // Starts the input only, for tests that drive the readers themselves.
  void start() { gen->front_end.start_input(); }

  const std::string& output() const { return console.output(); }
  // The terminal output after the progress mark of the input (and its line end, if any).
  std::string messages() const {
    std::string out = output();
    const size_t at = out.find(kProgress);
    if (at != std::string::npos) out.erase(0, at + kProgress.size());
    return out;
  }
  int status() const { return gen->front_end.run_status; }

  // The characters of name p.
  std::string name_text(int p) const {
    std::string text;
    for (uint8_t c : gen->names.characters(p)) text += static_cast<char>(c);
    return text;
  }
  // The number of the first name with these characters and this kind (any kind when kind is
  // -1), 0 when there is none.
  int name(std::string_view chars, int kind = -1) const {
    for (int p = 1; p < gen->names.name_count; ++p) {
      if (name_text(p) == chars && (kind < 0 || gen->names.name_kind[p] == kind)) return p;
    }
    return 0;
  }
  // The section name with these characters.
  int section(std::string_view chars) const {
    for (int p = 1; p < gen->names.name_count; ++p) {
      if (name_text(p) == chars && !on_hash_chain(p)) return p;
    }
    return 0;
  }
  bool on_hash_chain(int p) const {
    for (int q : gen->names.hash_heads) {
      for (; q != 0; q = gen->names.name_link[q]) {
        if (q == p) return true;
      }
    }
    return false;
  }
  // The module fields of name p's cross-reference list, head first.
  std::vector<int> xrefs(int p) const {
    std::vector<int> fields;
    for (int e = gen->names.name_xref[p]; e != 0 && fields.size() <= kMaxXrefs;
         e = gen->xrefs.xref_next[e]) {
      fields.push_back(gen->xrefs.xref_module[e]);
    }
    return fields;
  }
  // The changed-module flags of modules 1 .. current_module.
  std::vector<int> changed() const {
    std::vector<int> flags;
    for (int m = 1; m <= gen->front_end.current_module; ++m) {
      flags.push_back(gen->module_changed[m]);
    }
    return flags;
  }

  zuv::testing::TempDir dir;
  CaptureConsole console;
  Terminal terminal{console};
  MapEnvironment environment;
  SearchUnit search;
  std::unique_ptr<DocumentGenerator> gen;
};

// A module number as a definition.
inline constexpr int def(int m) {
  return m + definition_offset;
}

}  // namespace zuv::docgen::testing
