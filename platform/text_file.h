// Text files as the programs read and write them. A line ends at LF; a CR just before the LF is
// dropped, so DOS sources keep working; a last line without a line end is still a line; a
// Ctrl-Z byte ends the file, as it did on DOS. Written lines end with LF.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "platform/run_files.h"

namespace zuv {

class TextInput {
 public:
  TextInput() = default;
  TextInput(const TextInput&) = delete;
  TextInput& operator=(const TextInput&) = delete;
  ~TextInput() { close(); }

  // Opens an existing regular file (a host path) for reading; false when it cannot be opened
  // or is something else (a directory, a FIFO, a device), which could never be read as text or
  // would wait for a writer forever.
  bool open(const std::string& host_path);
  bool is_open() const { return file_ != nullptr; }
  // True when no further line can be read (also when the file is not open).
  bool at_end();
  // Reads the next line, keeping at most max_length characters (the rest of a longer line is
  // skipped). False at the end of the file.
  bool read_line(std::string& line, size_t max_length = 255);
  // The same without a copy: line shows the characters where they lie, valid until the next
  // call. Most lines lie whole in the read buffer; only a line that a refill cuts is collected.
  bool next_line(std::string_view& line, size_t max_length = 255);
  // The bytes read ahead and not yet taken as lines. A reader that finds a whole line there
  // takes it with take(); whatever it cannot take whole, next_line still reads.
  std::string_view pending() const { return buffer_.substr(pos_); }
  void take(size_t n) { pos_ += n; }
  void close();

 private:
  // Refills the buffer; false when the file has no more bytes.
  bool fill();
  std::FILE* file_ = nullptr;
  bool ended_ = false;
  // Room for one piece of the file, made at the first refill and never filled with zeros; the
  // bytes read lie in buffer_.
  std::unique_ptr<char[]> storage_;
  std::string_view buffer_;
  size_t pos_ = 0;
  // A line that crosses the end of the buffer, collected across refills.
  std::string collected_;
};

// An output file. A file that is still open when it is destroyed, or whose closing write fails,
// was never finished: the run stopped on a failed write or a stop of the file search unit. Such a
// file is removed, so that a run that did not end leaves no cut output behind. Only the regular
// file that was opened is removed; a device, a FIFO or a symbolic link at the name stays.
class TextOutput {
 public:
  TextOutput() = default;
  TextOutput(const TextOutput&) = delete;
  TextOutput& operator=(const TextOutput&) = delete;
  ~TextOutput();

  // Creates (or empties) the file. display_name is how failures name it. A FIFO that nobody
  // reads does not open (instead of waiting for a reader forever).
  bool open(const std::string& host_path, const std::string& display_name);
  // An output of the run: opened as above and noted as written in files. When files asks for
  // it, the lines go to a temporary file beside the old one, handed to files when the output is
  // closed; the old file stays until the run ends well.
  bool open(const std::string& host_path, const std::string& display_name, RunFiles& files);
  bool is_open() const { return fd_ >= 0; }
  // Appends text and a line end; a failed write throws WriteFailure.
  void write_line(std::string_view text);
  // Appends text without a line end.
  void write(std::string_view text);
  // Room for a line of at most max_length characters at the end of what is held, for a caller
  // that builds the line in place instead of handing over a copy; end_line then keeps length
  // characters of it and ends the line. Nothing else may be written in between.
  char* line_room(size_t max_length);
  void end_line(size_t length);
  // Writes out what is buffered; a failed write throws WriteFailure.
  void flush();
  // Flushes and closes; a failed write removes the file and throws WriteFailure, a failed
  // close is ignored.
  void close();
  // Closes the file unfinished: what is buffered is dropped and the file is removed.
  void discard();

 private:
  // A file still open when another is opened in its place is closed as it stands; what is
  // buffered is dropped.
  void let_go();
  int fd_ = -1;
  std::string host_path_;  // the file written: the output itself or its temporary file
  // With a temporary file: the file it is to replace, and the run's files that take it.
  std::string target_path_;
  RunFiles* run_files_ = nullptr;
  std::string name_;
  // The text held for writing: fill_ bytes of the block, which is made at the first write and
  // never filled with zeros.
  std::unique_ptr<char[]> block_;
  size_t capacity_ = 0;
  size_t fill_ = 0;
};

}  // namespace zuv
