/*
 * Marks the current module as changed when a change file alters it. begin_change arms a pending
 * mark at change depth 1. change_line_matched ignores "@%synch s " and "@%synch e " lines, then
 * marks the module, or defers when the matched line begins a module; replacement_line_read then
 * marks only if the replacement does not begin one. replacement_line_delivered marks while a mark
 * is still pending.
 */
#include "frontend/change_marks.h"

#include <cstring>

#include "frontend/front_end.h"

namespace zuv {

bool ChangeMarks::is_changed() const {
  const auto m = static_cast<size_t>(front_end_.current_module);
  return m < module_changed_.size() && module_changed_[m] != 0;
}

void ChangeMarks::mark_changed() {
  const auto m = static_cast<size_t>(front_end_.current_module);
  if (m < module_changed_.size()) module_changed_[m] = 1;
}

// True when, after leading blanks and tabs, the line at that level has "@" followed by "*", a
// blank or a tab.
bool ChangeMarks::begins_module(int level_number) const {
  const InputLevel& level = front_end_.input_stack[level_number];
  const auto& buf = front_end_.line_buffer;
  int k = level.line_start;
  while (k < level.line_end && (buf[k] == ' ' || buf[k] == '\t')) ++k;
  if (k >= level.line_end || buf[k] != '@') return false;
  const uint8_t next = buf[k + 1];
  return next == '*' || next == ' ' || next == '\t';
}

void ChangeMarks::begin_change() {
  if (front_end_.change_depth == 1) {
    pending_ = true;
    deferred_ = false;
  }
}

void ChangeMarks::change_line_matched(int lower_level) {
  if (!pending_) return;
  const InputLevel& level = front_end_.input_stack[lower_level];
  const auto& buf = front_end_.line_buffer;
  static const char kSynch[] = "@%synch ";
  // At least eleven characters: the eight of "@%synch ", the letter, a blank and one more.
  bool synch = level.line_end - level.line_start >= 11;
  for (int k = 0; synch && k < 8; ++k) synch = buf[level.line_start + k] == kSynch[k];
  if (synch) {
    const uint8_t which = buf[level.line_start + 8];
    synch = (which == 's' || which == 'e') && buf[level.line_start + 9] == ' ';
  }
  if (synch) return;
  pending_ = false;
  if (is_changed()) return;
  if (begins_module(lower_level)) {
    deferred_ = true;
  } else {
    mark_changed();
  }
}

void ChangeMarks::replacement_line_read() {
  if (!deferred_) return;
  if (!begins_module(front_end_.current_level)) mark_changed();
  deferred_ = false;
}

void ChangeMarks::replacement_line_delivered() {
  if (!pending_) return;
  mark_changed();
  pending_ = false;
}

}  // namespace zuv
