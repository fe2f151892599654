// Where the code of each written line comes from, for "--map" and "--gnu-locations". Phase one
// notes where each module starts (the source or change file and its line, as the front end read
// it); the writer notes, as it puts each module mark into the output line, from which column on
// the line holds which module's code; every written line then adds its modules to the record of
// the file it goes to. The map file and the source place of ZUVBUILD's own messages while it
// writes are made from this record.
//
// The map file, <out><job>.map, is text. Lines beginning with "%" are comments. Then
//   module NUMBER LINE FILE   module NUMBER starts on line LINE of FILE (the name as the patch
//                             file or "@i" gave it; FILE is the rest of the line)
//   file NAME                 the entries that follow are about the written file NAME
//   LINE.COLUMN MODULE        from this line and column of the file on, up to the next entry,
//                             the file holds the code of MODULE (0: of no module)
// The precision is the module: a line of a module's code is traced to the module's start.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace zuv::progen {

class ProgramGenerator;

struct ModulePlace {
  int source = -1;  // index into source_names; -1: not known
  int32_t line = 0;
};

// From a column of a written line on, the code of a module.
struct LineSegment {
  int column = 1;
  int module = 0;
};

struct MapEntry {
  int32_t line = 0;
  int column = 1;
  int module = 0;
};

struct WrittenFileMap {
  std::string name;  // as it was created: output directory, base name, extension
  int32_t lines = 0;
  std::vector<MapEntry> entries;
};

struct SourceMap {
  // Set when --map or --gnu-locations asks for the record; nothing is noted otherwise.
  bool active = false;
  std::vector<std::string> source_names;
  std::vector<ModulePlace> module_places;  // by module number
  std::vector<WrittenFileMap> files;
  // The output line being built: the module of its first position, and the positions from
  // which another module's code follows.
  int line_module = 0;
  std::vector<std::pair<int, int>> changes;
  // The modules of the line being written, and of each line waiting in the temporary file.
  std::vector<LineSegment> written_line;
  std::vector<std::vector<LineSegment>> waiting_lines;
};

// Phase one: module current_module starts at the current line of the front end.
void note_module_start(ProgramGenerator& g);

// The innermost module whose code the output stack is reading; 0 when none.
int innermost_module(const ProgramGenerator& g);

// The writer has just put a module mark into the output line: from the mark on (a start mark)
// or after it (an end mark), the line holds the code of the module the stack now reads.
void note_module_mark(ProgramGenerator& g, bool start);

// flush_line is about to write the first break_at characters of the output line: their
// modules go to written_line, and the positions of the rest move to the front.
void take_written_line_modules(ProgramGenerator& g);

// A file of the map is created (anew: its earlier lines are gone).
void map_file_opened(ProgramGenerator& g, const std::string& name);
// The line just written to the file takes the modules of written_line.
void map_line_written(ProgramGenerator& g, const std::string& name);
// The line just written to the temporary file waits there with its modules.
void map_line_waiting(ProgramGenerator& g);
// The waiting lines have been copied to the end of the file.
void map_waiting_lines_copied(ProgramGenerator& g, const std::string& name);

// The text of the map file.
std::string map_file_text(const ProgramGenerator& g);

// Writes <out><job>.map when --map asks for it; an unusable name stops the run with "! Unable
// to open output file ".
void write_map_file(ProgramGenerator& g);

// The source file and line where module m starts; false when it is not known.
bool module_source_place(const ProgramGenerator& g, int m, std::string& file, int32_t& line);

}  // namespace zuv::progen
