#include "frontend/program_run.h"

#include "platform/halt.h"
#include "platform/host_path.h"

namespace zuv {

int run_program(const ProgramFrame& frame, Console& console, const Environment& environment,
                const std::string& program_path, const std::vector<std::string>& params,
                const ProgramDriver& driver) {
  int code = 0;
  try {
    Terminal terminal(console);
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
    console.write_error("Error writing " + failure.file + ": " + failure.reason);
    code = 3;
  }
  return code;
}

int run_program_main(const ProgramFrame& frame, int argc, char** argv,
                     const ProgramDriver& driver) {
  StdConsole console;
  ProcessEnvironment environment;
  std::vector<std::string> params(argv + 1, argv + argc);
  return run_program(frame, console, environment, own_program_path(argv[0]), params, driver);
}

}  // namespace zuv
