// Change files: a change level replaces lines of the text below it by "@x" ... "@y" ... "@z"
// entries. The merged text of a level and the levels below it is delivered line by line.
#include "frontend/front_end.h"

namespace zuv {

// True when the level's line is a control line of a change file ("@" and x, y or z in either
// case); the letter is lowered in the buffer and returned.
bool FrontEnd::begins_control_line(int level_number, char& letter) {
  const InputLevel& level = input_stack[level_number];
  if (level.line_end - level.line_start < 2 || line_buffer[level.line_start] != '@') return false;
  uint8_t& c = line_buffer[level.line_start + 1];
  if (c == 'X' || c == 'Y' || c == 'Z') c = static_cast<uint8_t>(c + ('a' - 'A'));
  if (c != 'x' && c != 'y' && c != 'z') return false;
  letter = static_cast<char>(c);
  return true;
}

void FrontEnd::begin_change_entry() {
  ++change_depth;
  hooks_.begin_change();
}

void FrontEnd::end_change_entry() {
  hooks_.end_change();
  --change_depth;
}

void FrontEnd::seek_change_entry(int level) {
  for (;;) {
    if (!next_line_of(level)) return;
    char letter;
    if (!begins_control_line(level, letter)) continue;
    if (letter == 'x') break;
    scan_pos += 2;
    report_suppressible("! Where is the matching @x?");
  }
  do {
    if (!next_line_of(level)) {
      report_suppressible("! Change file ended after @x");
      return;
    }
  } while (input_stack[level].line_end <= input_stack[level].line_start);
  // The level keeps its first line to be matched in the buffer.
  current_level = 0;
}

bool FrontEnd::lines_differ(int level_number) {
  const InputLevel& level = input_stack[level_number];
  const InputLevel& current = input_stack[current_level];
  if (!level.has_more || level.line_start == 0 || current_level == 0 || current.line_start == 0) {
    cannot_happen("match");
  }
  int length = level.line_end - level.line_start;
  if (length != current.line_end - current.line_start) return true;
  for (int k = 0; k < length; ++k) {
    if (line_buffer[level.line_start + k] != line_buffer[current.line_start + k]) return true;
  }
  return false;
}

// The text below a change level has ended while the level still holds a line: the report
// points at that line, which is dropped with the rest of the file.
void FrontEnd::abandon_change_file(int level, std::string_view message) {
  current_level = level;
  report_suppressible(message);
  drop_line();
  input_stack[level].has_more = false;
  input_stack[level].file.close();
  current_level = 0;
}

bool FrontEnd::next_merged_line(int level) {
  InputLevel& l = input_stack[level];
  if (l.file_kind == kKindPatch) return false;
  if (l.file_kind == kKindZuv) {
    // The leading blank and "%" lines of a source included after the first module are
    // skipped, so that its first module start meets the patch-boundary check.
    if (patch_count > 1 && l.line_number == 0 && current_module > 0) {
      return next_significant_line(level);
    }
    return next_line_of(level);
  }

  for (;;) {
    if (l.in_replacement) {
      if (!next_line_of(level)) {
        report_suppressible("! Change file ended without @z");
        l.in_replacement = false;
        end_change_entry();
      } else {
        hooks_.replacement_line_read();
        char letter;
        if (begins_control_line(level, letter)) {
          if (letter == 'z') {
            l.in_replacement = false;
            end_change_entry();
            seek_change_entry(level);
          } else {
            scan_pos += 2;
            report_suppressible("! Where is the matching @z?");
          }
        }
      }
      if (l.in_replacement) {
        hooks_.replacement_line_delivered();
        return true;
      }
    }

    // The level is not changing: look at the next line of the levels below.
    if (!next_merged_line(level - 1)) {
      if (l.has_more) abandon_change_file(level, "! Change file entry did not match");
      return false;
    }
    const InputLevel& lower = input_stack[current_level];
    if (!l.has_more || lower.line_end <= scan_pos || lines_differ(level)) return true;

    // The lower line equals the first line to be matched: the entry applies.
    begin_change_entry();
    int mismatches = 0;
    for (;;) {
      const int lower_level = current_level;
      hooks_.change_line_matched(lower_level, level);
      current_level = lower_level;
      drop_line();
      current_level = level;
      if (!next_line_of(level)) {
        report_suppressible("! Change file ended before @y");
        end_change_entry();
        // The lines matched so far are consumed; the text below goes on unchanged.
        break;
      }
      char letter;
      if (begins_control_line(level, letter)) {
        if (letter == 'y') {
          if (mismatches > 0) {
            scan_pos += 2;
            report_suppressible("! Hmm... " + std::to_string(mismatches) +
                                " of the preceding lines failed to match");
          }
          l.in_replacement = true;
          drop_line();
          current_level = 0;
          break;
        }
        scan_pos += 2;
        report_suppressible("! Where is the matching @y?");
      }
      current_level = 0;
      if (!next_merged_line(level - 1)) {
        abandon_change_file(level, "! ZUV file ended during a change");
        end_change_entry();
        return false;
      }
      if (lines_differ(level)) ++mismatches;
    }
  }
}

}  // namespace zuv
