// The common front end of the three programs: the run status and its reports, the start of a
// run, line input with change-file merging, the input stack with its file names, patch files
// and next_input_line. One FrontEnd object holds all of it for one run.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/hooks.h"
#include "platform/text_file.h"
#include "search/search_unit.h"
#include "terminal/char_maps.h"
#include "terminal/terminal.h"

namespace zuv {

// Positions of line_buffer that line input may fill.
inline constexpr int kBufferCapacity = 1000;
// A line keeps this many characters at most, up to its last non-blank one.
inline constexpr int kMaxLineLength = 99;
// Characters taken from one line of a file (the rest of a longer line is skipped).
inline constexpr size_t kMaxFileLine = 255;

// Open input files at once.
inline constexpr int kMaxLevels = 30;

// File kinds of the input stack; 1..253 are change levels.
inline constexpr uint8_t kKindZuv = 0;
inline constexpr uint8_t kKindTerminal = 254;
inline constexpr uint8_t kKindPatch = 255;

// The file-name string pool: strings 0..255 are the single characters.
inline constexpr int kMaxStrings = 356;
inline constexpr int kPoolSize = 856;
inline constexpr int kEmptyString = 256;
inline constexpr int kUnknownString = 257;  // "???"
inline constexpr int kPchExtension = 258;
inline constexpr int kZuvExtension = 259;
inline constexpr int kChgExtension = 260;

// The values of run_mode.
inline constexpr int kModeUpdate = 0;   // ZUVMERGE "u"
inline constexpr int kModeMerge = 1;    // ZUVMERGE "m"
inline constexpr int kModeInclude = 2;  // ZUVMERGE "i"
inline constexpr int kModeBuild = 3;    // ZUVBUILD "t"
inline constexpr int kModePress = 4;    // ZUVPRESS "w"

// Patch states at patch boundaries.
inline constexpr int kPatchIdle = 0;
inline constexpr int kPatchLimbo = 1;    // an included patch may hold limbo text
inline constexpr int kPatchStarted = 2;  // an included patch must begin with a module
inline constexpr int kPatchEnded = 3;    // the text after an included patch must begin with one

// One entry of the input stack.
struct InputLevel {
  int32_t line_number = 0;
  uint16_t line_start = 0;  // 0: the level holds no line
  uint16_t line_end = 0;
  uint16_t base_name = 0;
  uint16_t dir_name = 0;
  uint16_t ext_name = 0;
  uint8_t file_kind = 0;
  bool has_more = false;
  bool in_replacement = false;
  // The file the level reads, as the host knows it; a patch that is missing and stands for its
  // source and change file takes its source's. Empty when nothing was opened.
  std::optional<FileIdentity> identity;
  TextInput file;
};

// What tells the three programs apart at the start of a run.
struct ProgramIdentity {
  std::string usage;         // "Usage:  ZUVMERGE [@{u|m|i} <pch> [<out>]]"
  std::string mode_letters;  // the lower-case mode letters the program accepts, e.g. "umi"
  int buffer_positions = kBufferCapacity;  // ZUVPRESS uses positions above the input lines
};

class FrontEnd {
 public:
  FrontEnd(Terminal& terminal, SearchUnit& search, FrontEndHooks& hooks,
           const ProgramIdentity& identity, std::vector<std::string> params);
  FrontEnd(const FrontEnd&) = delete;
  FrontEnd& operator=(const FrontEnd&) = delete;

  // --- Run status and reports (reporting.cc) ---
  // Starts a new line, prints the message and the input location; the run status becomes 2.
  void report_error(std::string_view message);
  // report_error, unless the program's quiet pass suppresses located messages.
  void report_suppressible(std::string_view message);
  // Starts a new line and prints a warning; the status rises to 1 if it was 0.
  void warn(std::string_view text);
  void print_location();
  [[noreturn]] void capacity_exceeded(std::string_view what);
  [[noreturn]] void cannot_happen(std::string_view tag);
  // report_error of a fatal message, then fatal_end.
  [[noreturn]] void fatal_error(std::string_view message);
  [[noreturn]] void fatal_end();
  void end_of_run();
  void raise_status(int status) {
    if (run_status < status) run_status = static_cast<uint8_t>(status);
  }

  // --- The echo of messages on standard error for --gnu-locations (message_echo.cc) ---
  // A located message, as FILE:LINE: error: TEXT, FILE and LINE being its source place.
  void echo_error(std::string_view message);
  // A warning, as FILE: warning: TEXT, FILE being the patch file the run was started with.
  void echo_warning(std::string_view message);

  // --- Start of a run (start_of_run.cc) ---
  void init_front_end();
  // Sets up the input for one reading pass: on the first call the mode line is read and the
  // patch named in it is pushed; later calls push the same patch again.
  void start_input();

  // --- File names (string_pool.cc) ---
  int make_string();
  void append_to_pool(uint8_t c);
  void print_pool_string(int s);
  void print_file_name(int dir, int base, int ext);
  std::string build_file_name(int dir, int base, int ext) const;
  void scan_file_name();

