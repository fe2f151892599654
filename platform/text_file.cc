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
  ended_ = file_ == nullptr;
  buffer_.clear();
  pos_ = 0;
  return file_ != nullptr;
}

bool TextInput::fill() {
  if (ended_ || file_ == nullptr) return false;
  buffer_.resize(kBufferSize);
  size_t n = std::fread(buffer_.data(), 1, kBufferSize, file_);
  buffer_.resize(n);
  pos_ = 0;
  // A Ctrl-Z ends the file: nothing after it is ever read.
  size_t stop = buffer_.find(static_cast<char>(kCtrlZ));
  if (stop != std::string::npos) {
    buffer_.resize(stop);
    ended_ = true;
  } else if (n == 0) {
    ended_ = true;
  }
  return !buffer_.empty();
}

bool TextInput::at_end() {
  return pos_ >= buffer_.size() && !fill();
}

bool TextInput::read_line(std::string& line, size_t max_length) {
  line.clear();
  if (at_end()) return false;
  // One character more than kept is collected, so that the CR of a DOS line end of a line of
  // exactly max_length characters is still seen.
  bool line_end = false;
  while (!line_end && (pos_ < buffer_.size() || fill())) {
    size_t end = buffer_.find('\n', pos_);
    line_end = end != std::string::npos;
    if (!line_end) end = buffer_.size();
    if (line.size() <= max_length) {
      line.append(buffer_, pos_, std::min(end - pos_, max_length + 1 - line.size()));
    }
    pos_ = line_end ? end + 1 : end;
  }
  if (line_end && !line.empty() && line.back() == '\r') line.pop_back();
  if (line.size() > max_length) line.resize(max_length);
  return true;
}

void TextInput::close() {
  if (file_ != nullptr) std::fclose(file_);
  file_ = nullptr;
  ended_ = true;
  buffer_.clear();
  pos_ = 0;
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
