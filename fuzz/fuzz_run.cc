#include "fuzz_run.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>

#include "platform/console.h"
#include "platform/environment.h"

namespace zuv::fuzz {

namespace {

// A terminal that takes everything and shows nothing: the fuzzer's own report is all that is
// printed. The questions get the end of the input (the command line always has the mode line).
class SilentConsole : public Console {
 public:
  void write(std::string_view) override {}
  void flush() override {}
  bool read_line(std::string& line) override {
    line.clear();
    return false;
  }
  void write_error(std::string_view) override {}
};

[[noreturn]] void fail(const std::string& what) {
  std::fprintf(stderr, "zuv fuzz: %s\n", what.c_str());
  std::abort();
}

void write_file(const std::string& path, std::string_view bytes) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) fail("cannot write " + path);
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n <= 0) fail("cannot write " + path);
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  ::close(fd);
}

// The entries of a directory other than "." and "..".
std::vector<std::string> entries_of(const std::string& dir) {
  std::vector<std::string> names;
  DIR* d = ::opendir(dir.c_str());
  if (d == nullptr) fail("cannot list " + dir);
  while (const dirent* e = ::readdir(d)) {
    if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) {
      names.push_back(e->d_name);
    }
  }
  ::closedir(d);
  return names;
}

constexpr char kWorkspacePrefix[] = "zuvfuzz.";

// A process that stops on a finding ends at once, without removing its directory. Its name
// holds its process number, so the next target to start removes it once that process is gone.
void remove_abandoned_workspaces(const std::string& base) {
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(base, ignored)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(kWorkspacePrefix, 0) != 0) continue;
    const long pid = std::strtol(name.c_str() + std::strlen(kWorkspacePrefix), nullptr, 10);
    if (pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) {
      std::filesystem::remove_all(entry.path(), ignored);
    }
  }
}

// The private directory of this fuzzing process, made at the first run and removed at exit.
struct Workspace {
  std::string dir;  // ends in "/"
  std::string tmp;  // the runs' TMPDIR
  std::string out;  // the runs' output path
  MapEnvironment environment;

  Workspace() {
    const char* dir_variable = std::getenv("ZUV_FUZZ_DIR");
    const std::string base = dir_variable != nullptr ? dir_variable : "/dev/shm";
    remove_abandoned_workspaces(base);
    std::string pattern = base + "/" + kWorkspacePrefix + std::to_string(::getpid()) + ".XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) fail("cannot make a directory like " + pattern);
    dir = pattern + "/";
    tmp = dir + "tmp/";
    out = dir + "out/";
    if (::mkdir(tmp.c_str(), 0700) != 0 || ::mkdir(out.c_str(), 0700) != 0) {
      fail("cannot make the folders of " + dir);
    }
    write_file(dir + "prog.pch", "@w prog\n@c prog\n");
    // Input files are found in the directory itself; no texmf tree, no configuration file.
    environment = MapEnvironment({{"ZUVfiles", dir},
                                  {"TeXMF", dir + "no-texmf/"},
                                  {"TeXMFcnf", dir + "no-cnf/"},
                                  {"TMPDIR", tmp}});
  }

  ~Workspace() {
    for (const std::string& sub : {out, tmp}) {
      for (const std::string& name : entries_of(sub)) ::unlink((sub + name).c_str());
      ::rmdir(sub.c_str());
    }
    for (const char* name : {"prog.pch", "prog.zuv", "prog.chg", "inc.zuv"}) {
      ::unlink((dir + name).c_str());
    }
    ::rmdir(dir.c_str());
  }
};

Workspace& workspace() {
  static Workspace space;
  return space;
}

}  // namespace

void run_once(const uint8_t* data, size_t size, const ProgramFrame& frame,
              const std::string& program_name, std::vector<std::string> params,
              const ProgramDriver& driver) {
  Workspace& space = workspace();
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  std::string_view parts[3];
  for (int i = 0; i < 2; ++i) {
    const size_t cut = rest.find('\0');
    parts[i] = rest.substr(0, cut);
    rest = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 1);
  }
  parts[2] = rest;
  write_file(space.dir + "prog.zuv", parts[0]);
  write_file(space.dir + "prog.chg", parts[1]);
  write_file(space.dir + "inc.zuv", parts[2]);

  for (std::string& p : params) {
    if (p == "@OUT@") p = space.out;
  }
  SilentConsole console;
  const int code = run_program(frame, console, space.environment, space.dir + "bin/" + program_name,
                               params, driver);
  if (code < 0 || code > 4) fail("exit code " + std::to_string(code) + " outside 0..4");
  const std::vector<std::string> left = entries_of(space.tmp);
  if (!left.empty()) fail("temporary file left behind: " + left.front());
  // The outputs go, so that the next run starts from an empty output directory.
  for (const std::string& name : entries_of(space.out)) ::unlink((space.out + name).c_str());
}

}  // namespace zuv::fuzz

// Every run builds its tables afresh, some hundred kilobytes; a freed table waits in the
// sanitizer's quarantine before its memory is used again. A quarantine of a few megabytes still
// holds the memory of the last several runs, enough to catch a use after free within a run,
// and keeps a run from touching fresh pages each time. A setting in ASAN_OPTIONS wins.
extern "C" const char* __asan_default_options() {
  return "quarantine_size_mb=4";
}
