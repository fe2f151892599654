// End-to-end cases: each folder below the cases directory describes one run of one of the
// programs (its command line, standard input, environment and input files) and everything the
// run must give (standard output and error, exit code, and the files it creates or changes).
//
// A case folder holds:
//   cmd                  one line: the program's name, then its parameters, split at blanks;
//                        a parameter in double quotes may hold blanks ("" is an empty one)
//   stdin                optional: fed to standard input (without it, standard input is empty)
//   env                  optional: lines NAME=VALUE added to the run's environment
//   stdout_to_dev_full   optional flag: standard output goes to /dev/full
//   stdout_closed        optional flag: standard output is a pipe that nobody reads any more
//   in/                  files, folders and symbolic links copied into the run directory
//   fifos                optional: lines naming FIFOs made in the run directory (no one writes
//                        or reads them)
//   unreadable           optional: lines naming files of the run directory that the program may
//                        not read; a runner with root rights runs such a case as user nobody
//   aged                 optional: lines naming files of the run directory whose time stamp is
//                        set to 2000-01-01 before the run
//   expected/aged        optional: the files among them that must still carry that time stamp
//                        afterwards; every other aged file must carry a newer one
//   expected/stdout      the exact standard output
//   expected/stderr      optional: the exact standard error (default: empty)
//   expected/exit_code   the exit code
//   expected/files/      the exact contents of every regular file the run creates or changes
//
// In cmd, env and the expected texts, @RUN@ stands for the run directory's absolute path (no
// trailing "/") and @TMP@ for the run's TMPDIR.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace zuv::e2e {

// The contents of every regular file below a directory, by path relative to it.
using FileTree = std::map<std::string, std::string>;

struct CaseFolder {
  std::string name;
  std::string program;
  std::vector<std::string> params;
  bool has_stdin = false;
  std::string stdin_text;
  std::vector<std::string> env;  // NAME=VALUE
  bool stdout_to_dev_full = false;
  bool stdout_closed = false;
  std::vector<std::string> fifos;       // relative to the run directory
  std::vector<std::string> unreadable;  // relative to the run directory
  std::vector<std::string> aged;        // relative to the run directory
  std::vector<std::string> expected_aged;
  std::string in_dir;  // the case's in/ folder; empty when the case has none
  FileTree inputs;
  std::string expected_stdout;
  std::string expected_stderr;
  int expected_exit_code = 0;
  FileTree expected_files;
};

// What one run gave.
struct RunResult {
  bool timed_out = false;
  int exit_code = -1;  // -1 when the program did not exit normally
  int signal = 0;      // the signal that ended the program, if any
  std::string stdout_text;
  std::string stderr_text;
  FileTree files;                       // every regular file of the run directory afterwards
  FileTree temp_leftovers;              // every file left in TMPDIR
  std::vector<std::string> still_aged;  // the aged files whose time stamp was not changed
  std::string run_dir;                  // absolute, without trailing "/"
  std::string temp_dir;                 // absolute, without trailing "/"
  std::string setup_error;              // non-empty when the run could not be started
};

// The case folders below the cases directory, sorted by name.
std::vector<std::string> list_case_names(const std::string& cases_dir);

// Reads a case folder; throws std::runtime_error when it is malformed.
CaseFolder load_case(const std::string& cases_dir, const std::string& name);

// Splits a command line at blanks; a double-quoted parameter may hold blanks or be empty.
std::vector<std::string> split_command(const std::string& line);

// Runs the case's program from program_dir in a fresh run directory with a clean environment,
// at most timeout_seconds long.
RunResult run_case(const CaseFolder& folder, const std::string& program_dir, int timeout_seconds);

// Replaces @RUN@ and @TMP@ by the run's paths.
std::string expand_placeholders(const std::string& text, const RunResult& run);

// Everything in which the run departs from the case, one paragraph per difference, each with
// a readable view of expected and actual text; empty when the run matches.
std::string compare_run(const CaseFolder& folder, const RunResult& run);

// A line-by-line view of two texts: common lines with "  ", expected-only lines with "- ",
// actual-only lines with "+ "; invisible characters are shown escaped, "$" marks each line end.
std::string text_diff(const std::string& expected, const std::string& actual);

}  // namespace zuv::e2e
