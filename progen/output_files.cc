#include "progen/output_files.h"

#include "platform/host_path.h"
#include "progen/program_generator.h"

namespace zuv::progen {

void open_main_file(ProgramGenerator& g) {
  OutputFiles& files = g.files;
  files.main_name = g.search.output_dir() + g.front_end.job_name + ".pas";
  g.front_end.file_name_text = files.main_name;
  const std::string host = to_host_path(files.main_name);
  if (!host_name_fits(host) || !files.main_file.open(host, files.main_name)) {
    g.search.cannot_open_output(files.main_name);
  }
}

void write_output_line(ProgramGenerator& g, std::string_view line) {
  g.files.main_file.write_line(line);
  ++g.output_line_count();
}

}  // namespace zuv::progen
