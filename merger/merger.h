// ZUVMERGE: reads the input a patch file describes and writes it out again as one new ZUV
// source; in mode "m" the new source is the unchanged text and one change file holds every
// change of every level and patch.
#pragma once

#include <string>
#include <vector>

#include "frontend/front_end.h"
#include "frontend/program_run.h"
#include "platform/text_file.h"

namespace zuv {

extern const ProgramFrame kMergerFrame;
// The lines "--help" prints after the usage line.
std::string merger_help_summary();

class Merger : public FrontEndHooks {
 public:
  Merger(Terminal& terminal, SearchUnit& search, std::vector<std::string> params);
  ~Merger() override;

  // The whole run up to and including end_of_run; returns the exit code.
  int run();

  FrontEnd& front_end() { return front_end_; }

  // Hooks of the front end.
  void begin_change() override;
  void end_change() override;
  void change_line_matched(int lower_level, int change_level) override;
  void synch_line(char which) override;
  void flush_output_files() override;
  void close_output_files() override;

 private:
  void merge_run();
  // Stops the run with "! Unable to open output file " when the new file with this extension
  // would be one of the input files.
  void refuse_input_as_output(const char* extension);
  void open_output(TextOutput& file, const char* extension);
  std::string output_name(const char* extension) const;
  void copy_module();
  void write_current_line(TextOutput& file);
  void put_zuv();
  void put_change();
  void put_temp();
  void close_synch_entry();
  void remove_temp_file();

  Terminal& terminal_;
  SearchUnit& search_;
  FrontEnd front_end_;
  TextOutput zuv_file_;
  TextOutput chg_file_;
  TextOutput temp_file_;
  std::string temp_name_;  // host name of the temporary file while it exists
  std::string line_text_;  // the line being written, kept so that its room is reused
  long zuv_lines_ = 0;
  long chg_lines_ = 0;
  long temp_lines_ = 0;
  bool change_entry_open_ = false;
};

// The driver as run_program calls it.
int run_merger(Terminal& terminal, SearchUnit& search, const std::vector<std::string>& params);

}  // namespace zuv
