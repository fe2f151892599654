// The files of a run: outputs that wait beside their old files until the run has ended well,
// and the names read and written for the dependency file.
#include "platform/run_files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/halt.h"
#include "platform/scratch_dir.h"
#include "platform/text_file.h"

namespace zuv {
namespace {

namespace fs = std::filesystem;

constexpr time_t kOldTime = 946684800;  // 2000-01-01

std::string read_all(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void make_old(const std::string& path) {
  const struct timespec times[2] = {{kOldTime, 0}, {kOldTime, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0);
}

time_t modified(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 ? st.st_mtim.tv_sec : 0;
}

// The names in the directory, the old file and the temporary ones alike.
size_t entries_in(const std::string& dir) {
  size_t n = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir)) ++n;
  return n;
}

void write_output(RunFiles& files, const std::string& path, const std::string& line) {
  TextOutput out;
  ASSERT_TRUE(out.open(path, "out.pas", files));
  out.write_line(line);
  out.close();
}

TEST(RunFilesTest, WithoutReplacementTheOutputIsWrittenInPlaceAndNoted) {
  ScratchDir dir;
  const std::string path = dir.write_file("out.pas", "old\n");
  RunFiles files;
  write_output(files, path, "new");
  EXPECT_EQ(read_all(path), "new\n");
  write_output(files, path, "newer");
  EXPECT_EQ(files.files_written(), std::vector<std::string>{path});
}

// The table: the old content, the new one, and what the end of the run does.
TEST(RunFilesTest, OldFileStaysUntilTheRunEndsWellAndThenOnlyAChangedOneIsReplaced) {
  struct Case {
    std::string old_text;  // "" : no old file
    std::string new_line;
    bool ends_well;
    std::string after;  // content afterwards; "" : no file
    bool keeps_time;
  };
  for (const Case& c : std::vector<Case>{{"same\n", "same", true, "same\n", true},
                                         {"old\n", "new", true, "new\n", false},
                                         {"", "new", true, "new\n", false},
                                         {"old\n", "new", false, "old\n", true},
                                         {"", "new", false, "", false}}) {
    ScratchDir dir;
    const std::string path = dir.path() + "out.pas";
    if (!c.old_text.empty()) {
      dir.write_file("out.pas", c.old_text);
      make_old(path);
    }
    {
      RunFiles files;
      files.replace_if_changed = true;
      write_output(files, path, c.new_line);
      // Finished, but the old file is still there as it was.
      EXPECT_EQ(read_all(path), c.old_text) << c.new_line;
      if (c.ends_well) {
        files.commit();
      } else {
        files.abandon();
      }
    }
    EXPECT_EQ(fs::exists(path) ? read_all(path) : "", c.after) << c.old_text << c.new_line;
    if (!c.after.empty()) {
      EXPECT_EQ(modified(path) == kOldTime, c.keeps_time) << c.new_line;
    }
    // No temporary file is left beside it.
    EXPECT_EQ(entries_in(dir.path()), c.after.empty() ? 0u : 1u) << c.old_text << c.new_line;
  }
}

TEST(RunFilesTest, AnOutputNeverClosedIsDroppedAndAFailingRunLeavesNoTemporaryFile) {
  ScratchDir dir;
  const std::string path = dir.write_file("out.pas", "good\n");
  {
    RunFiles files;
    files.replace_if_changed = true;
    TextOutput out;
    ASSERT_TRUE(out.open(path, "out.pas", files));
    out.write_line("half");
    out.flush();
    EXPECT_EQ(entries_in(dir.path()), 2u);
    // The output and then the run's files go without an end: a stopped run.
  }
  EXPECT_EQ(read_all(path), "good\n");
  EXPECT_EQ(entries_in(dir.path()), 1u);
}

TEST(RunFilesTest, ALinkStaysALinkAndTheFileItNamesIsReplacedWithItsPermissions) {
  ScratchDir dir;
  const std::string real = dir.write_file("real.pas", "old\n");
  ASSERT_EQ(chmod(real.c_str(), 0640), 0);
  const std::string link = dir.path() + "out.pas";
  fs::create_symlink(real, link);
  RunFiles files;
  files.replace_if_changed = true;
  write_output(files, link, "new");
  files.commit();
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(read_all(real), "new\n");
  struct stat st;
  ASSERT_EQ(stat(real.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST(RunFilesTest, ARemovalWaitsForTheEndAndIsDroppedWhenTheRunWritesTheFileAnew) {
  ScratchDir dir;
  const std::string gone = dir.write_file("a.poo", "old\n");
  const std::string kept = dir.write_file("b.poo", "old\n");
  RunFiles files;
  files.replace_if_changed = true;
  files.add_removal(gone);
  files.add_removal(kept);
  write_output(files, kept, "new");
  EXPECT_TRUE(fs::exists(gone));
  files.commit();
  EXPECT_FALSE(fs::exists(gone));
  EXPECT_EQ(read_all(kept), "new\n");
}

TEST(RunFilesTest, AReplacementThatCannotBeRenamedIsAFailedWrite) {
  ScratchDir dir;
  const std::string path = dir.write_file("out.pas", "old\n");
  RunFiles files;
  files.replace_if_changed = true;
  write_output(files, path, "new");
  // The old file has become a directory with something in it: the rename fails.
  fs::remove(path);
  dir.write_file("out.pas/inside", "x");
  try {
    files.commit();
    FAIL() << "no failure";
  } catch (const WriteFailure& failure) {
    EXPECT_EQ(failure.file, path);
  }
  EXPECT_EQ(entries_in(dir.path()), 1u);
}

TEST(RunFilesTest, NamesAreNotedOnceInTheOrderFirstMet) {
  RunFiles files;
  for (const char* name : {"b.zuv", "a.pch", "b.zuv"}) files.note_read(name);
  EXPECT_EQ(files.files_read(), (std::vector<std::string>{"b.zuv", "a.pch"}));
}

}  // namespace
}  // namespace zuv