  // --- Line input and change files (line_input.cc, change_merge.cc) ---
  // Reads the next line of current_level into the buffer; false at the end of its file. A
  // plain line is taken whole; any other goes through read_mapped_line, which maps every
  // character and finds lines that are too long.
  bool read_line();
  [[gnu::noinline]] bool read_mapped_line();
  // Drops the line of current_level from the buffer. Inline for the usual case, the line on
  // top of the buffer; a line below others (of change levels) goes through drop_line_between,
  // which moves the lines above it down.
  void drop_line() {
    InputLevel& level = input_stack[current_level];
    if (level.line_start == 0 || level.line_end < buffer_top) {
      drop_line_between();
      return;
    }
    buffer_top -= level.line_end - level.line_start + 1;
    level.line_start = 0;
  }
  void drop_line_between();
  // Reads the next line of a level, after dropping the current one: inline, as every line of
  // the input comes this way.
  bool next_line_of(int level_number) {
    if (current_level > 0) drop_line();
    current_level = level_number;
    InputLevel& level = input_stack[level_number];
    if (level.line_start >= 1) cannot_happen("input");
    if (!level.has_more) cannot_happen("eof");
    ++level.line_number;
    level.has_more = read_line();
    return level.has_more;
  }
  bool next_significant_line(int level);
  void seek_change_entry(int level);
  bool lines_differ(int level);
  bool next_merged_line(int level);

  // --- The input stack (input_stack.cc) ---
  void push_input(uint8_t kind);
  void pop_input();
  bool open_input_level(int level);
  // True when the patch named by the scanned name is one of the patches being read: including
  // it would repeat the same text inside itself until a table is full.
  bool scanned_patch_is_open() const;
  // True when a level of the stack (a patch level only, with patches_only) reads the file.
  bool stack_reads(const std::optional<FileIdentity>& identity, bool patches_only) const;

  // --- Patch files and the input (patch_input.cc) ---
  void next_input_line();
  // The limbo rule and the count of a module start, applied by the module scanners.
  void module_start_met(bool report_limbo = true);
  // True when the current line (or the text at pos) starts with "@" and one of the letters.
  // Inline: every line of the input is asked whether it includes a patch.
  bool line_begins_control(int level_number, const char* letters) const {
    const InputLevel& level = input_stack[level_number];
    if (level.line_end - level.line_start < 2 || line_buffer[level.line_start] != '@') {
      return false;
    }
    const uint8_t c = line_buffer[level.line_start + 1];
    for (const char* p = letters; *p != '\0'; ++p) {
      if (c == static_cast<uint8_t>(*p)) return true;
    }
    return false;
  }

  // The current line of current_level as text (characters through char_out_map).
  std::string current_line_text() const;
  // The same into a string whose room is used again for every line.
  void copy_current_line(std::string& text) const;
  // True when the host file of any open input level is the named host file.
  bool is_open_input(const std::string& host_path) const;

  Terminal& terminal() { return terminal_; }
  SearchUnit& search() { return search_; }
  FrontEndHooks& hooks() { return hooks_; }
  const std::vector<std::string>& params() const { return params_; }

  // --- State of the run, read and moved by the programs' scanners ---
  uint8_t run_status = 0;
  CharMap char_in_map{};
  // True when both character maps leave the printable characters 32..126 as they are, so that
  // a line of such characters is copied whole instead of through the map.
  bool printable_as_is = false;

  std::vector<uint8_t> line_buffer;
  // The first position from `from` up to (not including) `limit` of line_buffer that holds c,
  // or limit when none does. The scanners search a line for their stop characters with it.
  int position_in_line(uint8_t c, int from, int limit) const {
    if (from < 0 || limit > static_cast<int>(line_buffer.size()) || from >= limit) return limit;
    const void* found =
        std::memchr(line_buffer.data() + from, c, static_cast<size_t>(limit - from));
    return found == nullptr
               ? limit
               : static_cast<int>(static_cast<const uint8_t*>(found) - line_buffer.data());
  }
  // Moves scan_pos past a run of blanks and tabs, stopping after position `end` at the latest.
  void pass_blanks(int end) {
    while (scan_pos <= end && (line_buffer[scan_pos] == ' ' || line_buffer[scan_pos] == '\t')) {
      ++scan_pos;
    }
  }
  int buffer_top = 0;
  int scan_pos = 0;
  int max_line_end = 0;
  int change_depth = 0;

  std::array<InputLevel, kMaxLevels + 1> input_stack;
  int stack_top = 0;
  int current_level = 0;
  int max_stack_top = 0;

  std::array<uint8_t, kPoolSize> pool_chars{};
  std::array<uint16_t, kMaxStrings + 1> str_start{};
  int str_count = 0;
  int pool_fill = 0;
  int max_str_count = 0;
  int max_pool_fill = 0;
  int freeze_mark = kEmptyString;
  int scanned_dir = kEmptyString;
  int scanned_base = kEmptyString;
  int scanned_ext = kEmptyString;

  int patch_count = 0;
  int patch_state = kPatchIdle;
  bool input_done = false;
  int current_module = 0;

  int run_mode = 0;
  std::string job_name;
  std::string file_name_text;  // the name built last for a file about to be opened

 private:
  void obtain_mode_line(std::string& text);
  void change_file_report(int level, std::string_view message);
  bool begins_control_line(int level, char& letter);
  void abandon_change_file(int level, std::string_view message);
  void begin_change_entry();
  void end_change_entry();
  void read_patch_lines(int patch_entry);
  void patch_started();
  void patch_ended();

  Terminal& terminal_;
  SearchUnit& search_;
  FrontEndHooks& hooks_;
  ProgramIdentity identity_;
  std::vector<std::string> params_;
};

}  // namespace zuv
