// The files the writer's lines go to, and the routing flags that choose among them. Every
// finished line passes through write_output_line, the one place that decides its destination:
// the temporary file alone while to_auto is set; else, with to_main, the open include file of
// a split, or else the open unit's implementation file, or else the main Pascal file; and, with
// to_interface, the unit's interface file as well. With neither flag the line is dropped.
#pragma once

#include <string>
#include <string_view>

#include "platform/text_file.h"

namespace zuv::progen {

class ProgramGenerator;

struct OutputFiles {
  std::string main_name;  // output_dir + job_name + ".pas"
  TextOutput main_file;
  // X.pas of TP_split, while the split lasts.
  std::string split_name;
  TextOutput split_file;
  // X.pas and X.tpi of TP_unit, while the unit lasts.
  std::string unit_name;
  TextOutput unit_file;
  std::string interface_name;
  TextOutput interface_file;
  // The temporary file that gathers the assignments of pointer variables until the next body
  // starts; auto_name is its host name while it exists.
  std::string auto_name;
  TextOutput auto_file;
  bool auto_file_open = false;
  // Where lines go.
  bool to_main = true;
  bool to_interface = false;
  bool to_auto = false;

  bool split_open() const { return split_file.is_open(); }
  bool unit_open() const { return unit_file.is_open(); }
};

// Creates the main Pascal file; when it cannot be created the run stops with "! Unable to open
// output file " and the name.
void open_main_file(ProgramGenerator& g);

// Creates the file output_dir + the characters of name p + extension (".pas" or ".tpi") and
// keeps its name. The base name keeps the DOS cut to 8 characters, as every output name does.
// A file that cannot be created, or one that is already being written or read, stops the run
// with "! Unable to open output file " and the name.
void open_named_output(ProgramGenerator& g, TextOutput& file, std::string& name, int p,
                       std::string_view extension);

// The name that an include directive gives for the file of name p: its characters with the
// same cut to 8 as the file's name, so that the directive names the file that was created.
std::string included_file_base(ProgramGenerator& g, int p);

// Writes one finished line (characters already through char_out_map) to the destinations the
// routing flags choose, and counts it once for each file it is written to.
void write_output_line(ProgramGenerator& g, std::string_view line);

// Writes out what every open output file holds buffered; a failed write stops the run.
void flush_output_files(ProgramGenerator& g);

// Closes every output file that is still open and removes the temporary file.
void close_output_files(ProgramGenerator& g);

}  // namespace zuv::progen
