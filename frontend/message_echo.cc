// With --gnu-locations every located message is also written to standard error in the form
// that editors and build logs understand, "FILE:LINE: error: TEXT", and every warning as
// "FILE: warning: TEXT". Standard output is not touched. A message with no file to name (the
// mode line, or nothing being read) names the program instead: "zuvbuild: error: TEXT".
#include <string>

#include "frontend/front_end.h"

namespace zuv {

namespace {

// The message without its "! ".
std::string_view message_text(std::string_view message) {
  if (message.starts_with("! ")) message.remove_prefix(2);
  return message;
}

}  // namespace

void FrontEnd::echo_error(std::string_view message) {
  if (!search_.options.gnu_locations) return;
  std::string file;
  int32_t line = 0;
  if (!hooks_.own_source_place(file, line) && current_level > 0) {
    const InputLevel& level = input_stack[current_level];
    if (level.file_kind != kKindTerminal) {
      file = build_file_name(level.dir_name, level.base_name, level.ext_name);
      line = level.line_number;
    }
  }
  std::string text = file.empty() ? search_.program_name() : file;
  // Line 0: the file was not read yet (it could not be opened).
  if (!file.empty() && line > 0) text += ":" + std::to_string(line);
  text += ": error: ";
  text += message_text(message);
  terminal_.console().write_error(text);
}

void FrontEnd::echo_warning(std::string_view message) {
  if (!search_.options.gnu_locations) return;
  // The first patch's names stay in the pool for the whole run once it has been pushed.
  std::string text = search_.program_name();
  if (freeze_mark > kEmptyString) {
    const InputLevel& patch = input_stack[1];
    text = build_file_name(patch.dir_name, patch.base_name, patch.ext_name);
  }
  text += ": warning: ";
  text += message_text(message);
  terminal_.console().write_error(text);
}

}  // namespace zuv
