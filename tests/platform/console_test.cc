// The process console over real descriptors: into a pipe the first line goes out at once and
// the rest in blocks or at a flush; on a terminal every line goes out when it is ended.
#include "platform/console.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <string>

#include "platform/halt.h"

namespace zuv {
namespace {

// Both ends of a pipe, closed when the test ends.
struct Pipe {
  Pipe() {
    if (::pipe(ends) != 0) ADD_FAILURE() << "pipe failed";
  }
  ~Pipe() {
    for (int fd : ends) {
      if (fd >= 0) ::close(fd);
    }
  }
  int reader() const { return ends[0]; }
  int writer() const { return ends[1]; }
  int ends[2] = {-1, -1};
};

// The bytes that can be read from fd within wait_ms milliseconds (none when nothing comes).
std::string available(int fd, int wait_ms = 0) {
  std::string bytes;
  pollfd p{fd, POLLIN, 0};
  while (::poll(&p, 1, bytes.empty() ? wait_ms : 0) == 1 && (p.revents & POLLIN) != 0) {
    char chunk[4096];
    ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n <= 0) break;
    bytes.append(chunk, static_cast<size_t>(n));
  }
  return bytes;
}

TEST(StdConsole, IntoAPipeTheFirstLineGoesOutAtOnceAndTheRestAtAFlush) {
  Pipe out;
  Pipe err;
  StdConsole console(out.writer(), err.writer());
  console.write("This is ZUVBUILD");
  EXPECT_EQ(available(out.reader()), "");
  console.write("\n");
  EXPECT_EQ(available(out.reader()), "This is ZUVBUILD\n");
  console.write("(p.1 prog.pch=prog.zuv:)\n");
  console.write("Scanning the output\n");
  EXPECT_EQ(available(out.reader()), "");
  console.flush();
  EXPECT_EQ(available(out.reader()), "(p.1 prog.pch=prog.zuv:)\nScanning the output\n");
  EXPECT_EQ(available(err.reader()), "");
}

TEST(StdConsole, AFullBlockGoesOutWithoutAFlush) {
  Pipe out;
  StdConsole console(out.writer(), out.writer());
  console.write("banner\n");
  EXPECT_EQ(available(out.reader()), "banner\n");
  const std::string line(99, 'x');
  std::string written;
  while (written.size() < 20000) {
    console.write(line);
    console.write("\n");
    written += line + "\n";
  }
  std::string arrived = available(out.reader());
  EXPECT_GE(arrived.size(), 16384u);
  EXPECT_LT(arrived.size(), written.size());
  console.flush();
  arrived += available(out.reader());
  EXPECT_EQ(arrived, written);
}

TEST(StdConsole, HeldOutputPrecedesALineOnStandardError) {
  Pipe both;
  StdConsole console(both.writer(), both.writer());
  console.write("banner\n");
  console.write("Writing the output file(s)");
  console.write_error("Error writing prog.pas: No space left on device");
  EXPECT_EQ(available(both.reader()),
            "banner\nWriting the output file(s)Error writing prog.pas: No space left on device\n");
}

TEST(StdConsole, APipeWithoutReaderFailsAtTheFirstLine) {
  std::signal(SIGPIPE, SIG_IGN);
  Pipe out;
  ::close(out.ends[0]);
  out.ends[0] = -1;
  StdConsole console(out.writer(), out.writer());
  console.write("This is ZUVPRESS");
  try {
    console.write("\n");
    FAIL() << "the write did not fail";
  } catch (const WriteFailure& failure) {
    EXPECT_EQ(failure.file, "standard output");
    EXPECT_EQ(failure.reason, "Broken pipe");
    EXPECT_TRUE(failure.terminal);
  }
}

TEST(StdConsole, OnATerminalEveryLineGoesOutWhenItIsEnded) {
  int master = ::posix_openpt(O_RDWR | O_NOCTTY);
  if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) {
    if (master >= 0) ::close(master);
    GTEST_SKIP() << "no pseudo-terminal on this machine";
  }
  int slave = ::open(::ptsname(master), O_RDWR | O_NOCTTY);
  ASSERT_GE(slave, 0);
  {
    StdConsole console(slave, slave);
    console.write("banner\n");
    EXPECT_NE(available(master, 2000), "");
    console.write("(p.1 prog.pch=prog.zuv:");
    EXPECT_EQ(available(master), "");
    console.write(")\n");
    // The terminal's line discipline may turn the line end into CR LF.
    EXPECT_EQ(available(master, 2000).substr(0, 24), "(p.1 prog.pch=prog.zuv:)");
  }
  ::close(slave);
  ::close(master);
}

}  // namespace
}  // namespace zuv
