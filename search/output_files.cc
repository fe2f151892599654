// The output directory of a run, the one report of an output file that cannot be created, and
// uniquely named temporary files.
#include <string>

#include "platform/halt.h"
#include "platform/host_path.h"
#include "search/search_unit.h"

namespace zuv {

namespace {
constexpr int kSearchUnitStop = 4;
}  // namespace

void SearchUnit::ask_output_path(const std::vector<std::string>& params, int param_base,
                                 int number) {
  std::string path;
  size_t base = static_cast<size_t>(param_base);
  if (params.size() > base) {
    size_t index = base + static_cast<size_t>(number) - 1;
    if (index < params.size()) path = params[index];
  } else {
    path = terminal_.ask("Output path [.\\]: ");
  }
  // Only the directory part counts: an answer naming a directory ends in a separator.
  output_dir_ = split_file_name(path).dir;
}

void SearchUnit::cannot_open_output(std::string_view name) {
  terminal_.start_line();
  terminal_.print("! Unable to open output file ");
  terminal_.print(name);
  terminal_.end_line();
  throw ProgramHalt{kSearchUnitStop};
}

std::string SearchUnit::make_temp_file() {
  std::string full_name;
  int error = make_unique_file(temp_dir_, full_name);
  if (error != 0) {
    terminal_.start_line();
    terminal_.print("Error ");
    terminal_.print_number(error);
    terminal_.print(" creating temp file");
    terminal_.end_line();
    throw ProgramHalt{kSearchUnitStop};
  }
  return full_name;
}

}  // namespace zuv
