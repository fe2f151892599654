// The search path of input files and its directory cache. The path is a chain of three texts
// (the "ZUVfiles" variable, the configuration value, the built-in path); each is split at ";"
// into elements, each element is walked into the directories it names (wildcards and "\\"
// for a directory with all its subdirectories), and the directories are packed in search
// order into one block: a two-byte length, low byte first, then the directory's host text.
#include <array>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/halt.h"
#include "platform/host_path.h"
#include "search/dir_listings.h"
#include "search/path_text.h"
#include "search/search_unit.h"

namespace zuv {

namespace {

// The current directory, then "zuv" below the "~" directory with all its subdirectories.
constexpr char kBuiltInPath[] = ".;~zuv\\\\";
constexpr size_t kCacheGranule = 16;
constexpr int kSearchUnitStop = 4;

using Chain = std::array<std::string, 3>;

bool has_wildcard(std::string_view component) {
  return component.find_first_of("*?") != std::string_view::npos;
}

// "*" matches any run of characters, "?" any one character; letters match without regard to
// case, as DOS names do.
bool wildcard_match(std::string_view pattern, std::string_view name) {
  size_t p = 0;
  size_t n = 0;
  size_t star = std::string_view::npos;
  size_t resume = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      resume = n;
    } else if (p < pattern.size() &&
               (pattern[p] == '?' || lower_case(pattern[p]) == lower_case(name[n]))) {
      ++p;
      ++n;
    } else if (star != std::string_view::npos) {
      p = star + 1;
      n = ++resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

// Splits the chain's text at ";". An empty element stands for the whole expansion of the next
// text of the chain; in the last text it stands for nothing.
void expand_chain(const Chain& chain, size_t index, std::vector<std::string>& elements) {
  std::string_view text = chain[index];
  size_t start = 0;
  for (;;) {
    size_t end = text.find(';', start);
    std::string_view element = text.substr(start, end - start);
    if (!element.empty()) {
      elements.emplace_back(element);
    } else if (index + 1 < chain.size()) {
      expand_chain(chain, index + 1, elements);
    }
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
}

// The components of a host directory text below the root, relative texts taken from the
// current directory; "." and ".." are resolved. An empty component (a doubled "/") is kept:
// it stands for a directory with all its subdirectories.
std::vector<std::string> components_of(std::string_view host_dir) {
  std::vector<std::string> parts;
  if (!host_dir.empty() && host_dir.front() == '/') {
    host_dir.remove_prefix(1);
  } else {
    parts = components_of(normalise_path(""));
  }
  if (host_dir.empty()) return parts;
  if (host_dir.back() == '/') host_dir.remove_suffix(1);
  size_t start = 0;
  for (;;) {
    size_t end = host_dir.find('/', start);
    std::string_view part = host_dir.substr(start, end - start);
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (part != ".") {
      parts.emplace_back(part);
    }
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return parts;
}

// Called with each directory a walk reaches, in search order.
using DirectoryFound = std::function<void(const std::string&)>;

// Walks the components from dir (a host directory text ending in "/"), handing every directory
// reached at the end of the components to found. Directories are read through the run's
// listings, so none is read twice.
void walk(DirListings& listings, const std::vector<std::string>& components, size_t index,
          const std::string& dir, const DirectoryFound& found) {
  // Everything below a directory text that is already too long is too long as well.
  if (dir.size() > kMaxPathText) return;
  if (index == components.size()) {
    found(dir);
    return;
  }
  const std::string& component = components[index];
  if (component.size() > kMaxComponent) return;
  if (component.empty()) {
    // The directory itself, then every subdirectory at any depth, in sorted pre-order.
    walk(listings, components, index + 1, dir, found);
    for (const std::string& sub : listings.of(dir).directories) {
      if (sub[0] != '.') walk(listings, components, index, dir + sub + "/", found);
    }
  } else if (!has_wildcard(component)) {
    if (is_directory(dir + component)) {
      walk(listings, components, index + 1, dir + component + "/", found);
      return;
    }
    for (const std::string& sub : listings.of(dir).directories) {
      if (equal_ignoring_case(sub, component)) {
        walk(listings, components, index + 1, dir + sub + "/", found);
        return;
      }
    }
  } else {
    for (const std::string& sub : listings.of(dir).directories) {
      if (sub[0] != '.' && wildcard_match(component, sub)) {
        walk(listings, components, index + 1, dir + sub + "/", found);
      }
    }
  }
}

// Hands found the directories one element names, after its prefix was expanded. The element
// "." stands for the current directory, cached as the empty entry so that files are looked up
// by their bare names.
void element_directories(DirListings& listings, const std::string& element,
                         const DirectoryFound& found) {
  std::string text = with_trailing_separator(element);
  if (text == ".\\" || text == "./") {
    found("");
    return;
  }
  walk(listings, components_of(to_host_path(text)), 0, "/", found);
}

bool append_entry(std::vector<uint8_t>& cache, size_t& fill, const std::string& dir) {
  if (fill + 2 + dir.size() > cache.size()) return false;
  cache[fill++] = static_cast<uint8_t>(dir.size() & 0xFF);
  cache[fill++] = static_cast<uint8_t>(dir.size() >> 8);
  std::copy(dir.begin(), dir.end(), cache.begin() + static_cast<std::ptrdiff_t>(fill));
  fill += dir.size();
  return true;
}

}  // namespace

void SearchUnit::build_dir_cache() {
  cache_.assign(kDirCacheSize, 0);
  cache_fill_ = 0;
  const std::string& variable = kinds_[0].name;
  std::optional<std::string> own = environment_.get(variable + "." + program_name_);
  std::optional<std::string> plain = environment_.get(variable);
  Chain chain{own && !own->empty() ? *own : plain.value_or(""), kinds_[0].value, kBuiltInPath};
  std::vector<std::string> elements;
  expand_chain(chain, 0, elements);

  // Each directory goes into the cache as soon as the walk reaches it, so that a path naming
  // more directories than the cache holds stops the run at once, not after the whole walk.
  std::set<std::string> cached;
  for (const std::string& element : elements) {
    element_directories(listings_, expand_prefix(element), [&](const std::string& dir) {
      if (!cached.insert(dir).second) return;  // the first occurrence keeps its place
      if (!append_entry(cache_, cache_fill_, dir)) cache_too_small(element);
    });
  }
  // The unused end of the block is given back.
  cache_.resize((cache_fill_ + kCacheGranule - 1) / kCacheGranule * kCacheGranule);
  cache_.shrink_to_fit();
}

void SearchUnit::cache_too_small(const std::string& element) {
  terminal_.start_line();
  terminal_.print("Directory cache size too small");
  terminal_.end_line();
  // Standard output says what DOS said; standard error says which element filled the cache
  // and what to change.
  std::string where = "\"" + element + "\"";
  std::string host = to_host_path(expand_prefix(element));
  if (host != element) where += " (" + host + ")";
  terminal_.flush();
  terminal_.console().write_error("The search path element " + where +
                                  " names more directories than the cache holds; the variable " +
                                  kinds_[0].name + " chooses the search path (for example " +
                                  kinds_[0].name + "=.)");
  throw ProgramHalt{kSearchUnitStop};
}

std::vector<std::string> SearchUnit::search_directories() const {
  std::vector<std::string> dirs;
  size_t pos = 0;
  while (pos < cache_fill_) {
    size_t length = cache_[pos] | static_cast<size_t>(cache_[pos + 1]) << 8;
    pos += 2;
    dirs.emplace_back(reinterpret_cast<const char*>(cache_.data() + pos), length);
    pos += length;
  }
  return dirs;
}

}  // namespace zuv
