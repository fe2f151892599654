// Runs every case folder below the cases directory as one test; see case_runner.h for the
// layout of a case.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "e2e/case_runner.h"

namespace zuv::e2e {
namespace {

// The directory that holds the built programs, and the folder of the cases.
constexpr const char* kProgramDir = ZUV_E2E_PROGRAM_DIR;
constexpr const char* kCasesDir = ZUV_E2E_CASES_DIR;
// A run that takes longer than this has hung.
constexpr int kTimeoutSeconds = 20;

class EndToEnd : public testing::TestWithParam<std::string> {};

TEST_P(EndToEnd, Run) {
  CaseFolder folder;
  try {
    folder = load_case(kCasesDir, GetParam());
  } catch (const std::exception& e) {
    FAIL() << "Case " << GetParam() << " is malformed: " << e.what();
  }
  RunResult run = run_case(folder, kProgramDir, kTimeoutSeconds);
  std::string report = compare_run(folder, run);
  EXPECT_TRUE(report.empty()) << "Case " << folder.name << " (" << folder.program << "):\n"
                              << report;
}

std::string case_test_name(const testing::TestParamInfo<std::string>& info) {
  std::string name = info.param;
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Cases, EndToEnd, testing::ValuesIn(list_case_names(kCasesDir)),
                         case_test_name);

// The harness itself.
TEST(CommandLine, SplitsAtBlanksAndKeepsQuotedParameters) {
  EXPECT_EQ(split_command("zuvmerge @u prog"),
            (std::vector<std::string>{"zuvmerge", "@u", "prog"}));
  EXPECT_EQ(split_command("zuvmerge  \"@m prog\" \"\" out/"),
            (std::vector<std::string>{"zuvmerge", "@m prog", "", "out/"}));
}

TEST(TextDiff, MarksMissingAndExtraLinesAndShowsInvisibleCharacters) {
  EXPECT_EQ(text_diff("a\nb\n", "a\nc \t\n"), "  a$\n- b$\n+ c \\t$\n");
  EXPECT_EQ(text_diff("x\n", "x"), "- x$\n+ x   (no line end)\n");
}

// A case run through the shell, for checking the runner itself.
CaseFolder shell_case(const std::string& script) {
  CaseFolder folder;
  folder.name = "harness";
  folder.program = "sh";
  folder.params = {"-c", script};
  return folder;
}

TEST(Runner, GivesTheProgramOnlyItsOwnEnvironment) {
  CaseFolder folder;
  folder.name = "harness";
  folder.program = "env";
  folder.env = {"ZUVfiles=sub/", "TeXMF=@RUN@/texmf"};
  const char* path = std::getenv("PATH");
  folder.expected_stdout = (path != nullptr ? "PATH=" + std::string(path) + "\n" : "") +
                           "TMPDIR=@TMP@\nTeXMF=@RUN@/texmf\nTeXMFcnf=@RUN@\nZUVfiles=sub/\n";
  RunResult run = run_case(folder, "/usr/bin", kTimeoutSeconds);
  EXPECT_EQ(compare_run(folder, run), "");
}

TEST(Runner, KillsARunThatHangs) {
  CaseFolder folder;
  folder.name = "harness";
  folder.program = "sleep";
  folder.params = {"30"};
  RunResult run = run_case(folder, "/bin", 1);
  EXPECT_TRUE(run.timed_out);
  EXPECT_NE(compare_run(folder, run).find("did not end in time"), std::string::npos);
}

// The file made by a relative name shows that the run directory is the working directory.
TEST(Runner, ReportsFilesLeftInTheTemporaryDirectoryAndUnexpectedFiles) {
  CaseFolder folder = shell_case("echo x > \"$TMPDIR/left\"; echo y > new.txt");
  std::string report = compare_run(folder, run_case(folder, "/bin", kTimeoutSeconds));
  EXPECT_NE(report.find("Temporary file left was left behind"), std::string::npos) << report;
  EXPECT_NE(report.find("File new.txt was created but is not expected"), std::string::npos)
      << report;
}

// A FIFO and an unreadable file are made in the run directory, and the program may not read
// the unreadable one even when the runner may read everything; the file is read back
// unchanged afterwards.
TEST(Runner, MakesFifosAndUnreadableFiles) {
  std::string in_dir = (std::filesystem::temp_directory_path() / "zuv_in_XXXXXX").string();
  ASSERT_NE(mkdtemp(in_dir.data()), nullptr);
  std::ofstream(in_dir + "/secret") << "hidden\n";
  CaseFolder folder = shell_case(
      "test -p pipe && echo fifo; cat secret 2>/dev/null || echo unreadable; test -w . && echo ok");
  folder.in_dir = in_dir;
  folder.inputs = {{"secret", "hidden\n"}};
  folder.fifos = {"pipe"};
  folder.unreadable = {"secret"};
  folder.expected_stdout = "fifo\nunreadable\nok\n";
  RunResult run = run_case(folder, "/bin", kTimeoutSeconds);
  std::filesystem::remove_all(in_dir);
  EXPECT_EQ(compare_run(folder, run), "");
  EXPECT_EQ(run.files["secret"], "hidden\n");
}

// Aged files carry an old time stamp before the run; the check tells a file that kept it from
// one that was rewritten, both ways.
TEST(Runner, AgesFilesAndTellsWhichKeptTheirTime) {
  std::string in_dir = (std::filesystem::temp_directory_path() / "zuv_in_XXXXXX").string();
  ASSERT_NE(mkdtemp(in_dir.data()), nullptr);
  std::ofstream(in_dir + "/kept") << "k\n";
  std::ofstream(in_dir + "/touched") << "t\n";
  CaseFolder folder = shell_case("touch touched");
  folder.in_dir = in_dir;
  folder.inputs = {{"kept", "k\n"}, {"touched", "t\n"}};
  folder.aged = {"kept", "touched"};
  folder.expected_aged = {"kept"};
  EXPECT_EQ(compare_run(folder, run_case(folder, "/bin", kTimeoutSeconds)), "");
  folder.expected_aged = {"touched"};
  std::string report = compare_run(folder, run_case(folder, "/bin", kTimeoutSeconds));
  std::filesystem::remove_all(in_dir);
  EXPECT_NE(report.find("File touched was rewritten but should keep its time"), std::string::npos)
      << report;
  EXPECT_NE(report.find("File kept still has its old time but should be new"), std::string::npos)
      << report;
}

// Standard output that nobody reads: the first write fails with EPIPE.
TEST(Runner, ClosesStandardOutput) {
  CaseFolder folder = shell_case("trap '' PIPE; echo x 2>/dev/null || echo failed >&2");
  folder.stdout_closed = true;
  folder.expected_stderr = "failed\n";
  EXPECT_EQ(compare_run(folder, run_case(folder, "/bin", kTimeoutSeconds)), "");
}

}  // namespace
}  // namespace zuv::e2e
