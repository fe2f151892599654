// The one place that knows the host's file system. Names arrive in DOS form ("\" and ":" as
// separators, a drive letter in front) or in host form; both are handed to the OS as host
// paths. Names are printed as the user wrote them; only what goes to the OS is converted.
#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zuv {

// Limits of the host's names: a directory or file-name text, and one component.
inline constexpr size_t kMaxPathText = 1023;
inline constexpr size_t kMaxComponent = 255;

// "\" and ":" separate directories in DOS names; "/" does too.
inline bool is_dir_separator(char c) {
  return c == '\\' || c == '/' || c == ':';
}

// The host form of a name: every "\" becomes "/", a leading drive letter and ":" is dropped
// (so "c:\src\" is "/src/" and "c:" alone is the current directory).
std::string to_host_path(std::string_view name);

// True when the host can take the name: at most kMaxPathText characters and no component
// longer than kMaxComponent. Longer names are never cut; they are simply not found or not opened.
bool host_name_fits(std::string_view host_path);

// An absolute host path with no "." or ".." components and no doubled "/"; a trailing "/" is
// kept. Relative paths are taken from the current directory. Symbolic links are not resolved.
std::string normalise_path(std::string_view host_path);

// The path of the running program's own file: /proc/self/exe, else argv0.
std::string own_program_path(const char* argv0);

// What a directory holds, as the file search needs it. Links count as what they point to; other
// entries (devices, sockets, dangling links) are left out.
struct DirListing {
  bool readable = false;                 // the directory could be opened and read
  std::vector<std::string> files;        // regular files, in the order the host gives them
  std::vector<std::string> directories;  // directories other than "." and "..", sorted by name
};

// Reads a directory once ("" is the current directory). The entry types come from the
// directory itself; an entry is looked at with stat only when its type is unknown or it is a
// symbolic link. A directory that cannot be read gives a listing that is not readable.
DirListing read_directory(const std::string& host_dir);

// A file or directory as the host knows it, whatever name reached it.
struct FileIdentity {
  unsigned long long device = 0;
  unsigned long long inode = 0;
  auto operator<=>(const FileIdentity&) const = default;
};

// The identity of an existing directory ("" is the current directory); nothing otherwise.
std::optional<FileIdentity> directory_identity(const std::string& host_dir);

// The identity of an existing file of any kind; nothing otherwise.
std::optional<FileIdentity> file_identity(const std::string& host_path);

bool is_regular_file(const std::string& host_path);
bool is_directory(const std::string& host_path);

// True when both names exist and are the same file (same device and inode).
bool same_file(const std::string& host_a, const std::string& host_b);

// Creates a new empty file with a unique name in the directory (mkstemp) and closes it. On
// success returns 0 and sets full_name to the directory followed by the generated name; on
// failure returns errno.
int make_unique_file(const std::string& host_dir, std::string& full_name);

// Removes a file; failures are ignored.
void remove_file(const std::string& host_path);

}  // namespace zuv
