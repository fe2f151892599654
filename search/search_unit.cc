// Start-up of the search unit: the program's name and installation directory, the settings of
// every path kind (built-in default, configuration file, environment), the prefixes derived
// from them, and the directory cache of the input search path.
#include "search/search_unit.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "platform/host_path.h"
#include "search/path_text.h"

namespace zuv {

namespace {

constexpr size_t kMaxProgramName = 8;
constexpr char kFontsDefault[] = "c:\\tmpfonts";
constexpr char kHostTempDefault[] = "/tmp";
constexpr char kTexmfBelowPrefix[] = "share/texmf/";

// The base name of the program's own file up to its first ".", as it stands on disk.
std::string program_name_of(std::string_view program_path) {
  size_t slash = program_path.rfind('/');
  std::string_view base =
      slash == std::string_view::npos ? program_path : program_path.substr(slash + 1);
  base = base.substr(0, std::min(base.find('.'), kMaxProgramName));
  return std::string(base);
}

// The directory part of a host path, "" when it has none.
std::string_view directory_of(std::string_view host_path) {
  size_t slash = host_path.rfind('/');
  return slash == std::string_view::npos ? std::string_view() : host_path.substr(0, slash + 1);
}

}  // namespace

void SearchUnit::start(const std::string& program_path, bool with_temp) {
  program_name_ = program_name_of(program_path);
  install_root_ = normalise_path(std::string(directory_of(program_path)) + "../");

  // Built-in defaults. The temporary directory is the host's. Programs live in <prefix>/bin
  // (or a build folder), so the "TeXMF" tree is <prefix>/share/texmf: the built-in "~zuv\\"
  // walks what was installed there, never the build tree's neighbours or a user's home.
  std::optional<std::string> host_temp = environment_.get("TMPDIR");
  std::string temp_default = host_temp && !host_temp->empty() ? *host_temp : kHostTempDefault;
  kinds_.clear();
  kinds_.push_back({"ZUVfiles", "", 0});
  if (with_temp) kinds_.push_back({"temp", temp_default, 0});
  kinds_.push_back({"tempfonts", kFontsDefault, 0});
  kinds_.push_back({"TeXMF", install_root_ + kTexmfBelowPrefix, 0});

  read_config_file();

  // The environment overrides the configuration: "NAME.program" first, then "NAME". The
  // search path of input files takes its variables into the chain instead.
  for (size_t k = 1; k < kinds_.size(); ++k) {
    std::optional<std::string> qualified = environment_.get(kinds_[k].name + "." + program_name_);
    std::optional<std::string> plain = environment_.get(kinds_[k].name);
    if (qualified && !qualified->empty()) {
      kinds_[k].value = *qualified;
    } else if (plain && !plain->empty()) {
      kinds_[k].value = *plain;
    }
  }

  auto value_of = [this](std::string_view name) -> const std::string& {
    return std::find_if(kinds_.begin(), kinds_.end(), [&](const Kind& k) { return k.name == name; })
        ->value;
  };
  home_prefix_ = with_trailing_separator(value_of("TeXMF"));
  const std::string& fonts = value_of("tempfonts");
  fonts_prefix_ = with_trailing_separator(
      !fonts.empty() && fonts[0] == '~' ? home_prefix_ + fonts.substr(1) : fonts);
  temp_dir_.clear();
  if (with_temp) {
    // The directory of temporary files is handed to the host, so it is kept in host form.
    temp_dir_ =
        normalise_path(to_host_path(with_trailing_separator(expand_prefix(value_of("temp")))));
  }

  build_dir_cache();
}

}  // namespace zuv
