// The start of a run: the front end's initial state, the mode line (from the parameters or a
// question) and the opening of the patch file it names.
#include <cctype>

#include "frontend/front_end.h"
#include "platform/halt.h"

namespace zuv {

namespace {

// run_mode of each mode letter of the family.
int mode_of_letter(char letter) {
  // Upper- and lower-case letters give the same mode, and any other letter gives -1.
  switch (std::tolower(static_cast<unsigned char>(letter))) {
    case 'u':
      return kModeUpdate;
    case 'm':
      return kModeMerge;
    case 'i':
      return kModeInclude;
    case 't':
      return kModeBuild;
    case 'w':
      return kModePress;
    default:
      return -1;
  }
}

}  // namespace

FrontEnd::FrontEnd(Terminal& terminal, SearchUnit& search, FrontEndHooks& hooks,
                   const ProgramIdentity& identity, std::vector<std::string> params)
    : terminal_(terminal),
      search_(search),
      hooks_(hooks),
      identity_(identity),
      params_(std::move(params)) {
  // Room for the sentinels that scanners put just after the last line.
  line_buffer.assign(static_cast<size_t>(std::max(identity_.buffer_positions, kBufferCapacity)) + 2,
                     ' ');
  // The buffer is sized before init_front_end, which writes its first position.
  init_front_end();
}

void FrontEnd::init_front_end() {
  run_status = 0;
  char_in_map = build_char_in_map();
  printable_as_is = true;
  // printable_as_is stays true only when every code from 32 to 126 maps to itself both on input
  // and on output.
  for (int c = 32; c <= 126; ++c) {
    if (char_in_map[c] != c || char_out_map[c] != c) printable_as_is = false;
  }
  // Strings 0..255 are the single characters; then "", "???" and the default extensions.
  pool_fill = 0;
  str_count = 0;
  // Each of the 256 codes becomes a one-character string whose index is the code itself, since
  // str_start[c] equals c.
  for (int c = 0; c < 256; ++c) {
    str_start[c] = static_cast<uint16_t>(pool_fill);
    pool_chars[pool_fill++] = static_cast<uint8_t>(c);
  }
  str_count = 256;
  str_start[str_count] = static_cast<uint16_t>(pool_fill);
  // Each text closes one string, so "" becomes a string with no characters and the others follow
  // it; after the loop str_count is 261.
  for (const char* text : {"", "???", ".pch", ".zuv", ".chg"}) {
    for (const char* p = text; *p != '\0'; ++p) pool_chars[pool_fill++] = static_cast<uint8_t>(*p);
    ++str_count;
    str_start[str_count] = static_cast<uint16_t>(pool_fill);
  }
  max_str_count = str_count;
  max_pool_fill = pool_fill;
  // Leaving freeze_mark at kEmptyString tells start_input that the mode line has not been read
  // yet.
  freeze_mark = kEmptyString;
  scanned_dir = scanned_base = scanned_ext = kEmptyString;

  buffer_top = 0;
  max_line_end = 0;
  stack_top = 0;
  current_level = 0;
  max_stack_top = 0;
  current_module = 0;
  change_depth = 0;
  patch_count = 0;
  patch_state = kPatchIdle;
  input_done = false;
  line_buffer[0] = ' ';
  // Level 0 holds an empty line, with its end before its start.
  input_stack[0].line_start = 1;
  input_stack[0].line_end = 0;
}

void FrontEnd::obtain_mode_line(std::string& text) {
  // Two or more parameters form the mode line from the first two, joined by a blank. Otherwise the
  // question is asked, and an empty answer prints the usage and ends the run with exit code 0.
  if (params_.size() >= 2) {
    text = params_[0] + " " + params_[1];
  } else {
    text = terminal_.ask("'@'mode and input file [.pch]: ");
    if (text.empty()) {
      terminal_.start_line();
      terminal_.print(identity_.usage);
      terminal_.end_line();
      throw ProgramHalt{0};
    }
  }
  if (text.size() > kMaxFileLine) text.resize(kMaxFileLine);
  // The output directory is fixed together with the mode line.
  search_.ask_output_path(params_, 0, 3);
}

void FrontEnd::start_input() {
  // The mode line is read only while freeze_mark is unchanged. It goes through a terminal level
  // that is pushed for it and popped once the job name is taken.
  if (freeze_mark == kEmptyString) {
    push_input(kKindTerminal);
    if (!next_line_of(stack_top)) cannot_happen("prep");
    const InputLevel& line = input_stack[current_level];
    // The line needs "@", a mode letter and at least one more character. fatal_error does not
    // return, so a bad line stops the run here.
    if (line.line_end - scan_pos < 3 || line_buffer[scan_pos] != '@') {
      fatal_error("! Input does not start with @");
    }
    ++scan_pos;
    const char letter = static_cast<char>(line_buffer[scan_pos]);
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    // The letter is checked in lower case against this program's own set of mode letters.
    if (identity_.mode_letters.find(lower) == std::string::npos) {
      fatal_error("! Invalid control code");
    }
    run_mode = mode_of_letter(letter);
    ++scan_pos;
    scan_file_name();
    // The job name is built from the directory and the base only, leaving out the extension.
    std::string name = build_file_name(scanned_dir, scanned_base, kEmptyString);
    job_name = split_file_name(name).name;
    pop_input();
  }
  // After the terminal level is popped, every counter must be back at its initial zero before the
  // patch level is pushed.
  if (patch_count != 0 || stack_top != 0 || current_level != 0 || buffer_top != 0 ||
      change_depth != 0) {
    cannot_happen("init");
  }
  push_input(kKindPatch);
  scan_pos = 1;
  input_done = false;
}

}  // namespace zuv
