/*
 * Builds a record of which module's code each written line holds, and turns it into the map file
 * and into source places for messages. Phase one calls note_module_start as each module begins.
 * The writer calls note_module_mark for each mark it puts and take_written_line_modules just
 * before it flushes a line, then map_line_written or map_line_waiting, depending on where the line
 * went. Positions in changes are relative to the line being built, so each flushed line needs its
 * own take_written_line_modules call before later marks are noted. The noting functions do nothing
 * while the map is inactive.
 */
#include "progen/source_map.h"

#include <algorithm>

#include "platform/host_path.h"
#include "platform/text_file.h"
#include "progen/program_generator.h"

namespace zuv::progen {

namespace {

// Finds a written file's record by name and appends an empty one if the name is new; the returned
// reference points into map.files, so a later append can move it.
WrittenFileMap& file_map(SourceMap& map, const std::string& name) {
  for (WrittenFileMap& file : map.files) {
    if (file.name == name) return file;
  }
  map.files.push_back({name, 0, {}});
  return map.files.back();
}

// Adds one line of the file with its modules; an entry is made only where the module changes.
void add_line(WrittenFileMap& file, const std::vector<LineSegment>& segments) {
  ++file.lines;
  for (const LineSegment& segment : segments) {
    // An entry is skipped when its module equals the last entry's, even if that entry came from an
    // earlier line. For example, if the last entry has module 5, a line with segments {1,5} and
    // {12,7} adds only the entry for column 12, module 7.
    if (!file.entries.empty() && file.entries.back().module == segment.module) continue;
    file.entries.push_back({file.lines, segment.column, segment.module});
  }
}

}  // namespace

void note_module_start(ProgramGenerator& g) {
  SourceMap& map = g.source_map;
  if (!map.active) return;
  const FrontEnd& fe = g.front_end;
  if (fe.current_level <= 0) return;
  const InputLevel& level = fe.input_stack[fe.current_level];
  const std::string name = fe.build_file_name(level.dir_name, level.base_name, level.ext_name);
  // A name's index is its place in source_names; a new name gets the old size, which is exactly
  // where push_back puts it.
  auto known = std::find(map.source_names.begin(), map.source_names.end(), name);
  const int source = static_cast<int>(known - map.source_names.begin());
  if (known == map.source_names.end()) map.source_names.push_back(name);
  const size_t m = static_cast<size_t>(fe.current_module);
  // Growing the table leaves unseen modules with source -1, which map_file_text and
  // module_source_place skip.
  if (map.module_places.size() <= m) map.module_places.resize(m + 1);
  map.module_places[m] = {source, level.line_number};
}

int innermost_module(const ProgramGenerator& g) {
  const OutputStack& stack = g.stack;
  if (stack.stack_depth == 0) return 0;
  if (stack.current.module_number != 0) return stack.current.module_number;
  // Saved levels are searched from the innermost outwards; saved[0] is never examined.
  for (int d = stack.stack_depth - 1; d >= 1; --d) {
    if (stack.saved[d].module_number != 0) return stack.saved[d].module_number;
  }
  return 0;
}

void note_module_mark(ProgramGenerator& g, bool start) {
  SourceMap& map = g.source_map;
  if (!map.active) return;
  // A start mark's "{" is the last character put so far; an end mark is followed by the code
  // of the module around it.
  const int position = start ? std::max(g.output.out_len - 1, 0) : g.output.out_len;
  while (!map.changes.empty() && map.changes.back().first >= position) map.changes.pop_back();
  map.changes.emplace_back(position, innermost_module(g));
}

void take_written_line_modules(ProgramGenerator& g) {
  SourceMap& map = g.source_map;
  if (!map.active) return;
  const OutputLine& o = g.output;
  const int length = o.break_at;
  // The rest starts after the break, and after a blank there, which is dropped.
  const int rest = length < o.out_len && o.out_line[length] == ' ' ? length + 1 : length;
  map.written_line.assign(1, {1, map.line_module});
  std::vector<std::pair<int, int>> later;
  for (const auto& [position, module] : map.changes) {
    if (position < length) {
      if (position == 0) map.written_line.clear();
      if (map.written_line.empty() || map.written_line.back().module != module) {
        // Position p becomes column p+1. A change to the module already in effect adds no segment,
        // and a change at position 0 replaces the carried-over first segment.
        map.written_line.push_back({position + 1, module});
      }
    }
    // A change up to rest, including one at the dropped blank, sets the module the next line
    // starts with; later changes are shifted to the next line's positions. For example, break_at
    // 60 with a blank at 60 gives rest 61: a change at 61 sets line_module, and one at 70 becomes
    // position 9.
    if (position <= rest) {
      map.line_module = module;
    } else {
      later.emplace_back(position - rest, module);
    }
  }
  map.changes = std::move(later);
}

void map_file_opened(ProgramGenerator& g, const std::string& name) {
  if (!g.source_map.active) return;
  WrittenFileMap& file = file_map(g.source_map, name);
  file.lines = 0;
  file.entries.clear();
}

void map_line_written(ProgramGenerator& g, const std::string& name) {
  if (!g.source_map.active) return;
  add_line(file_map(g.source_map, name), g.source_map.written_line);
}

void map_line_waiting(ProgramGenerator& g) {
  if (!g.source_map.active) return;
  g.source_map.waiting_lines.push_back(g.source_map.written_line);
}

void map_waiting_lines_copied(ProgramGenerator& g, const std::string& name) {
  SourceMap& map = g.source_map;
  if (!map.active) return;
  WrittenFileMap& file = file_map(map, name);
  // Waiting lines join the file's record in the order they were written, after the lines the file
  // already has.
  for (const std::vector<LineSegment>& line : map.waiting_lines) add_line(file, line);
  map.waiting_lines.clear();
}

std::string map_file_text(const ProgramGenerator& g) {
  const SourceMap& map = g.source_map;
  std::string text =
      "% ZUVBUILD map: \"module NUMBER LINE FILE\" where each module starts; \"file NAME\",\n"
      "% then \"LINE.COLUMN MODULE\": from there on NAME holds that module's code.\n";
  // Module 0, and any module whose start was never noted, gets no line.
  for (size_t m = 1; m < map.module_places.size(); ++m) {
    const ModulePlace& place = map.module_places[m];
    if (place.source < 0) continue;
    text += "module " + std::to_string(m) + " " + std::to_string(place.line) + " " +
            map.source_names[static_cast<size_t>(place.source)] + "\n";
  }
  for (const WrittenFileMap& file : map.files) {
    text += "file " + file.name + "\n";
    for (const MapEntry& entry : file.entries) {
      text += std::to_string(entry.line) + "." + std::to_string(entry.column) + " " +
              std::to_string(entry.module) + "\n";
    }
  }
  return text;
}

void write_map_file(ProgramGenerator& g) {
  if (!g.search.options.write_map) return;
  const std::string name = g.search.output_dir() + g.front_end.job_name + ".map";
  g.front_end.file_name_text = name;
  const std::string host = to_host_path(name);
  // Never in place of a file the run read.
  bool read = false;
  for (const std::string& input : g.search.files.files_read())
    read = read || same_file(input, host);
  TextOutput out;
  if (read || !host_name_fits(host) || !out.open(host, name, g.search.files)) {
    g.search.cannot_open_output(name);
  }
  out.write(map_file_text(g));
  out.close();
}

bool module_source_place(const ProgramGenerator& g, int m, std::string& file, int32_t& line) {
  const SourceMap& map = g.source_map;
  if (m <= 0 || static_cast<size_t>(m) >= map.module_places.size()) return false;
  const ModulePlace& place = map.module_places[static_cast<size_t>(m)];
  if (place.source < 0) return false;
  file = map.source_names[static_cast<size_t>(place.source)];
  line = place.line;
  return true;
}

}  // namespace zuv::progen
