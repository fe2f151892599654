/*
 * Loads case folders, runs each case's program in a fresh temporary tree, and reports every way
 * the run departs from its case. load_case turns a folder into a CaseFolder. run_case builds the
 * run directory from it, copying in/ and making FIFOs, unreadable files and aged files; it then
 * forks the program with a built environment and redirected streams, waits with a timeout, and
 * reads back the streams and files before deleting the tree. compare_run checks the RunResult
 * against the CaseFolder and uses text_diff for readable views. Placeholders in expected texts are
 * expanded with the same run's paths, so compare_run needs the RunResult that run_case gave for
 * that folder.
 */
#include "e2e/case_runner.h"

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <thread>

namespace zuv::e2e {

namespace fs = std::filesystem;

namespace {

// Reads in binary mode, so carriage returns and other raw bytes reach the comparison unchanged;
// throws when the file cannot be opened.
std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Missing parent folders are made first; the stream check after writing catches a failed open as
// well as a failed write.
void write_file(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out << bytes;
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

// Every regular file below a directory (none when it does not exist).
FileTree read_tree(const fs::path& root) {
  FileTree tree;
  std::error_code ec;
  // The error_code keeps is_directory from throwing, so a missing root gives an empty tree instead
  // of an exception from the iterator.
  if (!fs::is_directory(root, ec)) return tree;
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator();
       ++it) {
    // is_regular_file follows symbolic links, so a link to a regular file is read as that file,
    // while a link to a device such as /dev/full is skipped.
    if (it->is_regular_file()) {
      // Keys are relative to root with "/" separators, e.g. root/sub/a.txt becomes "sub/a.txt",
      // the same form as the keys from expected/files.
      tree[fs::relative(it->path(), root).generic_string()] = read_file(it->path());
    }
  }
  return tree;
}

std::string first_line(const std::string& text) {
  // With no newline, find gives npos and the whole text is kept; a trailing carriage return is
  // dropped, so "12\r\n" gives "12".
  std::string line = text.substr(0, text.find('\n'));
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

std::vector<std::string> split_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Empty lines are dropped, so blank lines in env, fifos, unreadable or aged are ignored.
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

std::string replace_all(std::string text, const std::string& from, const std::string& to) {
  // The search resumes after the inserted text, so a replacement that contains the pattern is not
  // replaced again: replacing "a" by "aa" in "aa" gives "aaaa".
  for (size_t pos = text.find(from); pos != std::string::npos;
       pos = text.find(from, pos + to.size())) {
    text.replace(pos, from.size(), to);
  }
  return text;
}

// A new, empty directory for one run: below the host's temporary directory.
std::string make_run_root() {
  std::string pattern = (fs::temp_directory_path() / "zuv_e2e_XXXXXX").string();
  // mkdtemp overwrites the six X's in place, which is why the pattern must sit in a writable
  // buffer.
  if (mkdtemp(pattern.data()) == nullptr) {
    throw std::runtime_error(std::string("mkdtemp failed: ") + std::strerror(errno));
  }
  // Resolves any links in the temporary directory's path, so run_dir and temp_dir, and with them
  // @RUN@ and @TMP@, are absolute with no trailing "/".
  return fs::canonical(pattern).string();
}

// One line of a text as shown in a diff: invisible characters escaped, "$" at the line end.
struct ShownLine {
  std::string raw;
  bool ended;  // the line had its line end
  // Tab and carriage return are named; any other byte below 32 or from 127 on becomes \xNN, e.g.
  // byte 0x07 shows as \x07.
  std::string shown() const {
    std::string out;
    for (unsigned char c : raw) {
      if (c == '\t') {
        out += "\\t";
      } else if (c == '\r') {
        out += "\\r";
      } else if (c < 32 || c >= 127) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "\\x%02x", c);
        out += hex;
      } else {
        out += static_cast<char>(c);
      }
    }
    out += ended ? "$" : "   (no line end)";
    return out;
  }
  // Comparing the line-end flag too makes "x\n" and "x" differ in text_diff.
  bool operator==(const ShownLine& other) const { return raw == other.raw && ended == other.ended; }
};

// Text ending in a newline gives no extra empty line: "a\nb" gives {a, ended} and {b, not ended},
// and "" gives no lines.
std::vector<ShownLine> to_shown_lines(const std::string& text) {
  std::vector<ShownLine> lines;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string::npos) {
      lines.push_back({text.substr(pos), false});
      break;
    }
    lines.push_back({text.substr(pos, end - pos), true});
    pos = end + 1;
  }
  return lines;
}

