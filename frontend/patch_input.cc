// Patch files, "@i" inclusion and next_input_line, the one routine through which every program
// reads its input; with the checks that keep module and patch boundaries in step.
#include "frontend/front_end.h"

namespace zuv {

// Reads the lines of the patch level entered at patch_entry, where each significant line must be a
// control line that pushes a file; any other line is reported and skipped. "@w" is taken only
// while nothing stands above the patch, and "@c" only once something does.
void FrontEnd::read_patch_lines(int patch_entry) {
  while (next_significant_line(patch_entry)) {
    const InputLevel& line = input_stack[current_level];
    // The length check keeps the letter read at line_start + 1 inside the line.
    if (line.line_end - line.line_start >= 2 && line_buffer[line.line_start] == '@') {
      const uint8_t letter = line_buffer[line.line_start + 1];
      int kind = -1;
      if (stack_top == patch_entry && (letter == 'w' || letter == 'W')) {
        kind = kKindZuv;
      } else if (stack_top > patch_entry && (letter == 'c' || letter == 'C')) {
        // The change file's kind is its distance above the patch level. For example, with the
        // patch at level 1 and one file above it, stack_top is 2 and the kind is 1.
        kind = stack_top - patch_entry;
      }
      if (kind >= 0) {
        // The file name starts just after the two-character control code.
        scan_pos = line.line_start + 2;
        scan_file_name();
        push_input(static_cast<uint8_t>(kind));
        continue;
      }
    }
    report_suppressible("! Invalid control code");
  }
}

void FrontEnd::patch_started() {
  // With only one patch open the state is just reset to idle. A deeper patch sends a synch line,
  // but only outside a change, and a limbo state is kept.
  if (patch_count == 1) {
    patch_state = kPatchIdle;
    return;
  }
  if (change_depth == 0) hooks_.synch_line('s');
  if (patch_state != kPatchLimbo) patch_state = kPatchStarted;
}

void FrontEnd::patch_ended() {
  if (patch_count == 0) {
    patch_state = kPatchIdle;
    return;
  }
  if (change_depth == 0) hooks_.synch_line('e');
  if (patch_count == 1 || patch_state != kPatchLimbo) patch_state = kPatchEnded;
}

void FrontEnd::next_input_line() {
  // Once the input has ended nothing more comes: a reader that asks again (TeX text after
  // Pascal text that ran to the end of the input) finds input_done still set.
  if (input_done) return;
  for (;;) {
    const int top = stack_top;
    InputLevel& level = input_stack[top];
    // An exhausted level is popped, and a patch level that ends prints ")" and leaves the patch
    // count. Popping down to level 0 ends the input for good.
    if (!level.has_more) {
      if (level.file_kind == kKindPatch) {
        terminal_.print(")");
        --patch_count;
      }
      pop_input();
      if (stack_top == 0) {
        input_done = true;
        return;
      }
      continue;
    }
    if (!next_merged_line(top)) {
      // A level that yields no line yet still claims more lines breaks the reader's contract, so
      // the run stops.
      if (input_stack[top].has_more) cannot_happen("next");
      continue;
    }
    // Outside update mode an "@i" line is never returned: the named patch is pushed and reading
    // goes on inside it.
    if (run_mode != kModeUpdate && line_begins_control(current_level, "iI")) {
      scan_pos = input_stack[current_level].line_start + 2;
      scan_file_name();
      push_input(kKindPatch);
      continue;
    }
    break;
  }
  // Only a line read after a patch began or ended is checked for a module boundary.
  if (patch_state == kPatchIdle || patch_state == kPatchLimbo) return;

  const InputLevel& line = input_stack[current_level];
  if (line.line_end <= line.line_start || line_buffer[line.line_start] == '%') return;
  int k = line.line_start;
  while (k < line.line_end && (line_buffer[k] == ' ' || line_buffer[k] == '\t')) ++k;
  // "@ " or "@*" opens a module, so the boundary is kept and checking stops. Before the first
  // module the text is limbo, which module_start_met rules on later.
  if (k < line.line_end && line_buffer[k] == '@' &&
      (line_buffer[k + 1] == ' ' || line_buffer[k + 1] == '*')) {
    patch_state = kPatchIdle;
  } else if (current_module == 0) {
    patch_state = kPatchLimbo;
  } else {
    report_suppressible(patch_state == kPatchStarted
                            ? "! This patch doesn't start with a new module"
                            : "! No new module after end of previous patch");
  }
}

void FrontEnd::module_start_met(bool report_limbo) {
  // Limbo followed by a module start is reported at most once, since the state goes back to idle.
  if (current_module == 0 && patch_state == kPatchLimbo) {
    if (report_limbo) report_error("! This patch contains limbo material and a module");
    patch_state = kPatchIdle;
  }
  ++current_module;
}

}  // namespace zuv
