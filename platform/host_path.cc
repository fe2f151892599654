/*
 * Turns DOS-form names into host paths, checks their lengths and normalises them, and wraps the
 * POSIX calls the file search needs: directory listings, device-and-inode identities, type tests
 * and temporary files. Every query asks the host afresh; nothing is kept between calls.
 */
#include "platform/host_path.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>

namespace zuv {

std::string to_host_path(std::string_view name) {
  // Only a letter followed by a colon counts as a drive: "c:\src" loses "c:" and becomes "/src",
  // while "1:x" keeps its colon.
  if (name.size() >= 2 && std::isalpha(static_cast<unsigned char>(name[0])) && name[1] == ':') {
    name.remove_prefix(2);
  }
  std::string out(name);
  std::replace(out.begin(), out.end(), '\\', '/');
  return out;
}

bool host_name_fits(std::string_view host_path) {
  if (host_path.size() > kMaxPathText) return false;
  // run counts characters since the last "/"; with kMaxComponent at 255, the 256th character of
  // one component fails the name.
  size_t run = 0;
  for (char c : host_path) {
    if (c == '/') {
      run = 0;
    } else if (++run > kMaxComponent) {
      return false;
    }
  }
  return true;
}

std::string normalise_path(std::string_view host_path) {
  std::string path(host_path);
  // An empty path is taken as the current directory; when getcwd fails, "/" is used as the base.
  if (path.empty() || path[0] != '/') {
    char buf[4096];
    std::string cwd = getcwd(buf, sizeof buf) != nullptr ? buf : "/";
    path = cwd + "/" + path;
  }
  // Read before the rebuild drops empty parts, so "a/b/" keeps its final slash, while a path
  // reducing to nothing returns "/" with no second slash.
  bool trailing = path.back() == '/';
  std::vector<std::string> parts;
  size_t i = 0;
  while (i < path.size()) {
    size_t j = path.find('/', i);
    if (j == std::string::npos) j = path.size();
    std::string part = path.substr(i, j - i);
    if (part == "..") {
      // A ".." at the root is dropped, so "/../x" becomes "/x".
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    i = j + 1;
  }
  std::string out;
  for (const auto& part : parts) out += "/" + part;
  if (out.empty()) return "/";
  if (trailing) out += '/';
  return out;
}

std::string own_program_path(const char* argv0) {
  char buf[4096];
  // readlink adds no terminator, so one byte is left spare and n gives the length; a failure falls
  // back to argv0, or "" when that is null.
  ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n > 0) return std::string(buf, static_cast<size_t>(n));
  return argv0 != nullptr ? argv0 : "";
}

DirListing read_directory(const std::string& host_dir) {
  DirListing listing;
  DIR* dir = opendir(host_dir.empty() ? "." : host_dir.c_str());
  if (dir == nullptr) return listing;
  listing.readable = true;
  const int fd = dirfd(dir);
  while (dirent* e = readdir(dir)) {
    const char* name = e->d_name;
    // Skips exactly "." and ".."; a name such as "..x" is kept.
    if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'))) continue;
    unsigned char type = e->d_type;
    if (type == DT_UNKNOWN || type == DT_LNK) {
      // The file system gave no type, or the entry is a link: its target decides.
      struct stat st;
      // Reset first, so a failed stat or a target that is neither a directory nor a regular file
      // leaves the entry out.
      type = DT_UNKNOWN;
      if (fstatat(fd, name, &st, 0) == 0) {
        if (S_ISDIR(st.st_mode)) type = DT_DIR;
        if (S_ISREG(st.st_mode)) type = DT_REG;
      }
    }
    if (type == DT_DIR) listing.directories.emplace_back(name);
    if (type == DT_REG) listing.files.emplace_back(name);
  }
  closedir(dir);
  std::sort(listing.directories.begin(), listing.directories.end());
  return listing;
}

namespace {

FileIdentity identity_of(const struct stat& st) {
  return FileIdentity{static_cast<unsigned long long>(st.st_dev),
                      static_cast<unsigned long long>(st.st_ino)};
}

}  // namespace

std::optional<FileIdentity> directory_identity(const std::string& host_dir) {
  struct stat st;
  if (stat(host_dir.empty() ? "." : host_dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
    return std::nullopt;
  }
  return identity_of(st);
}

std::optional<FileIdentity> file_identity(const std::string& host_path) {
  struct stat st;
  if (stat(host_path.c_str(), &st) != 0) return std::nullopt;
  return identity_of(st);
}

bool is_regular_file(const std::string& host_path) {
  struct stat st;
  return stat(host_path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool is_directory(const std::string& host_path) {
  struct stat st;
  return stat(host_path.empty() ? "." : host_path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool same_file(const std::string& host_a, const std::string& host_b) {
  const std::optional<FileIdentity> a = file_identity(host_a);
  // The has_value test matters: two missing names both give nothing, which would compare equal.
  return a.has_value() && a == file_identity(host_b);
}

int make_unique_file(const std::string& host_dir, std::string& full_name) {
  std::string pattern = host_dir;
  if (!pattern.empty() && pattern.back() != '/') pattern += '/';
  // mkstemp replaces the six X characters; an empty host_dir puts the file in the current
  // directory.
  pattern += "zuvXXXXXX";
  std::vector<char> buf(pattern.begin(), pattern.end());
  buf.push_back('\0');
  int fd = mkstemp(buf.data());
  if (fd < 0) return errno;
  close(fd);
  full_name = buf.data();
  return 0;
}

void remove_file(const std::string& host_path) {
  unlink(host_path.c_str());
}

}  // namespace zuv
