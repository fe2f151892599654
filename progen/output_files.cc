#include "progen/output_files.h"

#include "platform/host_path.h"
#include "progen/auto_file.h"
#include "progen/program_generator.h"
#include "progen/source_map.h"

namespace zuv::progen {

namespace {

// The characters of name p as they are written.
std::string name_characters(ProgramGenerator& g, int p) {
  std::string text;
  for (uint8_t c : g.names.characters(p)) text += static_cast<char>(char_out_map[c]);
  return text;
}

// True when the host file is one of the Pascal files being written.
bool written_now(ProgramGenerator& g, const std::string& host) {
  OutputFiles& f = g.files;
  const std::pair<const TextOutput*, const std::string*> open_files[] = {
      {&f.main_file, &f.main_name},
      {&f.split_file, &f.split_name},
      {&f.unit_file, &f.unit_name},
      {&f.interface_file, &f.interface_name}};
  for (const auto& [file, name] : open_files) {
    if (!file->is_open()) continue;
    // An output that waits in a temporary file may not exist yet under its own name.
    const std::string written = to_host_path(*name);
    if (same_file(host, written) || normalise_path(host) == normalise_path(written)) return true;
  }
  return false;
}

}  // namespace

void open_main_file(ProgramGenerator& g) {
  OutputFiles& files = g.files;
  files.main_name = g.search.output_dir() + g.front_end.job_name + ".pas";
  g.front_end.file_name_text = files.main_name;
  const std::string host = to_host_path(files.main_name);
  // Opening an input of the run, such as a source named "prog.pas", would destroy it.
  if (!host_name_fits(host) || g.front_end.is_open_input(host) ||
      !files.main_file.open(host, files.main_name, g.search.files)) {
    g.search.cannot_open_output(files.main_name);
  }
  map_file_opened(g, files.main_name);
}

std::string included_file_base(ProgramGenerator& g, int p) {
  return split_file_name(name_characters(g, p)).name;
}

void open_named_output(ProgramGenerator& g, TextOutput& file, std::string& name, int p,
                       std::string_view extension) {
  name = g.search.output_dir() + included_file_base(g, p) + std::string(extension);
  g.front_end.file_name_text = name;
  const std::string host = to_host_path(name);
  // Opening a file that is being written or read would destroy it.
  if (!host_name_fits(host) || written_now(g, host) || g.front_end.is_open_input(host) ||
      !file.open(host, name, g.search.files)) {
    g.search.cannot_open_output(name);
  }
  map_file_opened(g, name);
}

void write_output_line(ProgramGenerator& g, std::string_view line) {
  OutputFiles& f = g.files;
  int written = 0;
  if (f.to_auto) {
    if (f.auto_file_open) {
      f.auto_file.write_line(line);
      map_line_waiting(g);
      ++written;
    }
  } else {
    if (f.to_main) {
      TextOutput& file = f.split_open() ? f.split_file : f.unit_open() ? f.unit_file : f.main_file;
      file.write_line(line);
      map_line_written(g, f.split_open()  ? f.split_name
                          : f.unit_open() ? f.unit_name
                                          : f.main_name);
      ++written;
    }
    if (f.to_interface && f.interface_file.is_open()) {
      f.interface_file.write_line(line);
      map_line_written(g, f.interface_name);
      ++written;
    }
  }
  g.output_line_count() += written;
}

void flush_output_files(ProgramGenerator& g) {
  OutputFiles& f = g.files;
  for (TextOutput* file : {&f.main_file, &f.split_file, &f.unit_file, &f.interface_file}) {
    file->flush();
  }
  if (f.auto_file_open) f.auto_file.flush();
}

void close_output_files(ProgramGenerator& g) {
  OutputFiles& f = g.files;
  for (TextOutput* file : {&f.main_file, &f.split_file, &f.unit_file, &f.interface_file}) {
    file->close();
  }
  remove_auto_file(g);
}

}  // namespace zuv::progen
