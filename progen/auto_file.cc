/*
 * The run's temporary file, held in OutputFiles: created once, read back line by line into the
 * unit or main file by copy_auto_file, then removed, which clears its name and open flag so the
 * next create makes a fresh file.
 */
#include "progen/auto_file.h"

#include <string>

#include "platform/host_path.h"
#include "platform/text_file.h"
#include "progen/program_generator.h"
#include "progen/source_map.h"

namespace zuv::progen {

void create_auto_file(ProgramGenerator& g) {
  OutputFiles& f = g.files;
  if (f.auto_file_open) return;
  f.auto_name = g.search.make_temp_file();
  if (!f.auto_file.open(f.auto_name, f.auto_name)) {
    // The name is copied first because remove_auto_file clears auto_name before the failure is
    // reported with it.
    const std::string name = f.auto_name;
    remove_auto_file(g);
    g.search.cannot_open_output(name);
  }
  f.auto_file_open = true;
}

void copy_auto_file(ProgramGenerator& g) {
  OutputFiles& f = g.files;
  if (!f.auto_file_open) return;
  // Closing writes out the buffered lines before they are read back.
  f.auto_file.close();
  TextInput lines;
  if (!lines.open(f.auto_name)) g.front_end.cannot_happen("auto");
  TextOutput& into = f.unit_open() ? f.unit_file : f.main_file;
  std::string line;
  while (lines.read_line(line, kMaxFileLine)) into.write_line(line);
  lines.close();
  map_waiting_lines_copied(g, f.unit_open() ? f.unit_name : f.main_name);
  remove_auto_file(g);
}

void remove_auto_file(ProgramGenerator& g) {
  OutputFiles& f = g.files;
  if (f.auto_name.empty()) return;
  try {
    f.auto_file.close();
  } catch (...) {
    // The file is removed anyway; a failed write to it no longer matters.
  }
  remove_file(f.auto_name);
  f.auto_name.clear();
  f.auto_file_open = false;
}

}  // namespace zuv::progen
