// The run status, the shapes of messages, the location report and the end of a run.
#include "frontend/front_end.h"
#include "platform/halt.h"

namespace zuv {

void FrontEnd::report_error(std::string_view message) {
  terminal_.start_line();
  terminal_.print(message);
  print_location();
  echo_error(message);
}

void FrontEnd::report_suppressible(std::string_view message) {
  if (hooks_.located_messages_suppressed()) return;
  report_error(message);
}

void FrontEnd::warn(std::string_view text) {
  terminal_.start_line();
  terminal_.print(text);
  raise_status(1);
  echo_warning(text);
}

void FrontEnd::print_location() {
  if (hooks_.print_own_location()) {
    run_status = 2;
    return;
  }
  terminal_.print(". (");
  if (current_level == 0) {
    terminal_.print("?\?\?)");
  } else {
    const InputLevel& level = input_stack[current_level];
    if (level.file_kind == kKindTerminal) {
      terminal_.print("terminal)");
    } else {
      if (level.file_kind == kKindPatch) {
        terminal_.print("patch");
      } else if (level.file_kind == kKindZuv) {
        terminal_.print("zuv");
      } else {
        terminal_.print("change.");
        terminal_.print_number(level.file_kind);
      }
      terminal_.print(" file ");
      print_file_name(level.dir_name, level.base_name, level.ext_name);
      terminal_.print(" l.");
      terminal_.print_number(level.line_number);
      terminal_.print(")");
    }
    terminal_.end_line();
    if (level.line_start > 0) {
      // The line is shown broken where scanning stood, the rest indented under its end.
      const int j = std::min<int>(level.line_end, scan_pos);
      const std::span<const uint8_t> line(line_buffer.data(), line_buffer.size());
      if (j > level.line_start) {
        terminal_.print_codes(line.subspan(level.line_start, j - level.line_start), true);
      }
      terminal_.end_line();
      terminal_.print_blanks(j - level.line_start);
      if (level.line_end > j) terminal_.print_codes(line.subspan(j, level.line_end - j));
      if (hooks_.echo_shows_bar() && line_buffer[level.line_end] == '|') terminal_.print("|");
    }
  }
  terminal_.print(" ");
  run_status = 2;
}

void FrontEnd::capacity_exceeded(std::string_view what) {
  fatal_error("! Sorry, " + std::string(what) + " capacity exceeded");
}

void FrontEnd::cannot_happen(std::string_view tag) {
  fatal_error("! This can't happen (" + std::string(tag) + ")");
}

void FrontEnd::fatal_error(std::string_view message) {
  report_error(message);
  run_status = 3;
  fatal_end();
}

void FrontEnd::fatal_end() {
  end_of_run();
  throw ProgramHalt{run_status};
}

void FrontEnd::end_of_run() {
  hooks_.flush_output_files();
  hooks_.statistics_preamble();
  terminal_.start_line();
  terminal_.print("Memory usage statistics:");
  terminal_.end_line();
  terminal_.print_number(max_str_count - kEmptyString);
  terminal_.print(" of ");
  terminal_.print_number(kMaxStrings - kEmptyString);
  terminal_.print(" strings with ");
  terminal_.print_number(max_pool_fill - kEmptyString);
  terminal_.print(" of ");
  terminal_.print_number(kPoolSize - kEmptyString);
  terminal_.print(" characters");
  terminal_.end_line();
  terminal_.print_number(max_line_end);
  terminal_.print(" of ");
  terminal_.print_number(kBufferCapacity);
  terminal_.print(" characters in input buffer");
  terminal_.end_line();
  terminal_.print_number(max_stack_top);
  terminal_.print(" of ");
  terminal_.print_number(kMaxLevels);
  terminal_.print(" input files");
  terminal_.end_line();
  hooks_.own_statistics();
  // Close the input files still open, from the top down to the terminal level.
  while (stack_top > 0 && input_stack[stack_top].file_kind != kKindTerminal) {
    InputLevel& level = input_stack[stack_top];
    if (level.has_more) level.file.close();
    --stack_top;
  }
  // What the run printed goes out before its files are finished: a terminal that cannot take
  // it stops the run with the files unfinished, and so removed, as a line that failed at once.
  terminal_.flush();
  hooks_.close_output_files();
  static const char* const kJudgements[] = {"(No errors were found.)",
                                            "(Did you see the warning message above?)",
                                            "(Pardon me, but I think I spotted something wrong.)",
                                            "(That was a fatal error, my friend.)"};
  terminal_.start_line();
  terminal_.print(kJudgements[std::min<int>(run_status, 3)]);
  terminal_.end_line();
}

}  // namespace zuv
