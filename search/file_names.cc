// Splitting of file names and the "~" and "%" prefixes.
#include <algorithm>

#include "platform/host_path.h"
#include "search/search_unit.h"

namespace zuv {

namespace {
constexpr size_t kMaxBaseName = 8;
constexpr size_t kMaxExtension = 4;
}  // namespace

SplitName split_file_name(std::string_view text) {
  size_t name_start = 0;
  for (size_t i = text.size(); i > 0; --i) {
    if (is_dir_separator(text[i - 1])) {
      name_start = i;
      break;
    }
  }
  // The directory is never cut: a directory too long for the host is then simply not found
  // or not created, instead of naming some other directory.
  SplitName split;
  split.dir = std::string(text.substr(0, name_start));
  std::string_view rest = text.substr(name_start);
  size_t dot = rest.find('.');
  split.name = std::string(rest.substr(0, std::min(dot, kMaxBaseName)));
  if (dot != std::string_view::npos) split.ext = std::string(rest.substr(dot, kMaxExtension));
  return split;
}

std::string SearchUnit::expand_prefix(std::string_view name) const {
  if (!name.empty() && name[0] == '~') return home_prefix_ + std::string(name.substr(1));
  if (!name.empty() && name[0] == '%') return fonts_prefix_ + std::string(name.substr(1));
  return std::string(name);
}

}  // namespace zuv