// Exit status of a child, or a timeout.
struct ChildEnd {
  bool timed_out = false;
  int status = 0;
};

// Polls with WNOHANG every 5 ms until the child ends or the deadline passes; an EINTR just goes
// round the loop again.
ChildEnd wait_with_timeout(pid_t pid, int timeout_seconds) {
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::seconds(timeout_seconds);
  ChildEnd end;
  for (;;) {
    pid_t done = waitpid(pid, &end.status, WNOHANG);
    if (done == pid) return end;
    if (done < 0 && errno != EINTR) throw std::runtime_error("waitpid failed");
    if (Clock::now() >= deadline) {
      // After SIGKILL a blocking wait still reaps the child, so no zombie remains and status
      // records the kill.
      kill(pid, SIGKILL);
      while (waitpid(pid, &end.status, 0) < 0 && errno == EINTR) {
      }
      end.timed_out = true;
      return end;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

// The time stamp of aged files: 2000-01-01 00:00:00 UTC.
constexpr time_t kAgedTime = 946684800;

// The user a runner with root rights becomes for a case with unreadable files (root reads
// everything).
constexpr uid_t kNobody = 65534;

// Hands the run's folders and files to user nobody.
void give_to_nobody(const fs::path& root) {
  // All paths are collected before any owner changes. lchown changes a link itself, not its
  // target, so a link to /dev/full leaves the device alone.
  std::vector<fs::path> paths{root};
  for (const auto& entry : fs::recursive_directory_iterator(root)) paths.push_back(entry.path());
  for (const fs::path& path : paths) {
    if (lchown(path.c_str(), kNobody, kNobody) != 0) {
      throw std::runtime_error("cannot hand " + path.string() + " to user nobody");
    }
  }
}

}  // namespace

// A missing or unreadable cases_dir gives an empty list through the error_code; non-folders and
// names starting with "." are skipped.
std::vector<std::string> list_case_names(const std::string& cases_dir) {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(cases_dir, ec)) {
    std::string name = entry.path().filename().string();
    if (entry.is_directory() && !name.empty() && name[0] != '.') names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

// A quote only opens a word at a word's start and ends it at the next quote, even with no blank
// after it: "x"y gives x and y, and a"b c" gives a"b and c".
std::vector<std::string> split_command(const std::string& line) {
  std::vector<std::string> words;
  size_t pos = 0;
  while (pos < line.size()) {
    if (line[pos] == ' ' || line[pos] == '\t') {
      ++pos;
      continue;
    }
    std::string word;
    if (line[pos] == '"') {
      size_t close = line.find('"', pos + 1);
      if (close == std::string::npos) throw std::runtime_error("unbalanced \" in cmd");
      word = line.substr(pos + 1, close - pos - 1);
      pos = close + 1;
    } else {
      while (pos < line.size() && line[pos] != ' ' && line[pos] != '\t') word += line[pos++];
    }
    words.push_back(word);
  }
  return words;
}

CaseFolder load_case(const std::string& cases_dir, const std::string& name) {
  const fs::path dir = fs::path(cases_dir) / name;
  CaseFolder folder;
  folder.name = name;
  // cmd, expected/stdout and expected/exit_code are required, since read_file throws when one is
  // missing; only the first line of cmd counts.
  std::vector<std::string> words = split_command(first_line(read_file(dir / "cmd")));
  if (words.empty()) throw std::runtime_error("cmd names no program");
  folder.program = words.front();
  folder.params.assign(words.begin() + 1, words.end());
  if (fs::exists(dir / "stdin")) {
    folder.has_stdin = true;
    folder.stdin_text = read_file(dir / "stdin");
  }
  if (fs::exists(dir / "env")) folder.env = split_lines(read_file(dir / "env"));
  for (const std::string& line : folder.env) {
    // Each line needs a non-empty name before its first "=": "x" and "=x" are rejected, while "A="
    // gives A an empty value.
    if (line.find('=') == std::string::npos || line[0] == '=') {
      throw std::runtime_error("env line without NAME=: " + line);
    }
  }
  folder.stdout_to_dev_full = fs::exists(dir / "stdout_to_dev_full");
  folder.stdout_closed = fs::exists(dir / "stdout_closed");
  if (fs::exists(dir / "fifos")) folder.fifos = split_lines(read_file(dir / "fifos"));
  if (fs::exists(dir / "unreadable")) {
    folder.unreadable = split_lines(read_file(dir / "unreadable"));
  }
  if (fs::exists(dir / "aged")) folder.aged = split_lines(read_file(dir / "aged"));
  if (fs::exists(dir / "expected" / "aged")) {
    folder.expected_aged = split_lines(read_file(dir / "expected" / "aged"));
  }
  // in_dir stays empty without an in/ folder, and run_case then copies nothing.
  if (fs::is_directory(dir / "in")) folder.in_dir = (dir / "in").string();
  folder.inputs = read_tree(dir / "in");
  folder.expected_stdout = read_file(dir / "expected" / "stdout");
  if (fs::exists(dir / "expected" / "stderr")) {
    folder.expected_stderr = read_file(dir / "expected" / "stderr");
  }
  std::string code = first_line(read_file(dir / "expected" / "exit_code"));
  // Only digits are accepted after the carriage return is stripped, so "-1" or " 0" is rejected.
  if (code.empty() || !std::all_of(code.begin(), code.end(), ::isdigit)) {
    throw std::runtime_error("expected/exit_code is not a number");
  }
  folder.expected_exit_code = std::stoi(code);
  folder.expected_files = read_tree(dir / "expected" / "files");
  return folder;
}

std::string expand_placeholders(const std::string& text, const RunResult& run) {
  return replace_all(replace_all(text, "@RUN@", run.run_dir), "@TMP@", run.temp_dir);
}

// Everything lives under one mkdtemp root: run/ is the working directory, tmp/ is TMPDIR, and the
// stdin, stdout and stderr files sit beside them, so they never show up in files or
// temp_leftovers.
RunResult run_case(const CaseFolder& folder, const std::string& program_dir, int timeout_seconds) {
  RunResult run;
  const std::string root = make_run_root();
  run.run_dir = root + "/run";
  run.temp_dir = root + "/tmp";
  fs::create_directories(run.run_dir);
  fs::create_directories(run.temp_dir);
  // Folders are copied too, empty ones included; a symbolic link stays a link (a case may
  // point an output name at /dev/full).
  if (!folder.in_dir.empty()) {
    fs::copy(folder.in_dir, run.run_dir,
             fs::copy_options::recursive | fs::copy_options::copy_symlinks);
  }

  // FIFOs are made after the copy, with their parent folders; mkfifo fails when the name already
  // exists.
  for (const std::string& name : folder.fifos) {
    const fs::path fifo = fs::path(run.run_dir) / name;
    fs::create_directories(fifo.parent_path());
    if (mkfifo(fifo.c_str(), 0644) != 0) throw std::runtime_error("cannot make FIFO " + name);
  }
  for (const std::string& name : folder.unreadable) {
    // perms::none clears the owner's bits too, but a process with root rights still reads the
    // file, hence the switch to nobody below.
    fs::permissions(fs::path(run.run_dir) / name, fs::perms::none);
  }
  for (const std::string& name : folder.aged) {
    const fs::path path = fs::path(run.run_dir) / name;
    // Access and modification times are both set; AT_SYMLINK_NOFOLLOW ages a link itself rather
    // than its target.
    const struct timespec times[2] = {{kAgedTime, 0}, {kAgedTime, 0}};
    if (utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW) != 0) {
      throw std::runtime_error("cannot age " + name);
    }
  }
  // Done after every file exists, so the whole tree, tmp/ included, belongs to nobody and stays
  // writable for the program after the switch.
  const bool as_nobody = !folder.unreadable.empty() && geteuid() == 0;
  if (as_nobody) give_to_nobody(root);

  // The environment: PATH, the search unit's fixed points, then the case's own lines.
  std::map<std::string, std::string> env;
  // The environment starts empty instead of copying the runner's; only PATH passes through, and a
  // case line with the same name replaces a fixed entry because it is assigned later.
  if (const char* path = std::getenv("PATH")) env["PATH"] = path;
  env["TMPDIR"] = run.temp_dir;
  // A path below the root that the runner never creates.
  env["TeXMF"] = root + "/texmf-absent";
  env["TeXMFcnf"] = run.run_dir;
  for (const std::string& line : folder.env) {
    size_t eq = line.find('=');
    env[line.substr(0, eq)] = expand_placeholders(line.substr(eq + 1), run);
  }

  const std::string program = program_dir + "/" + folder.program;
  std::vector<std::string> argv_text{program};
  for (const std::string& p : folder.params) argv_text.push_back(expand_placeholders(p, run));
  std::vector<std::string> env_text;
  // Walking the map gives the variables sorted by byte order, e.g. PATH, TMPDIR, TeXMF, TeXMFcnf,
  // so the program sees a fixed order.
  for (const auto& [name, value] : env) env_text.push_back(name + "=" + value);
  std::vector<char*> argv;
  // argv and envp point into argv_text and env_text, which must not grow or shrink before execve,
  // or the pointers would dangle.
  for (std::string& a : argv_text) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (std::string& e : env_text) envp.push_back(e.data());
  envp.push_back(nullptr);

  // Checked before any stream is opened; the root is removed because nothing ran.
  if (access(program.c_str(), X_OK) != 0) {
    run.setup_error = "no program " + program;
    fs::remove_all(root);
    return run;
  }
  // Without a texmf.cnf in the run directory the programs read the one in the directory above
  // their own; one there would leak into every case.
  if (fs::exists(fs::path(program_dir) / ".." / "texmf.cnf")) {
    run.setup_error = "a texmf.cnf lies above " + program_dir;
    fs::remove_all(root);
    return run;
  }

  const std::string stdin_path = root + "/stdin";
  if (folder.has_stdin) write_file(stdin_path, folder.stdin_text);
  // Without a stdin file the program reads /dev/null, so it never inherits the runner's input.
  const std::string in_name = folder.has_stdin ? stdin_path : "/dev/null";
  const std::string out_name = folder.stdout_to_dev_full ? "/dev/full" : root + "/stdout";
  const std::string err_name = root + "/stderr";
  // O_CLOEXEC keeps these descriptors out of the program; dup2 clears the flag on the copies at 0
  // to 2, so only the standard streams pass through execve.
  int in_fd = open(in_name.c_str(), O_RDONLY | O_CLOEXEC);
  int out_fd = -1;
  if (folder.stdout_closed) {
    // A pipe whose reading end is gone before the program starts.
    int ends[2];
    // With the read end closed before the fork, the program's first write raises SIGPIPE or fails
    // with EPIPE.
    if (pipe2(ends, O_CLOEXEC) == 0) {
      close(ends[0]);
      out_fd = ends[1];
    }
  } else {
    out_fd = open(out_name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  }
  int err_fd = open(err_name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (in_fd < 0 || out_fd < 0 || err_fd < 0) {
    run.setup_error = "cannot open the standard streams of the run";
  } else {
    // The path and the argv and envp arrays are all built before fork, because the child may only
    // make async-signal-safe calls.
    const char* run_dir = run.run_dir.c_str();
    pid_t pid = fork();
    if (pid == 0) {
      // Only async-signal-safe calls from here on.
      if (chdir(run_dir) != 0 || dup2(in_fd, 0) < 0 || dup2(out_fd, 1) < 0 || dup2(err_fd, 2) < 0) {
        // 126 marks a setup failure in the child, apart from 127 when execve itself fails.
        _exit(126);
      }
      if (as_nobody &&
          (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)) {
        _exit(126);
      }
      execve(argv[0], argv.data(), envp.data());
      _exit(127);
    }
    if (pid < 0) {
      run.setup_error = "fork failed";
    } else {
      // exit_code stays -1 and signal 0 unless the matching macro holds; a run killed at the
      // deadline reports SIGKILL as its signal.
      ChildEnd end = wait_with_timeout(pid, timeout_seconds);
      run.timed_out = end.timed_out;
      if (WIFEXITED(end.status)) run.exit_code = WEXITSTATUS(end.status);
      if (WIFSIGNALED(end.status)) run.signal = WTERMSIG(end.status);
    }
  }
  // The parent closes its copies too, including the pipe's write end.
  for (int fd : {in_fd, out_fd, err_fd}) {
    if (fd >= 0) close(fd);
  }

  // The unreadable files are read back like every other.
  for (const std::string& name : folder.unreadable) {
    std::error_code ignored;
    // Owner read and write come back so read_tree and remove_all can reach the file; errors are
    // ignored because the program may have removed it.
    fs::permissions(fs::path(run.run_dir) / name, fs::perms::owner_read | fs::perms::owner_write,
                    ignored);
  }
  // No stdout file was made when output went to /dev/full or to the pipe.
  if (!folder.stdout_to_dev_full && !folder.stdout_closed) {
    run.stdout_text = read_file(root + "/stdout");
  }
  run.stderr_text = read_file(err_name);
  for (const std::string& name : folder.aged) {
    struct stat st;
    const std::string path = run.run_dir + "/" + name;
    // A file counts as still aged only if it exists and its modification seconds still equal
    // kAgedTime; removing or rewriting it drops it from still_aged.
    if (lstat(path.c_str(), &st) == 0 && st.st_mtim.tv_sec == kAgedTime) {
      run.still_aged.push_back(name);
    }
  }
  // Both trees are read before remove_all deletes the root.
  run.files = read_tree(run.run_dir);
  run.temp_leftovers = read_tree(run.temp_dir);
  fs::remove_all(root);
  return run;
}

std::string text_diff(const std::string& expected, const std::string& actual) {
  const std::vector<ShownLine> a = to_shown_lines(expected);
  const std::vector<ShownLine> b = to_shown_lines(actual);
  // Longest common subsequence of lines; the texts of a case are small.
  const size_t n = a.size(), m = b.size();
  std::vector<std::vector<int>> lcs(n + 1, std::vector<int>(m + 1, 0));
  for (size_t i = n; i-- > 0;) {
    for (size_t j = m; j-- > 0;) {
      // lcs[i][j] is the length of the longest common subsequence of a[i..] and b[j..], filled
      // from the ends backwards.
      lcs[i][j] = a[i] == b[j] ? lcs[i + 1][j + 1] + 1 : std::max(lcs[i + 1][j], lcs[i][j + 1]);
    }
  }
  std::string out;
  size_t i = 0, j = 0;
  while (i < n || j < m) {
    if (i < n && j < m && a[i] == b[j]) {
      out += "  " + a[i].shown() + "\n";
      ++i;
      ++j;
    } else if (i < n && (j == m || lcs[i + 1][j] >= lcs[i][j + 1])) {
      out += "- " + a[i].shown() + "\n";
      ++i;
    } else {
      out += "+ " + b[j].shown() + "\n";
      ++j;
    }
  }
  // Two empty texts still give one line, so a report never shows a blank diff.
  if (out.empty()) out = "  (both empty)\n";
  return out;
}

std::string compare_run(const CaseFolder& folder, const RunResult& run) {
  // A setup error hides every other check; otherwise each difference adds a paragraph ending in a
  // blank line.
  if (!run.setup_error.empty()) return "The run could not be made: " + run.setup_error + "\n";
  std::string report;
  auto text_mismatch = [&report](const std::string& what, const std::string& expected,
                                 const std::string& actual) {
    if (expected == actual) return;
    report += what + " differs (- expected, + actual):\n" + text_diff(expected, actual) + "\n";
  };

  if (run.timed_out) report += "The program did not end in time and was killed.\n\n";
  if (run.signal != 0) {
    report += "The program was ended by signal " + std::to_string(run.signal) + ".\n\n";
  }
  if (run.exit_code != folder.expected_exit_code) {
    report += "Exit code: expected " + std::to_string(folder.expected_exit_code) + ", actual " +
              std::to_string(run.exit_code) + "\n\n";
  }
  // Standard output is only compared when it was captured to a file.
  if (!folder.stdout_to_dev_full && !folder.stdout_closed) {
    text_mismatch("Standard output", expand_placeholders(folder.expected_stdout, run),
                  run.stdout_text);
  }
  text_mismatch("Standard error", expand_placeholders(folder.expected_stderr, run),
                run.stderr_text);

  // expected/files takes precedence, so a changed input is fine when its new content is expected;
  // any other file must be an unchanged input or it is reported as created.
  for (const auto& [path, bytes] : run.files) {
    auto expected = folder.expected_files.find(path);
    if (expected != folder.expected_files.end()) {
      text_mismatch("File " + path, expand_placeholders(expected->second, run), bytes);
      continue;
    }
    auto input = folder.inputs.find(path);
    if (input == folder.inputs.end() && bytes.empty()) {
      report += "File " + path + " was created (empty) but is not expected.\n\n";
    } else if (input == folder.inputs.end()) {
      report +=
          "File " + path + " was created but is not expected:\n" + text_diff("", bytes) + "\n";
    } else if (input->second != bytes) {
      report += "Input file " + path + " was changed (- before, + after):\n" +
                text_diff(input->second, bytes) + "\n";
    }
  }
  for (const auto& [path, bytes] : folder.expected_files) {
    // An input listed in expected/files that vanished is reported here only, because the next loop
    // skips it.
    if (run.files.count(path) == 0) report += "Expected file " + path + " was not written.\n\n";
  }
  for (const auto& [path, bytes] : folder.inputs) {
    if (run.files.count(path) == 0 && folder.expected_files.count(path) == 0) {
      report += "Input file " + path + " was removed.\n\n";
    }
  }
  // A name in expected/aged that is not in aged is never checked.
  for (const std::string& name : folder.aged) {
    const bool kept =
        std::find(run.still_aged.begin(), run.still_aged.end(), name) != run.still_aged.end();
    const bool keep = std::find(folder.expected_aged.begin(), folder.expected_aged.end(), name) !=
                      folder.expected_aged.end();
    if (keep && !kept) report += "File " + name + " was rewritten but should keep its time.\n\n";
    if (!keep && kept) report += "File " + name + " still has its old time but should be new.\n\n";
  }
  // Every file left in tmp/, named by its path relative to it.
  for (const auto& [path, bytes] : run.temp_leftovers) {
    report += "Temporary file " + path + " was left behind in TMPDIR.\n\n";
  }
  return report;
}

}  // namespace zuv::e2e
