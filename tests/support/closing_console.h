// A terminal whose reader goes away: the output is collected until it holds a given mark, and
// every write after that fails as a write to a closed pipe does. Standard error is collected
// too, after the output, so that a test sees whether anything followed the report of the
// failure.
#pragma once

#include <string>
#include <string_view>

#include "platform/console.h"
#include "platform/halt.h"

namespace zuv::testing {

class ClosingConsole : public Console {
 public:
  explicit ClosingConsole(std::string mark) : mark_(std::move(mark)) {}
  void write(std::string_view text) override {
    if (closed_) throw WriteFailure{"standard output", "Broken pipe", true};
    output_ += text;
    transcript_ += text;
    closed_ = output_.find(mark_) != std::string::npos;
  }
  void flush() override {}
  bool read_line(std::string& line) override {
    line.clear();
    return false;
  }
  void write_error(std::string_view line) override {
    transcript_ += "<stderr>";
    transcript_ += line;
    transcript_ += '\n';
  }
  // What reached standard output.
  const std::string& output() const { return output_; }
  // Standard output and standard error in the order they were written.
  const std::string& transcript() const { return transcript_; }

 private:
  std::string mark_;
  bool closed_ = false;
  std::string output_;
  std::string transcript_;
};

}  // namespace zuv::testing
