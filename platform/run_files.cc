#include "platform/run_files.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/halt.h"

namespace zuv {

namespace {

// The longest part of the target's name that goes into a temporary file's name, so that the
// temporary name fits wherever the target's does.
constexpr size_t kTempNamePart = 40;

void add_once(std::vector<std::string>& list, const std::string& name) {
  if (std::find(list.begin(), list.end(), name) == list.end()) list.push_back(name);
}

// True when both files hold the same bytes; false too when either cannot be read.
bool same_contents(const std::string& a, const std::string& b) {
  int fa = ::open(a.c_str(), O_RDONLY | O_CLOEXEC);
  int fb = fa < 0 ? -1 : ::open(b.c_str(), O_RDONLY | O_CLOEXEC);
  bool same = fa >= 0 && fb >= 0;
  struct stat sa, sb;
  if (same) {
    same = ::fstat(fa, &sa) == 0 && ::fstat(fb, &sb) == 0 && S_ISREG(sa.st_mode) &&
           S_ISREG(sb.st_mode) && sa.st_size == sb.st_size;
  }
  char ba[8192], bb[8192];
  while (same) {
    ssize_t na = ::read(fa, ba, sizeof ba);
    if (na < 0 && errno == EINTR) continue;
    if (na <= 0) {
      same = na == 0;
      break;
    }
    // The other file has the same size, so the same count of bytes follows.
    ssize_t got = 0;
    while (got < na) {
      ssize_t nb = ::read(fb, bb + got, static_cast<size_t>(na - got));
      if (nb < 0 && errno == EINTR) continue;
      if (nb <= 0) break;
      got += nb;
    }
    same = got == na && std::memcmp(ba, bb, static_cast<size_t>(na)) == 0;
  }
  if (fa >= 0) ::close(fa);
  if (fb >= 0) ::close(fb);
  return same;
}

// The mode a file created with 0666 gets under the process's umask.
mode_t new_file_mode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

void RunFiles::note_read(const std::string& host_path) {
  add_once(read_, host_path);
}

void RunFiles::note_written(const std::string& host_path) {
  add_once(written_, host_path);
}

void RunFiles::add_replacement(const std::string& temp_path, const std::string& target_path) {
  replacements_.push_back({temp_path, target_path});
}

void RunFiles::add_removal(const std::string& target_path) {
  add_once(removals_, target_path);
}

void RunFiles::commit() {
  // A target that is written anew is not removed.
  for (const std::string& target : removals_) {
    const bool rewritten = std::any_of(replacements_.begin(), replacements_.end(),
                                       [&](const Replacement& r) { return r.target == target; });
    if (!rewritten) ::unlink(target.c_str());
  }
  removals_.clear();
  // In the order the files were finished, so that a target written twice keeps the last.
  while (!replacements_.empty()) {
    const Replacement r = replacements_.front();
    replacements_.erase(replacements_.begin());
    if (same_contents(r.temp, r.target)) {
      ::unlink(r.temp.c_str());
      continue;
    }
    if (::rename(r.temp.c_str(), r.target.c_str()) != 0) {
      const std::string reason = std::strerror(errno);
      ::unlink(r.temp.c_str());
      abandon();
      throw WriteFailure{r.target, reason};
    }
  }
}

void RunFiles::abandon() {
  for (const Replacement& r : replacements_) ::unlink(r.temp.c_str());
  replacements_.clear();
  removals_.clear();
}

int open_replacement(const std::string& target_path, std::string& temp_path,
                     std::string& replaced_path, bool& write_in_place) {
  write_in_place = false;
  replaced_path = target_path;
  mode_t mode = new_file_mode();
  struct stat st;
  if (::lstat(target_path.c_str(), &st) == 0) {
    if (S_ISLNK(st.st_mode)) {
      // A link is kept: the file it names is the one replaced.
      char* resolved = ::realpath(target_path.c_str(), nullptr);
      const bool to_file = resolved != nullptr && ::stat(resolved, &st) == 0 && S_ISREG(st.st_mode);
      if (to_file) replaced_path = resolved;
      std::free(resolved);
      if (!to_file) {
        write_in_place = true;
        return -1;
      }
    } else if (!S_ISREG(st.st_mode)) {
      write_in_place = true;
      return -1;
    }
    mode = st.st_mode & 07777;
  }
  const size_t slash = replaced_path.rfind('/');
  const std::string dir = slash == std::string::npos ? "" : replaced_path.substr(0, slash + 1);
  const std::string base =
      slash == std::string::npos ? replaced_path : replaced_path.substr(slash + 1);
  std::string pattern = dir + "." + base.substr(0, kTempNamePart) + ".XXXXXX";
  const int fd = ::mkstemp(pattern.data());
  if (fd < 0) return -1;
  ::fcntl(fd, F_SETFD, FD_CLOEXEC);
  ::fchmod(fd, mode);
  temp_path = pattern;
  return fd;
}

}  // namespace zuv
