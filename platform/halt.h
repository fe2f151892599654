// The ways a run ends early. A program's state is never global, so a halt is an exception that
// unwinds to the program's entry, which turns it into the exit code.
#pragma once

#include <string>

namespace zuv {

// The program stops with this exit code; everything it had to print is printed.
struct ProgramHalt {
  int exit_code;
};

// A write to the terminal or an output file failed (a full disk, a closed pipe). The entry
// prints one line on standard error and exits with code 3, so that such a run never counts
// as a success.
struct WriteFailure {
  std::string file;
  std::string reason;
  bool terminal = false;  // the terminal itself failed: nothing more can be shown there
};

}  // namespace zuv
