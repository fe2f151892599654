// A scratch installation for the search unit. Below a fresh directory ROOT:
//   ROOT/texmf/bin/<program>  the program's own file (only its path is used),
//   ROOT/texmf/               so the installation directory, where "texmf.cnf" is looked for,
//   ROOT/                     the "TeXMF" default, so "~zuv\" is ROOT/zuv/,
//   ROOT/work/                the current directory,
//   ROOT/tmp/                 TMPDIR.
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
  SearchUnitTest() : root_(scratch_.path()) {
    scratch_.make_dir("tmp");
    scratch_.make_dir("texmf/bin");
    std::filesystem::current_path(scratch_.make_dir("work"));
    env_.set("TMPDIR", root_ + "tmp");
  }

  SearchUnit& start(const std::string& program = "zuvmerge", bool with_temp = true) {
    unit_ = std::make_unique<SearchUnit>(terminal_, env_);
    unit_->start(root_ + "texmf/bin/" + program, with_temp);
    return *unit_;
  }

  // Writes the configuration file of the installation directory.
  void write_config(const std::string& text) { scratch_.write_file("texmf/texmf.cnf", text); }

  ScratchDir scratch_;
  const std::string root_;
  MapEnvironment env_;
  CaptureConsole console_;
  Terminal terminal_{console_};
  std::unique_ptr<SearchUnit> unit_;
};

}  // namespace zuv
