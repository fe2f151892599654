// The filter after the compiler: "zuvbuild --trace prog.map". Free Pascal names a place as
// "prog.pas(118,7) Error: ..." or "prog.pas(120) Fatal: ..."; the map tells which module's code
// stands at that line and column and where that module starts in the source, so the message
// becomes "prog.zuv:41: (module 12) Error: ...", a place an editor can jump to.
#include <cctype>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host_path.h"
#include "platform/text_file.h"
#include "progen/driver.h"
#include "progen/source_map.h"
#include "search/path_text.h"

namespace zuv::progen {

namespace {

struct ModuleStart {
  int32_t line = 0;
  std::string file;
};

struct ReadMap {
  std::vector<ModuleStart> modules;  // by module number; an empty file: not known
  std::vector<WrittenFileMap> files;
};

// A number at pos, moving pos past its digits; nothing when there is no digit or it is too big.
std::optional<long> take_number(std::string_view text, size_t& pos) {
  const size_t start = pos;
  long value = 0;
  while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos]))) {
    value = value * 10 + (text[pos] - '0');
    if (value > 1000000000L) return std::nullopt;
    ++pos;
  }
  if (pos == start) return std::nullopt;
  return value;
}

bool read_map(const std::string& map_file, ReadMap& map) {
  TextInput in;
  if (!in.open(to_host_path(map_file))) return false;
  std::string line;
  WrittenFileMap* file = nullptr;
  while (in.read_line(line, kMaxPathText + 64)) {
    std::string_view text = line;
    if (text.empty() || text[0] == '%') continue;
    if (text.starts_with("module ")) {
      size_t pos = 7;
      const std::optional<long> m = take_number(text, pos);
      if (!m || pos >= text.size() || text[pos] != ' ') continue;
      ++pos;
      const std::optional<long> start = take_number(text, pos);
      if (!start || pos + 1 >= text.size() || text[pos] != ' ' || *m > 1000000) continue;
      if (map.modules.size() <= static_cast<size_t>(*m)) map.modules.resize(*m + 1);
      map.modules[static_cast<size_t>(*m)] = {static_cast<int32_t>(*start),
                                              std::string(text.substr(pos + 1))};
    } else if (text.starts_with("file ")) {
      map.files.push_back({std::string(text.substr(5)), 0, {}});
      file = &map.files.back();
    } else if (file != nullptr) {
      size_t pos = 0;
      const std::optional<long> l = take_number(text, pos);
      if (!l || pos >= text.size() || text[pos] != '.') continue;
      ++pos;
      const std::optional<long> c = take_number(text, pos);
      if (!c || pos >= text.size() || text[pos] != ' ') continue;
      ++pos;
      const std::optional<long> m = take_number(text, pos);
      if (!m || pos != text.size()) continue;
      file->entries.push_back(
          {static_cast<int32_t>(*l), static_cast<int>(*c), static_cast<int>(*m)});
    }
  }
  return true;
}

std::string_view last_component(std::string_view name) {
  const size_t sep = name.find_last_of("/\\:");
  return sep == std::string_view::npos ? name : name.substr(sep + 1);
}

// The file of the map that the compiler's name means: the same name, the same host file, or,
// as the compiler often names a file without its directory, the same last component.
const WrittenFileMap* file_named(const ReadMap& map, std::string_view name) {
  const std::string host = to_host_path(name);
  for (const WrittenFileMap& file : map.files) {
    if (file.name == name || to_host_path(file.name) == host) return &file;
  }
  for (const WrittenFileMap& file : map.files) {
    if (same_file(to_host_path(file.name), host)) return &file;
  }
  for (const WrittenFileMap& file : map.files) {
    if (equal_ignoring_case(last_component(file.name), last_component(name))) {
      return &file;
    }
  }
  return nullptr;
}

// The module whose code stands at line and column: that of the last entry at or before them.
int module_at(const WrittenFileMap& file, long line, long column) {
  int module = 0;
  for (const MapEntry& entry : file.entries) {
    if (entry.line > line || (entry.line == line && entry.column > column)) break;
    module = entry.module;
  }
  return module;
}

// The message with its place turned into the source place, or nothing when it names no place
// of a written file.
std::optional<std::string> traced(const ReadMap& map, std::string_view message) {
  const size_t open = message.find('(');
  if (open == std::string_view::npos || open == 0) return std::nullopt;
  size_t pos = open + 1;
  const std::optional<long> line = take_number(message, pos);
  if (!line) return std::nullopt;
  long column = 1;
  if (pos < message.size() && message[pos] == ',') {
    ++pos;
    const std::optional<long> c = take_number(message, pos);
    if (!c) return std::nullopt;
    column = *c;
  }
  if (pos >= message.size() || message[pos] != ')') return std::nullopt;
  ++pos;
  const WrittenFileMap* file = file_named(map, message.substr(0, open));
  if (file == nullptr) return std::nullopt;
  const int module = module_at(*file, *line, column);
  if (module <= 0 || static_cast<size_t>(module) >= map.modules.size() ||
      map.modules[static_cast<size_t>(module)].file.empty()) {
    return std::nullopt;
  }
  const ModuleStart& start = map.modules[static_cast<size_t>(module)];
  if (pos < message.size() && message[pos] == ' ') ++pos;
  return start.file + ":" + std::to_string(start.line) + ": (module " + std::to_string(module) +
         ") " + std::string(message.substr(pos));
}

}  // namespace

int trace_messages(Console& console, const std::string& map_file) {
  ReadMap map;
  const bool have_map = read_map(map_file, map);
  if (!have_map) console.write_error("zuvbuild: cannot read the map file " + map_file);
  std::string line;
  while (console.read_line(line)) {
    std::optional<std::string> place = have_map ? traced(map, line) : std::nullopt;
    console.write(place ? *place : line);
    console.write("\n");
  }
  console.flush();
  return have_map ? 0 : 2;
}

}  // namespace zuv::progen
