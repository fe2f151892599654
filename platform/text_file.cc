#include "platform/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/halt.h"

namespace zuv {

namespace {
constexpr int kCtrlZ = 26;
// Output is written out in pieces of at least this size: as soon as what is held reaches it.
// Where a failed write stops a run depends on it.
constexpr size_t kBufferSize = 4096;
// The block that holds it has room for a piece and a line beyond.
constexpr size_t kBlockSize = 2 * kBufferSize;
// Input is read in pieces of this size: a refill cuts one line in about a thousand.
constexpr size_t kReadSize = 65536;
}  // namespace

bool TextInput::open(const std::string& host_path) {
  close();
  // Opened without waiting, so that a FIFO without a writer cannot stop the run; only a regular
  // file is then kept, and it is read in the ordinary blocking way.
  int fd = ::open(host_path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd >= 0) {
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) ||
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
      ::close(fd);
      fd = -1;
    }
  }
  if (fd >= 0) {
    file_ = ::fdopen(fd, "rb");
    if (file_ == nullptr) ::close(fd);
  }
  ended_ = file_ == nullptr;
  buffer_ = {};
  pos_ = 0;
  return file_ != nullptr;
}

bool TextInput::fill() {
  if (ended_ || file_ == nullptr) return false;
  if (storage_ == nullptr) storage_ = std::make_unique_for_overwrite<char[]>(kReadSize);
  size_t n = std::fread(storage_.get(), 1, kReadSize, file_);
  buffer_ = std::string_view(storage_.get(), n);
  pos_ = 0;
  // A Ctrl-Z ends the file: nothing after it is ever read.
  size_t stop = buffer_.find(static_cast<char>(kCtrlZ));
  if (stop != std::string::npos) {
    buffer_ = buffer_.substr(0, stop);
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
  std::string_view view;
  if (!next_line(view, max_length)) {
    line.clear();
    return false;
  }
  line.assign(view);
  return true;
}

bool TextInput::next_line(std::string_view& line, size_t max_length) {
  if (at_end()) return false;
  const char* start = buffer_.data() + pos_;
  const size_t available = buffer_.size() - pos_;
  const void* found = std::memchr(start, '\n', available);
  if (found != nullptr) {
    // The usual case: the whole line lies in the buffer.
    size_t length = static_cast<size_t>(static_cast<const char*>(found) - start);
    pos_ += length + 1;
    if (length > 0 && start[length - 1] == '\r') --length;
    line = std::string_view(start, std::min(length, max_length));
    return true;
  }
  // The line goes on past the buffer (or the file ends without a line end). One character more
  // than kept is collected, so that the CR of a DOS line end of a line of exactly max_length
  // characters is still seen.
  collected_.clear();
  bool line_end = false;
  while (!line_end && (pos_ < buffer_.size() || fill())) {
    size_t end = buffer_.find('\n', pos_);
    line_end = end != std::string::npos;
    if (!line_end) end = buffer_.size();
    if (collected_.size() <= max_length) {
      collected_.append(buffer_, pos_, std::min(end - pos_, max_length + 1 - collected_.size()));
    }
    pos_ = line_end ? end + 1 : end;
  }
  if (line_end && !collected_.empty() && collected_.back() == '\r') collected_.pop_back();
  line = std::string_view(collected_.data(), std::min(collected_.size(), max_length));
  return true;
}

void TextInput::close() {
  if (file_ != nullptr) std::fclose(file_);
  file_ = nullptr;
  ended_ = true;
  buffer_ = {};
  collected_.clear();
  pos_ = 0;
}

TextOutput::~TextOutput() {
  discard();
}

void TextOutput::let_go() {
  if (fd_ >= 0) {
    ::close(fd_);
    // A temporary file goes to the run's files as a closed one would.
    if (!target_path_.empty()) run_files_->add_replacement(host_path_, target_path_);
  }
  fd_ = -1;
  fill_ = 0;
  target_path_.clear();
  run_files_ = nullptr;
}

bool TextOutput::open(const std::string& host_path, const std::string& display_name) {
  let_go();
  host_path_ = host_path;
  name_ = display_name;
  // Without O_NONBLOCK a FIFO that nobody reads would hold the run at the open for ever; with
  // it such a FIFO fails to open (ENXIO), and a FIFO with a reader is then written with
  // ordinary blocking writes.
  fd_ = ::open(host_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NONBLOCK, 0666);
  if (fd_ >= 0 && ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) & ~O_NONBLOCK) != 0) {
    ::close(fd_);
    fd_ = -1;
  }
  return fd_ >= 0;
}

bool TextOutput::open(const std::string& host_path, const std::string& display_name,
                      RunFiles& files) {
  files.note_written(host_path);
  if (!files.replace_if_changed) return open(host_path, display_name);
  std::string temp, replaced;
  bool in_place = false;
  const int fd = open_replacement(host_path, temp, replaced, in_place);
  if (in_place) return open(host_path, display_name);
  let_go();
  fd_ = fd;
  host_path_ = temp;
  name_ = display_name;
  target_path_ = replaced;
  run_files_ = &files;
  return fd_ >= 0;
}

void TextOutput::discard() {
  target_path_.clear();
  if (fd_ < 0) return;
  // Removed only when the name still leads to the very regular file that was written: never a
  // device or FIFO, never a link the user made, never a file that replaced ours meanwhile.
  struct stat opened, named;
  if (::fstat(fd_, &opened) == 0 && S_ISREG(opened.st_mode) &&
      ::lstat(host_path_.c_str(), &named) == 0 && S_ISREG(named.st_mode) &&
      opened.st_dev == named.st_dev && opened.st_ino == named.st_ino) {
    ::unlink(host_path_.c_str());
  }
  ::close(fd_);
  fd_ = -1;
  fill_ = 0;
}

char* TextOutput::line_room(size_t max_length) {
  const size_t needed = fill_ + max_length + 1;
  if (needed > capacity_) {
    // A longer line than ever before: a larger block, with what is held.
    const size_t capacity = std::max({kBlockSize, needed, 2 * capacity_});
    auto block = std::make_unique_for_overwrite<char[]>(capacity);
    if (fill_ > 0) std::memcpy(block.get(), block_.get(), fill_);
    block_ = std::move(block);
    capacity_ = capacity;
  }
  return block_.get() + fill_;
}

void TextOutput::end_line(size_t length) {
  fill_ += length;
  block_[fill_++] = '\n';
  if (fill_ >= kBufferSize) flush();
}

void TextOutput::write(std::string_view text) {
  std::memcpy(line_room(text.size()), text.data(), text.size());
  fill_ += text.size();
  if (fill_ >= kBufferSize) flush();
}

void TextOutput::write_line(std::string_view text) {
  std::memcpy(line_room(text.size()), text.data(), text.size());
  end_line(text.size());
}

void TextOutput::flush() {
  const char* data = block_.get();
  size_t size = fill_;
  fill_ = 0;
  // Text for a file that is not open is dropped, as its opening would drop it.
  if (fd_ < 0) return;
  while (size > 0) {
    ssize_t n = ::write(fd_, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw WriteFailure{name_, std::strerror(errno)};
    }
    data += n;
    size -= static_cast<size_t>(n);
  }
}

void TextOutput::close() {
  if (fd_ < 0) return;
  try {
    flush();
  } catch (...) {
    discard();
    throw;
  }
  ::close(fd_);
  fd_ = -1;
  if (!target_path_.empty()) run_files_->add_replacement(host_path_, target_path_);
  target_path_.clear();
}

}  // namespace zuv
