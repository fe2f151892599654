#include "platform/console.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/halt.h"

namespace zuv {

namespace {

// Writes all bytes to a descriptor, retrying short writes; false with errno set on failure.
bool write_all(int fd, const char* data, size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

StdConsole::~StdConsole() {
  // Output still pending at destruction belongs to a run that already ended badly; the bytes
  // are given a last chance but a failure cannot be reported any more.
  if (!pending_.empty()) write_all(1, pending_.data(), pending_.size());
}

void StdConsole::write(std::string_view text) {
  pending_ += text;
  // Whole lines go out at once, so that a failed write stops the run where it happens.
  if (text.find('\n') != std::string_view::npos || pending_.size() >= 4096) flush();
}

void StdConsole::flush() {
  if (pending_.empty()) return;
  bool ok = write_all(1, pending_.data(), pending_.size());
  int err = errno;
  pending_.clear();
  if (!ok) throw WriteFailure{"standard output", std::strerror(err), true};
}

bool StdConsole::read_line(std::string& line) {
  line.clear();
  int c;
  bool any = false;
  while ((c = std::getchar()) != EOF) {
    any = true;
    if (c == '\n') break;
    line += static_cast<char>(c);
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return any;
}

void StdConsole::write_error(std::string_view line) {
  std::string text(line);
  text += '\n';
  write_all(2, text.data(), text.size());
}

bool CaptureConsole::read_line(std::string& line) {
  line.clear();
  if (input_pos_ >= input_.size()) return false;
  size_t end = input_.find('\n', input_pos_);
  if (end == std::string::npos) end = input_.size();
  line = input_.substr(input_pos_, end - input_pos_);
  input_pos_ = end + 1;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

}  // namespace zuv
