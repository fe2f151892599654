// The terminal of a run: standard output for every message, standard input for the questions,
// standard error for the one line of a failed write. Tests capture it.
#pragma once

#include <string>
#include <string_view>

namespace zuv {

class Console {
 public:
  virtual ~Console() = default;
  // Appends text to standard output. Throws WriteFailure when the text cannot be written.
  virtual void write(std::string_view text) = 0;
  // Pushes buffered output out (before a question, and before the program halts).
  virtual void flush() = 0;
  // Reads one answer line without its line end; false at the end of the input.
  virtual bool read_line(std::string& line) = 0;
  // Writes a line to standard error (the report of a failed write).
  virtual void write_error(std::string_view line) = 0;
};

// The process's own standard streams (or, for tests, other descriptors). On a terminal every
// line goes out as soon as it is ended, so that progress marks appear as they happen. Into a
// file or a pipe the first line goes out at once, so that an output that cannot be written at
// all (a closed pipe, a full disk) stops the run before it does any work; after it the text is
// held in a block and goes out when the block is full or at a flush: before a question, before
// a line on standard error and at the end of the run.
class StdConsole : public Console {
 public:
  explicit StdConsole(int out_fd = 1, int error_fd = 2);
  ~StdConsole() override;
  void write(std::string_view text) override;
  void flush() override;
  bool read_line(std::string& line) override;
  // Writes what is held on standard output first, so that the two streams keep their order.
  void write_error(std::string_view line) override;

 private:
  // Held text that reaches this size goes out.
  static constexpr size_t kBlockSize = 16384;
  int out_fd_;
  int error_fd_;
  // True while every ended line goes out at once: on a terminal, and until the first line.
  bool line_by_line_;
  bool out_is_terminal_;
  std::string pending_;
};

// A console for tests: output is collected, answers come from a prepared text.
class CaptureConsole : public Console {
 public:
  explicit CaptureConsole(std::string input = "") : input_(std::move(input)) {}
  void write(std::string_view text) override { output_ += text; }
  void flush() override {}
  bool read_line(std::string& line) override;
  void write_error(std::string_view line) override {
    errors_ += line;
    errors_ += '\n';
  }
  const std::string& output() const { return output_; }
  const std::string& errors() const { return errors_; }

 private:
  std::string input_;
  size_t input_pos_ = 0;
  std::string output_;
  std::string errors_;
};

}  // namespace zuv
