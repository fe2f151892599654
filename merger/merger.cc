/*
 * Runs ZUVMERGE over a FrontEnd that reads the levels a patch file describes and calls back into
 * the Merger through its hooks. merge_run opens the outputs and calls copy_module until the input
 * is done; each line read goes to the .zuv output or, in mode "m" inside a change, to a temporary
 * file. begin_change, end_change, change_line_matched and synch_line write the change file's "@x",
 * "@y" and "@z" parts, and end_change copies the temporary file's lines after "@y". The line
 * counters also record which files are open.
 */
#include "merger/merger.h"

#include <algorithm>
#include <cstring>

#include "platform/host_path.h"

namespace zuv {

const ProgramFrame kMergerFrame{"This is ZUVMERGE, Version 3.1/Kal-VN 2.2",
                                "Usage:  ZUVMERGE [@{u|m|i} <pch> [<out>]]", true,
                                merger_help_summary(), nullptr};

namespace {

const ProgramIdentity kMergerIdentity{"Usage:  ZUVMERGE [@{u|m|i} <pch> [<out>]]", "umi",
                                      kBufferCapacity};

// "no" for nothing, else the count; "line" or "lines".
std::string count_of_lines(long count) {
  // For 0 this gives "no lines", for 1 "1 line", for 7 "7 lines".
  std::string text = count == 0 ? "no" : std::to_string(count);
  text += count == 1 ? " line" : " lines";
  return text;
}

}  // namespace

Merger::Merger(Terminal& terminal, SearchUnit& search, std::vector<std::string> params)
    : terminal_(terminal),
      search_(search),
      front_end_(terminal, search, *this, kMergerIdentity, std::move(params)) {}

// A temporary file still named in temp_name_ is closed and removed here too, so a run that stops
// in the middle of a change leaves none behind.
Merger::~Merger() {
  remove_temp_file();
}

int Merger::run() {
  merge_run();
  front_end_.end_of_run();
  return front_end_.run_status;
}

std::string Merger::output_name(const char* extension) const {
  // The output directory, the job name and the extension joined as they are: job "prog" gives
  // "<out>prog.chg".
  return search_.output_dir() + front_end_.job_name + extension;
}

void Merger::refuse_input_as_output(const char* extension) {
  std::string name = output_name(extension);
  front_end_.file_name_text = name;
  if (front_end_.is_open_input(to_host_path(name))) search_.cannot_open_output(name);
}

void Merger::open_output(TextOutput& file, const char* extension) {
  std::string name = output_name(extension);
  front_end_.file_name_text = name;
  const std::string host = to_host_path(name);
  // A host name that does not fit and a failed open both end in cannot_open_output.
  if (!host_name_fits(host) || !file.open(host, name, search_.files))
    search_.cannot_open_output(name);
}

void Merger::merge_run() {
  FrontEnd& fe = front_end_;
  terminal_.print(kMergerFrame.banner);
  terminal_.end_line();
  fe.start_input();
  fe.scan_pos = 1;
  fe.input_done = false;
  // A new file that is one of the files being read would destroy the input: nothing is
  // created then, not even the other new file.
  if (fe.run_mode == kModeMerge) refuse_input_as_output(".chg");
  refuse_input_as_output(".zuv");
  if (fe.run_mode == kModeMerge) {
    open_output(chg_file_, ".chg");
    // The count starts at 1 for the header line; a count above 0 also tells close_output_files
    // that the file was opened.
    chg_lines_ = 1;
    chg_file_.write_line("% This CHANGE file was produced by the ZUVMERGE processor");
  }
  open_output(zuv_file_, ".zuv");
  zuv_lines_ = 1;
  zuv_file_.write_line("% This ZUV file was produced by the ZUVMERGE processor");
  while (!fe.input_done) copy_module();
  // A synch line left pending at the end of input is closed with an empty "@y" part, so it deletes
  // itself.
  if (change_entry_open_) close_synch_entry();
  // "Done" is said only of output that went out: a failed write stops the run before it.
  flush_output_files();

  terminal_.start_line();
  std::string done = "Done, " + count_of_lines(zuv_lines_) + " of ZUV output";
  if (fe.run_mode == kModeMerge) done += ", " + count_of_lines(chg_lines_) + " of CHANGE output";
  terminal_.print(done + ".");
}

void Merger::copy_module() {
  FrontEnd& fe = front_end_;
  auto& buf = fe.line_buffer;
  for (;;) {
    // Once the scan has passed the current line's end, the next line is read and written at once:
    // to the temporary file inside a change in mode "m", to the .zuv output otherwise.
    if (fe.input_stack[fe.current_level].line_end < fe.scan_pos) {
      fe.next_input_line();
      if (fe.input_done) return;
      if (fe.run_mode == kModeMerge && fe.change_depth > 0) {
        put_temp();
      } else {
        put_zuv();
      }
    }
    const int line_end = fe.input_stack[fe.current_level].line_end;
    // An "@" just after the line's blank stops the search for control codes.
    buf[line_end + 1] = '@';
    for (;;) {
      // The search looks at no more than 102 positions, and never past the buffer.
      const int from = fe.scan_pos;
      const int limit = std::min(from + 102, static_cast<int>(buf.size()));
      const void* at = std::memchr(buf.data() + from, '@', static_cast<size_t>(limit - from));
      const int k =
          at != nullptr ? static_cast<int>(static_cast<const uint8_t*>(at) - buf.data()) : limit;
      fe.scan_pos = k + 1;
      if (fe.scan_pos > line_end) break;
      const uint8_t c = buf[fe.scan_pos++];
      // "@ ", "@\t" and "@*" begin a module, and "@*" also shows "*" and the module's number; any
      // other code is passed over and the search goes on.
      if (c == ' ' || c == '\t' || c == '*') {
        if (c == '*') {
          terminal_.print("*");
          terminal_.print_number(fe.current_module + 1);
        }
        fe.module_start_met();
        // scan_pos now lies past the code, so the next call resumes the scan after it.
        return;
      }
    }
  }
}

void Merger::write_current_line(TextOutput& file) {
  front_end_.copy_current_line(line_text_);
  file.write_line(line_text_);
}

void Merger::close_synch_entry() {
  // An "@y" part with no lines in it replaces the synch line with nothing.
  chg_file_.write_line("@y");
  chg_file_.write_line("@z");
  chg_lines_ += 2;
  change_entry_open_ = false;
}

void Merger::put_zuv() {
  if (front_end_.current_level == 0) front_end_.cannot_happen("put_zuv");
  // A synch line written before and not adopted by a change deletes itself.
  if (change_entry_open_) close_synch_entry();
  ++zuv_lines_;
  write_current_line(zuv_file_);
}

void Merger::put_change() {
  if (front_end_.current_level == 0) front_end_.cannot_happen("put_change");
  ++chg_lines_;
  write_current_line(chg_file_);
}

void Merger::put_temp() {
  if (front_end_.current_level == 0) front_end_.cannot_happen("put_temp");
  // The temporary file is made only at the first line of a change; if it cannot be opened, its
  // name is removed before the run stops.
  if (temp_lines_ == 0) {
    temp_name_ = search_.make_temp_file();
    if (!temp_file_.open(temp_name_, temp_name_)) {
      remove_temp_file();
      search_.cannot_open_output(temp_name_);
    }
  }
  ++temp_lines_;
  write_current_line(temp_file_);
}

void Merger::remove_temp_file() {
  if (temp_name_.empty()) return;
  try {
    temp_file_.close();
  } catch (...) {
    // The file is removed anyway; a failed flush of it no longer matters.
  }
  remove_file(temp_name_);
  temp_name_.clear();
}

void Merger::begin_change() {
  // Only the outermost change of mode "m" gets an entry; lines of nested changes reach it through
  // the temporary file.
  if (front_end_.run_mode != kModeMerge || front_end_.change_depth != 1) return;
  if (change_entry_open_) {
    // The pending synch line becomes the first line of this entry's "@x" part.
    change_entry_open_ = false;
  } else {
    chg_file_.write_line("@x");
    ++chg_lines_;
  }
}

void Merger::change_line_matched(int lower_level, int change_level) {
  FrontEnd& fe = front_end_;
  if (fe.run_mode != kModeMerge) return;
  // A line matched from a lower level's replacement is written nowhere.
  if (fe.input_stack[lower_level].in_replacement) return;
  // The matched line is original text: it goes to the .zuv output, and, read as the change level's
  // line, into the change file's "@x" part.
  put_zuv();
  fe.current_level = change_level;
  put_change();
}

void Merger::end_change() {
  FrontEnd& fe = front_end_;
  if (fe.run_mode != kModeMerge || fe.change_depth != 1) return;
  chg_file_.write_line("@y");
  ++chg_lines_;
  if (temp_lines_ > 0) {
    temp_file_.close();
    TextInput replacement;
    if (!replacement.open(temp_name_)) fe.cannot_happen("temp1");
    // The count goes negative and climbs back to 0, one per line copied: 3 lines give -3, -2, -1,
    // 0. It is 0 again when the next change begins.
    temp_lines_ = -temp_lines_;
    std::string line;
    while (temp_lines_ < 0) {
      if (!replacement.read_line(line, kMaxFileLine)) fe.cannot_happen("temp1");
      ++temp_lines_;
      chg_file_.write_line(line);
      ++chg_lines_;
    }
    // Any line beyond the counted ones would mean the file no longer matches what put_temp wrote.
    if (!replacement.at_end()) fe.cannot_happen("temp2");
    replacement.close();
    remove_temp_file();
  }
  chg_file_.write_line("@z");
  ++chg_lines_;
}

void Merger::synch_line(char which) {
  FrontEnd& fe = front_end_;
  if (fe.run_mode != kModeMerge) return;
  // The "@x" stays open after the synch line: a change that follows adopts it (begin_change), and
  // any other line closes it (put_zuv).
  if (!change_entry_open_) {
    chg_file_.write_line("@x");
    ++chg_lines_;
    change_entry_open_ = true;
  }
  const InputLevel& patch = fe.input_stack[fe.current_level];
  std::string line = std::string("@%synch ") + which + " " +
                     fe.build_file_name(patch.dir_name, patch.base_name, patch.ext_name);
  zuv_file_.write_line(line);
  ++zuv_lines_;
  chg_file_.write_line(line);
  ++chg_lines_;
}

void Merger::flush_output_files() {
  zuv_file_.flush();
  chg_file_.flush();
}

void Merger::close_output_files() {
  // Only files whose counts show they were opened are closed; a nonzero temp_lines_, positive
  // while lines are collected and negative while they are copied, removes the temporary file.
  if (zuv_lines_ > 0) zuv_file_.close();
  if (chg_lines_ > 0) chg_file_.close();
  if (temp_lines_ != 0) remove_temp_file();
  temp_lines_ = 0;
}

int run_merger(Terminal& terminal, SearchUnit& search, const std::vector<std::string>& params) {
  Merger merger(terminal, search, params);
  return merger.run();
}

}  // namespace zuv
