#include "platform/text_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/halt.h"

namespace zuv {

namespace {
constexpr int kCtrlZ = 26;
constexpr size_t kBufferSize = 4096;
}  // namespace

bool TextInput::open(const std::string& host_path) {
  close();
  file_ = std::fopen(host_path.c_str(), "rb");
  ended_ = false;
  if (file_ != nullptr) std::setvbuf(file_, nullptr, _IOFBF, kBufferSize);
  return file_ != nullptr;
}

int TextInput::next_byte() {
  if (ended_ || file_ == nullptr) return EOF;
  int c = std::getc(file_);
  if (c == EOF || c == kCtrlZ) {
    ended_ = true;
    return EOF;
  }
  return c;
}

bool TextInput::at_end() {
  if (ended_ || file_ == nullptr) return true;
  int c = std::getc(file_);
  if (c == EOF || c == kCtrlZ) {
    ended_ = true;
    return true;
  }
  std::ungetc(c, file_);
  return false;
}

bool TextInput::read_line(std::string& line, size_t max_length) {
  line.clear();
  if (at_end()) return false;
  int c;
  while ((c = next_byte()) != EOF && c != '\n') {
    if (line.size() < max_length + 1) line += static_cast<char>(c);
  }
  // A CR that stood just before the line end is part of the DOS line end, not of the line.
  // (One character more than kept is collected, so that a CR of a line of exactly max_length
  // characters is still seen here.)
  if (c == '\n' && !line.empty() && line.back() == '\r') line.pop_back();
  if (line.size() > max_length) line.resize(max_length);
  return true;
}

void TextInput::close() {
  if (file_ != nullptr) std::fclose(file_);
  file_ = nullptr;
  ended_ = true;
}

TextOutput::~TextOutput() {
  if (fd_ >= 0) ::close(fd_);
}

bool TextOutput::open(const std::string& host_path, const std::string& display_name) {
  if (fd_ >= 0) ::close(fd_);
  buffer_.clear();
  name_ = display_name;
  fd_ = ::open(host_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  return fd_ >= 0;
}

void TextOutput::write(std::string_view text) {
  buffer_ += text;
  if (buffer_.size() >= kBufferSize) flush();
}

void TextOutput::write_line(std::string_view text) {
  buffer_ += text;
  buffer_ += '\n';
  if (buffer_.size() >= kBufferSize) flush();
}

void TextOutput::flush() {
  if (fd_ < 0) return;
  const char* data = buffer_.data();
  size_t size = buffer_.size();
  while (size > 0) {
    ssize_t n = ::write(fd_, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      std::string reason = std::strerror(errno);
      buffer_.clear();
      throw WriteFailure{name_, reason};
    }
    data += n;
    size -= static_cast<size_t>(n);
  }
  buffer_.clear();
}

void TextOutput::close() {
  if (fd_ < 0) return;
  try {
    flush();
  } catch (...) {
    ::close(fd_);
    fd_ = -1;
    throw;
  }
  ::close(fd_);
  fd_ = -1;
}

}  // namespace zuv
