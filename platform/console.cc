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

StdConsole::StdConsole(int out_fd, int error_fd)
    : out_fd_(out_fd),
      error_fd_(error_fd),
      line_by_line_(true),
      out_is_terminal_(::isatty(out_fd) == 1) {
  pending_.reserve(kBlockSize);
}

StdConsole::~StdConsole() {
  // Output still pending at destruction belongs to a run that already ended badly; the bytes
  // are given a last chance but a failure cannot be reported any more.
  if (!pending_.empty()) write_all(out_fd_, pending_.data(), pending_.size());
}

void StdConsole::write(std::string_view text) {
  pending_ += text;
  if (pending_.size() >= kBlockSize ||
      (line_by_line_ && text.find('\n') != std::string_view::npos)) {
    flush();
  }
}

void StdConsole::flush() {
  if (pending_.empty()) return;
  bool ok = write_all(out_fd_, pending_.data(), pending_.size());
  int err = errno;
  pending_.clear();
  if (!ok) throw WriteFailure{"standard output", std::strerror(err), true};
  // The first text went out: from now on a file or a pipe receives whole blocks.
  line_by_line_ = out_is_terminal_;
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
  // A failure of standard output cannot be reported here any more; the line on standard error
  // is written all the same.
  if (!pending_.empty()) write_all(out_fd_, pending_.data(), pending_.size());
  pending_.clear();
  std::string text(line);
  text += '\n';
  write_all(error_fd_, text.data(), text.size());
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
