// The configuration file "texmf.cnf": where it is, and how one of its lines sets a path kind.
// A line reads NAME=value or NAME.program=value; the name is made of letters, the qualifier of
// letters and digits, both compared without regard to case. A qualified line counts only for
// the program it names and then beats every unqualified one; among lines of the same standing
// the first wins.
#include <optional>
#include <string>

#include "platform/host_path.h"
#include "platform/text_file.h"
#include "search/path_text.h"
#include "search/search_unit.h"

namespace zuv {

namespace {

constexpr size_t kMaxVariableName = 12;
constexpr size_t kMaxQualifier = 8;
constexpr size_t kMaxValue = 255;
// Everything of a line that can matter: the name, the qualifier, "=" and the value.
constexpr size_t kMaxConfigLine = kMaxVariableName + 1 + kMaxQualifier + 1 + kMaxValue;
constexpr int kUnqualified = 1;
constexpr int kQualified = 2;

constexpr bool is_letter(char c) {
  return c >= 'a' && c <= 'z';
}
constexpr bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

bool open_config(TextInput& input, const std::string& host_path) {
  return host_name_fits(host_path) && !is_directory(host_path) && input.open(host_path);
}

}  // namespace

void SearchUnit::read_config_file() {
  TextInput input;
  // The directory named by "TeXMFcnf" first, then the installation directory.
  std::optional<std::string> cnf_dir = environment_.get("TeXMFcnf");
  std::string path;
  bool opened = false;
  if (cnf_dir && !cnf_dir->empty()) {
    path = to_host_path(with_trailing_separator(*cnf_dir) + "texmf.cnf");
    opened = open_config(input, path);
  }
  if (!opened) {
    path = install_root_ + "texmf.cnf";
    opened = open_config(input, path);
  }
  if (!opened) return;
  files.note_read(path);
  std::string line;
  while (input.read_line(line, kMaxConfigLine)) parse_config_line(line);
}

void SearchUnit::parse_config_line(std::string_view line) {
  std::string name;
  std::string qualifier;
  bool qualified = false;
  size_t pos = 0;
  for (;; ++pos) {
    if (pos == line.size()) return;  // no "=": the line sets nothing
    char c = lower_case(line[pos]);
    if (c == '=') break;
    if (!qualified && c == '.') {
      qualified = true;
    } else if (!qualified && is_letter(c) && name.size() < kMaxVariableName) {
      name += c;
    } else if (qualified && (is_letter(c) || is_digit(c)) && qualifier.size() < kMaxQualifier) {
      qualifier += c;
    } else {
      return;  // a blank, a digit in the name, one letter too many, any other character
    }
  }
  if (qualified && !equal_ignoring_case(qualifier, program_name_)) return;
  int priority = qualified ? kQualified : kUnqualified;
  std::string value(line.substr(pos + 1, kMaxValue));
  for (Kind& kind : kinds_) {
    if (equal_ignoring_case(kind.name, name) && kind.priority < priority) {
      kind.value = value;
      kind.priority = priority;
    }
  }
}

}  // namespace zuv
