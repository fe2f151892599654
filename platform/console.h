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

// The process's own standard streams.
class StdConsole : public Console {
 public:
  ~StdConsole() override;
  void write(std::string_view text) override;
  void flush() override;
  bool read_line(std::string& line) override;
  void write_error(std::string_view line) override;

 private:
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
