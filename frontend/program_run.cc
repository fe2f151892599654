#include "frontend/program_run.h"

#include <csignal>

#include "platform/halt.h"
#include "platform/host_path.h"

namespace zuv {

namespace {

// Before the report of a failed output file, what the run printed goes out, its last line
// ended, so that the report stands on a line of its own after everything the run said and
// nothing follows it. A terminal that fails now as well is past helping.
void finish_terminal(Terminal& terminal) {
  try {
    if (terminal.line_has_text()) terminal.end_line();
    terminal.flush();
  } catch (const WriteFailure&) {
  }
}

}  // namespace

int run_program(const ProgramFrame& frame, Console& console, const Environment& environment,
                const std::string& program_path, const std::vector<std::string>& params,
                const ProgramDriver& driver) {
  int code = 0;
  Terminal terminal(console);
  try {
    if (params.size() == 1) {
      const std::string& p = params[0];
      if (p == "-h" || p == "--help" || p == "-?") {
        terminal.print(frame.usage);
        terminal.end_line();
        terminal.print(frame.summary);
        console.flush();
        return 0;
      }
      if (p == "--version") {
        terminal.print(frame.banner);
        terminal.end_line();
        console.flush();
        return 0;
      }
    }
    try {
      SearchUnit search(terminal, environment);
      search.start(program_path, frame.with_temp);
      code = driver(terminal, search, params);
    } catch (const ProgramHalt& halt) {
      code = halt.exit_code;
    }
    console.flush();
  } catch (const WriteFailure& failure) {
    if (!failure.terminal) finish_terminal(terminal);
    console.write_error("Error writing " + failure.file + ": " + failure.reason);
    code = 3;
  }
  return code;
}

int run_program_main(const ProgramFrame& frame, int argc, char** argv,
                     const ProgramDriver& driver) {
  // A reader that goes away (a closed pipe) makes the next write fail with EPIPE, which stops
  // the run like any failed write, instead of killing the process with no word and with its
  // temporary file left behind.
  std::signal(SIGPIPE, SIG_IGN);
  StdConsole console;
  ProcessEnvironment environment;
  std::vector<std::string> params(argv + 1, argv + argc);
  return run_program(frame, console, environment, own_program_path(argv[0]), params, driver);
}

}  // namespace zuv
