#include "frontend/program_run.h"

#include <cerrno>
#include <csignal>
#include <cstring>

#include "platform/halt.h"
#include "platform/host_path.h"
#include "platform/text_file.h"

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

bool take_options(const ProgramFrame& frame, std::vector<std::string>& params, RunOptions& options,
                  std::string& trace_map, std::string& error) {
  std::vector<std::string> rest;
  bool other_option = false;
  for (size_t i = 0; i < params.size(); ++i) {
    const std::string& p = params[i];
    // An option that names a file takes the next parameter, or the text after "=".
    auto file_of = [&](const std::string& option, std::string& file) {
      if (p == option) {
        if (i + 1 >= params.size() || params[i + 1].empty()) {
          error = option + " needs a file name";
          return false;
        }
        file = params[++i];
      } else {
        file = p.substr(option.size() + 1);
        if (file.empty()) {
          error = option + " needs a file name";
          return false;
        }
      }
      return true;
    };
    auto is_option_with_file = [&p](const std::string& option) {
      return p == option || p.starts_with(option + "=");
    };
    const bool with_map = static_cast<bool>(frame.trace_filter);
    if (is_option_with_file("--deps")) {
      if (!file_of("--deps", options.deps_file)) return false;
      other_option = true;
    } else if (p == "--if-changed") {
      options.if_changed = true;
      other_option = true;
    } else if (p == "--gnu-locations") {
      options.gnu_locations = true;
      other_option = true;
    } else if (with_map && p == "--map") {
      options.write_map = true;
      other_option = true;
    } else if (with_map && is_option_with_file("--trace")) {
      if (!file_of("--trace", trace_map)) return false;
    } else {
      rest.push_back(p);
    }
  }
  if (!trace_map.empty() && (other_option || !rest.empty())) {
    error = "--trace takes its map file and nothing else";
    return false;
  }
  params = std::move(rest);
  return true;
}

namespace {

// A name as make reads it in a rule: blanks, "#" and ":" escaped, "$" doubled.
std::string make_word(const std::string& name) {
  std::string word;
  for (char c : name) {
    if (c == ' ' || c == '\t' || c == '#' || c == ':') word += '\\';
    if (c == '$') word += '$';
    word += c;
  }
  return word;
}

// The make rule of a run: every file written (the dependency file too, which every run writes
// anew and so can stand for the run's time) depends on every file read; then an empty rule for
// each file read, so that make does not stop when one of them has gone.
void write_dependency_file(const RunFiles& files, const std::string& deps_file) {
  std::string rule;
  for (const std::string& target : files.files_written()) rule += make_word(target) + " ";
  rule += make_word(deps_file) + ":";
  for (const std::string& source : files.files_read()) rule += " " + make_word(source);
  // Never in place of a file the run read: that would destroy its input.
  for (const std::string& source : files.files_read()) {
    if (same_file(source, deps_file)) throw WriteFailure{deps_file, "the run read this file"};
  }
  TextOutput out;
  errno = 0;
  if (!out.open(deps_file, deps_file)) {
    throw WriteFailure{deps_file, std::strerror(errno ? errno : EACCES)};
  }
  out.write_line(rule);
  for (const std::string& source : files.files_read()) out.write_line(make_word(source) + ":");
  out.close();
}

// What the programs' own options ask at the end of a run that ended with 0..2.
void finish_run_files(SearchUnit& search) {
  search.files.commit();
  if (!search.options.deps_file.empty()) {
    write_dependency_file(search.files, search.options.deps_file);
  }
}

std::string program_base_name(const std::string& program_path) {
  const size_t slash = program_path.rfind('/');
  return slash == std::string::npos ? program_path : program_path.substr(slash + 1);
}

}  // namespace

int run_program(const ProgramFrame& frame, Console& console, const Environment& environment,
                const std::string& program_path, const std::vector<std::string>& given_params,
                const ProgramDriver& driver) {
  int code = 0;
  Terminal terminal(console);
  std::vector<std::string> params = given_params;
  RunOptions options;
  std::string trace_map;
  std::string error;
  if (!take_options(frame, params, options, trace_map, error)) {
    console.write_error(program_base_name(program_path) + ": " + error);
    return 3;
  }
  if (!trace_map.empty()) {
    try {
      code = frame.trace_filter(console, trace_map);
      console.flush();
    } catch (const WriteFailure& failure) {
      console.write_error("Error writing " + failure.file + ": " + failure.reason);
      code = 3;
    }
    return code;
  }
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
      search.options = options;
      search.files.replace_if_changed = options.if_changed;
      search.start(program_path, frame.with_temp);
      code = driver(terminal, search, params);
      if (code <= 2) finish_run_files(search);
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
