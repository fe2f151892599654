// The files the writer's lines go to. Every finished line passes through write_output_line,
// the one place that decides its destination; here that is the main Pascal file,
// output_dir + job_name + ".pas".
#pragma once

#include <string>
#include <string_view>

#include "platform/text_file.h"

namespace zuv::progen {

class ProgramGenerator;

struct OutputFiles {
  std::string main_name;  // output_dir + job_name + ".pas"
  TextOutput main_file;
};

// Creates the main Pascal file; when it cannot be created the run stops with "! Unable to open
// output file " and the name.
void open_main_file(ProgramGenerator& g);

// Writes one finished line (characters already through char_out_map) and counts it in the
// output line count.
void write_output_line(ProgramGenerator& g, std::string_view line);

}  // namespace zuv::progen
