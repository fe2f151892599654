// A fresh directory for one test: made with mkdtemp, made the current directory while the
// test runs, and removed with everything in it afterwards.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>

namespace zuv {

class ScratchDir {
 public:
  ScratchDir() : saved_cwd_(std::filesystem::current_path()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "zuv_test_XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    // The current directory is reported without symbolic links; so is the scratch path.
    path_ = std::filesystem::canonical(pattern).string() + "/";
    std::filesystem::current_path(path_);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  ~ScratchDir() {
    std::error_code ignored;
    std::filesystem::current_path(saved_cwd_, ignored);
    std::filesystem::remove_all(path_, ignored);
  }

  // The directory's full path, ending in "/".
  const std::string& path() const { return path_; }

  // Makes a directory (with its parents) below the scratch directory; returns its full path
  // ending in "/".
  std::string make_dir(const std::string& relative) const {
    std::filesystem::create_directories(path_ + relative);
    return path_ + relative + (relative.empty() || relative.back() == '/' ? "" : "/");
  }

  // Writes a file below the scratch directory (making its directory); returns its full path.
  std::string write_file(const std::string& relative, const std::string& bytes = "") const {
    std::filesystem::path full = path_ + relative;
    std::filesystem::create_directories(full.parent_path());
    std::ofstream(full, std::ios::binary) << bytes;
    return full.string();
  }

 private:
  std::filesystem::path saved_cwd_;
  std::string path_;
};

}  // namespace zuv
