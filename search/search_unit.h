// The file search unit: where input files are looked for, where output and temporary files go.
// It starts before the program's driver: settings come from the environment and "texmf.cnf",
// and the search path of ZUV input files is expanded once into the directory cache.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/environment.h"
#include "platform/run_files.h"
#include "search/dir_listings.h"
#include "search/run_options.h"
#include "terminal/terminal.h"

namespace zuv {

// The three parts of a file name as split_file_name gives them.
struct SplitName {
  std::string dir;   // up to and including the last "\", "/" or ":"
  std::string name;  // up to the first "." after the directory, at most 8 characters
  std::string ext;   // the rest from that ".", at most 4 characters
};

// Splits a name into directory, base name (cut to the DOS 8 characters, as output names keep
// them) and extension (cut to 4, dot included).
SplitName split_file_name(std::string_view text);

// Size of the directory cache: the directories of the search path, packed.
inline constexpr size_t kDirCacheSize = 16384;

class SearchUnit {
 public:
  // A setting of the unit: a path kind with its variable name, value and priority
  // (0 built-in, 1 unqualified configuration line, 2 line qualified with the program's name).
  struct Kind {
    std::string name;
    std::string value;
    int priority = 0;
  };

  SearchUnit(Terminal& terminal, const Environment& environment)
      : terminal_(terminal), environment_(environment) {}

  // Start-up. program_path is the program's own file; its base name is the program name used
  // in qualified settings. with_temp is false for the document generator, which has no
  // temporary files and so no "temp" kind. When the search path does not fit the cache, prints
  // "Directory cache size too small", names the element that filled it on standard error, and
  // throws ProgramHalt{4}.
  void start(const std::string& program_path, bool with_temp);

  // "~" at the front becomes home_prefix, "%" fonts_prefix; other names are unchanged.
  std::string expand_prefix(std::string_view name) const;

  // The host path of an existing file for the name, or "?" when there is none. A name with a
  // directory is looked for there only; otherwise in each cached directory in order, the full
  // name first, then the two 8-character forms of a long base name. Each directory is read
  // once per run; later probes look the name up in that listing.
  std::string find_input_file(std::string_view name);

  // Fixes output_dir: parameter number base + number when the command line has more than base
  // parameters, else the answer to the question "Output path [.\]: ".
  void ask_output_path(const std::vector<std::string>& params, int param_base, int number);
  const std::string& output_dir() const { return output_dir_; }
  void set_output_dir(std::string dir) { output_dir_ = std::move(dir); }

  // Prints "! Unable to open output file " and the name on a new line and throws
  // ProgramHalt{4}.
  [[noreturn]] void cannot_open_output(std::string_view name);

  // Creates a new empty file with a unique name in temp_dir and returns its full name; on
  // failure prints "Error N creating temp file" and throws ProgramHalt{4}.
  std::string make_temp_file();

  // What start-up computed (for tests and the statistics of the programs).
  const std::string& program_name() const { return program_name_; }
  const std::string& install_root() const { return install_root_; }
  const std::string& home_prefix() const { return home_prefix_; }
  const std::string& fonts_prefix() const { return fonts_prefix_; }
  const std::string& temp_dir() const { return temp_dir_; }
  const std::vector<Kind>& kinds() const { return kinds_; }
  // The cached directories of the input search path in search order ("" is the current
  // directory), as written in the cache.
  std::vector<std::string> search_directories() const;
  size_t dir_cache_fill() const { return cache_fill_; }
  // How many directories the run has read from the host.
  size_t directories_read() const { return listings_.directories_read(); }

  // The run's own options, and the files it read and wrote (texmf.cnf among the files read).
  RunOptions options;
  RunFiles files;

 private:
  Terminal& terminal_;
  const Environment& environment_;
  std::string program_name_;
  std::string install_root_;
  std::string home_prefix_;
  std::string fonts_prefix_;
  std::string temp_dir_;
  std::string output_dir_;
  std::vector<Kind> kinds_;
  // Directory cache: each entry a two-byte length (low byte first) and the directory's text.
  std::vector<uint8_t> cache_;
  size_t cache_fill_ = 0;
  DirListings listings_;

  // Implemented in the files of search/ named after them.
  void read_config_file();
  void parse_config_line(std::string_view line);
  void build_dir_cache();
  [[noreturn]] void cache_too_small(const std::string& element);
  friend class SearchUnitTestAccess;
};

}  // namespace zuv
