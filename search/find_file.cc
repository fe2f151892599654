// Finding an input file: in the directory the name gives, or along the cached search path.
// In each directory the name is tried as written, then, for a base name longer than DOS's
// eight characters, in the two 8-character forms DOS would have stored it under. A form is
// found when it names a regular file, first with the name's own case, then with any case.
// Directories are read once per run, so a probe is a look-up in a listing held in memory.
#include <optional>
#include <string>
#include <vector>

#include "platform/host_path.h"
#include "search/dir_listings.h"
#include "search/path_text.h"
#include "search/search_unit.h"

namespace zuv {

namespace {

constexpr size_t kShortBase = 8;
constexpr size_t kShortHead = 5;
constexpr size_t kShortTail = 3;
constexpr size_t kShortExtension = 4;  // dot included
constexpr char kNotFound[] = "?";

// The name as written, then for a long base name its first five and last three characters,
// then its first eight, each with the extension cut to DOS length.
std::vector<std::string> name_forms(const std::string& file) {
  std::vector<std::string> forms{file};
  size_t dot = file.find('.');
  std::string base = file.substr(0, dot);
  if (base.size() > kShortBase) {
    std::string ext = dot == std::string::npos ? "" : file.substr(dot, kShortExtension);
    forms.push_back(base.substr(0, kShortHead) + base.substr(base.size() - kShortTail) + ext);
    forms.push_back(base.substr(0, kShortBase) + ext);
  }
  return forms;
}

// The host path of a regular file named form in the host directory dir ("" is the current
// directory): the name as written, else the first name in sorted order that differs from it
// only in case. The directory's listing answers; only a directory that may be searched but not
// read is asked for the name as written.
std::optional<std::string> probe(DirListings& listings, const std::string& dir,
                                 const std::string& form) {
  if (form.empty()) return std::nullopt;
  std::string path = dir + form;
  if (!host_name_fits(path)) return std::nullopt;
  const DirListing& listing = listings.of(dir);
  if (!listing.readable) {
    if (is_regular_file(path)) return path;
    return std::nullopt;
  }
  const std::string* other_case = nullptr;
  for (const std::string& file : listing.files) {
    if (file.size() != form.size()) continue;
    if (file == form) return path;
    if (equal_ignoring_case(file, form) && (other_case == nullptr || file < *other_case)) {
      other_case = &file;
    }
  }
  if (other_case != nullptr) return dir + *other_case;
  return std::nullopt;
}

std::optional<std::string> find_in(DirListings& listings, const std::string& dir,
                                   const std::vector<std::string>& forms) {
  for (const std::string& form : forms) {
    if (std::optional<std::string> found = probe(listings, dir, form)) return found;
  }
  return std::nullopt;
}

}  // namespace

std::string SearchUnit::find_input_file(std::string_view name) {
  std::string full = expand_prefix(name);
  if (full.size() > kMaxPathText) return kNotFound;
  size_t name_start = 0;
  for (size_t i = full.size(); i > 0; --i) {
    if (is_dir_separator(full[i - 1])) {
      name_start = i;
      break;
    }
  }
  std::vector<std::string> forms = name_forms(full.substr(name_start));
  if (name_start > 0) {
    return find_in(listings_, to_host_path(full.substr(0, name_start)), forms).value_or(kNotFound);
  }
  for (const std::string& dir : search_directories()) {
    if (std::optional<std::string> found = find_in(listings_, dir, forms)) return *found;
  }
  return kNotFound;
}

}  // namespace zuv
