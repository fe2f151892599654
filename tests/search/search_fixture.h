// A scratch installation for the search unit. Below a fresh directory ROOT:
//   ROOT/bin/<program>   the program's own file (only its path is used),
//   ROOT/                so the installation directory, where "texmf.cnf" is looked for,
//   ROOT/share/texmf/    the "TeXMF" default, so "~zuv\" is ROOT/share/texmf/zuv/,
//   ROOT/work/           the current directory,
//   ROOT/tmp/            TMPDIR.
// Paths in the tests are below ROOT, except that "zuv/..." stands for the built-in tree "~zuv\"
// (ROOT/share/texmf/zuv/...).
// The environment is a prepared map and the terminal is captured.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/console.h"
#include "platform/environment.h"
#include "platform/scratch_dir.h"
#include "search/search_unit.h"
#include "terminal/terminal.h"

namespace zuv {

class SearchUnitTest : public ::testing::Test {
 protected:
  SearchUnitTest() : root_(scratch_.path()), texmf_(root_ + "share/texmf/") {
    scratch_.make_dir("tmp");
    scratch_.make_dir("bin");
    std::filesystem::current_path(scratch_.make_dir("work"));
    env_.set("TMPDIR", root_ + "tmp");
  }

  SearchUnit& start(const std::string& program = "zuvmerge", bool with_temp = true) {
    unit_ = std::make_unique<SearchUnit>(terminal_, env_);
    unit_->start(root_ + "bin/" + program, with_temp);
    return *unit_;
  }

  // A test path below ROOT, "zuv/..." being the built-in tree.
  static std::string relative(const std::string& path) {
    return path == "zuv" || path.rfind("zuv/", 0) == 0 ? "share/texmf/" + path : path;
  }
  std::string full(const std::string& path) const { return root_ + relative(path); }
  std::string make_dir(const std::string& path) const { return scratch_.make_dir(relative(path)); }
  std::string write_file(const std::string& path, const std::string& bytes = "") const {
    return scratch_.write_file(relative(path), bytes);
  }

  // Writes the configuration file of the installation directory.
  void write_config(const std::string& text) { scratch_.write_file("texmf.cnf", text); }

  ScratchDir scratch_;
  const std::string root_;
  const std::string texmf_;  // the "TeXMF" default
  MapEnvironment env_;
  CaptureConsole console_;
  Terminal terminal_{console_};
  std::unique_ptr<SearchUnit> unit_;
};

}  // namespace zuv
