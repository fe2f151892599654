// A small program that runs the front end over files in a temporary directory and records
// every call the front end makes through its hooks.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "frontend/change_marks.h"
#include "frontend/front_end.h"
#include "platform/console.h"
#include "platform/environment.h"
#include "platform/halt.h"
#include "search/search_unit.h"
#include "support/hermetic_environment.h"
#include "support/temp_dir.h"

namespace zuv::testing {

class FrontEndRun : public FrontEndHooks {
 public:
  explicit FrontEndRun(const TempDir& dir, std::vector<std::string> params = {"@w", "prog"},
                       std::string letters = "w", std::string answers = "")
      : console(std::move(answers)),
        terminal(console),
        environment(zuv::testing::hermetic_environment(dir.path())),
        search(terminal, environment) {
    search.start(dir.path() + "bin/zuvtest", true);
    fe = std::make_unique<FrontEnd>(terminal, search, *this,
                                    ProgramIdentity{"Usage:  ZUVTEST", letters, 1000},
                                    std::move(params));
  }

  // Starts the input and reads it to its end, counting module starts as a module scanner
  // does. Each delivered line is recorded as "<file kind>:<text>". Returns the exit code of a
  // halt, or -1 when the input was read to its end.
  int read_all() {
    try {
      fe->start_input();
      for (;;) {
        fe->next_input_line();
        if (fe->input_done) break;
        std::string text = fe->current_line_text();
        lines.push_back(std::to_string(fe->input_stack[fe->current_level].file_kind) + ":" + text);
        if (text.size() >= 2 && text[0] == '@' && (text[1] == ' ' || text[1] == '*')) {
          fe->module_start_met();
        } else if (text == "@") {
          fe->module_start_met();
        }
      }
    } catch (const ProgramHalt& halt) {
      return halt.exit_code;
    }
    return -1;
  }

  // Texts of the delivered lines without their kinds.
  std::vector<std::string> texts() const {
    std::vector<std::string> out;
    for (const auto& line : lines) out.push_back(line.substr(line.find(':') + 1));
    return out;
  }

  void enable_change_marks(size_t modules) {
    module_changed.assign(modules, 0);
    marks = std::make_unique<ChangeMarks>(*fe, module_changed);
  }

  // Hooks: record each call.
  void begin_change() override {
    events.push_back("begin " + std::to_string(fe->change_depth));
    if (marks) marks->begin_change();
  }
  void end_change() override { events.push_back("end " + std::to_string(fe->change_depth)); }
  void change_line_matched(int lower_level, int change_level) override {
    events.push_back("match " + fe->current_line_text());
    fe->current_level = change_level;  // the front end must restore the lower level
    if (marks) marks->change_line_matched(lower_level);
  }
  void replacement_line_read() override {
    if (marks) marks->replacement_line_read();
  }
  void replacement_line_delivered() override {
    if (marks) marks->replacement_line_delivered();
  }
  void synch_line(char which) override {
    const InputLevel& patch = fe->input_stack[fe->current_level];
    events.push_back(std::string("synch ") + which + " " +
                     fe->build_file_name(patch.dir_name, patch.base_name, patch.ext_name));
  }
  bool located_messages_suppressed() override { return quiet; }

  CaptureConsole console;
  Terminal terminal;
  MapEnvironment environment;
  SearchUnit search;
  std::unique_ptr<FrontEnd> fe;
  std::vector<std::string> lines;
  std::vector<std::string> events;
  bool quiet = false;
  std::vector<uint8_t> module_changed;
  std::unique_ptr<ChangeMarks> marks;
};

}  // namespace zuv::testing
