// The host's view of names: DOS forms, full paths, limits, listings, unique files.
#include "platform/host_path.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/scratch_dir.h"

namespace zuv {
namespace {

TEST(HostPathTest, ToHostPath) {
  struct Case {
    std::string name, host;
  };
  // Only a single drive letter and its colon are dropped: "1:x" and "ab:x" come back unchanged,
  // and backslashes become slashes whether or not a drive was given.
  for (const Case& c : std::vector<Case>{{"c:\\src\\", "/src/"},
                                         {"C:x.w", "x.w"},
                                         {"c:", ""},
                                         {"a\\b/c", "a/b/c"},
                                         {"/usr/x", "/usr/x"},
                                         {"1:x", "1:x"},
                                         {"ab:x", "ab:x"}}) {
    EXPECT_EQ(to_host_path(c.name), c.host) << c.name;
  }
}

TEST(HostPathTest, NormalisePath) {
  ScratchDir scratch;
  // ScratchDir has made itself the current directory, so relative paths below resolve against this
  // path, which already ends in "/".
  const std::string cwd = scratch.path();
  struct Case {
    std::string path, full;
  };
  // A trailing "/" in the input survives normalisation, and ".." at the root stays at the root.
  for (const Case& c : std::vector<Case>{{"/a/./b/../c/", "/a/c/"},
                                         {"/a//b", "/a/b"},
                                         {"/..", "/"},
                                         {"/", "/"},
                                         {"x/y", cwd + "x/y"},
                                         {"x/../", cwd},
                                         {"", cwd}}) {
    EXPECT_EQ(normalise_path(c.path), c.full) << c.path;
  }
}

TEST(HostPathTest, NameFits) {
  // The limits checked are 255 bytes for one component and 1023 bytes for the whole name. "/" +
  // c255 + "c/x" fails because its first component has 256 characters.
  const std::string c255(255, 'c');
  EXPECT_TRUE(host_name_fits("/" + c255 + "/" + c255));
  EXPECT_FALSE(host_name_fits("/" + c255 + "c/x"));
  EXPECT_TRUE(host_name_fits(std::string(1023, '/')));
  EXPECT_FALSE(host_name_fits(std::string(1024, '/')));
}

TEST(HostPathTest, ReadDirectoryKeepsFilesAndSortedDirectories) {
  ScratchDir scratch;
  scratch.write_file("b.txt");
  scratch.write_file("A.txt");
  scratch.write_file(".hidden");
  scratch.make_dir("dir");
  scratch.make_dir("Dir2");
  scratch.make_dir(".git");
  // The symbolic links are sorted by what they lead to: "link" counts as a file, "dirlink" as a
  // directory, and "dangling", like the FIFO, lands in neither list.
  std::filesystem::create_symlink("b.txt", scratch.path() + "link");
  std::filesystem::create_symlink("dir", scratch.path() + "dirlink");
  std::filesystem::create_symlink("nowhere", scratch.path() + "dangling");
  ASSERT_EQ(mkfifo((scratch.path() + "fifo").c_str(), 0600), 0);
  DirListing listing = read_directory(scratch.path());
  EXPECT_TRUE(listing.readable);
  // Files come back in no promised order, so they are sorted here before comparing.
  std::vector<std::string> files = listing.files;
  std::sort(files.begin(), files.end());
  EXPECT_EQ(files, (std::vector<std::string>{".hidden", "A.txt", "b.txt", "link"}));
  // Directories arrive already sorted by byte value, which puts ".git" first and "Dir2" before
  // "dir".
  EXPECT_EQ(listing.directories, (std::vector<std::string>{".git", "Dir2", "dir", "dirlink"}));
  DirListing current = read_directory("");  // "" is the current directory
  EXPECT_EQ(current.directories, listing.directories);
  // Only the count of files is compared here, because their order is not fixed.
  EXPECT_EQ(current.files.size(), listing.files.size());
  DirListing missing = read_directory(scratch.path() + "missing");
  EXPECT_FALSE(missing.readable);
  EXPECT_TRUE(missing.files.empty() && missing.directories.empty());
  EXPECT_TRUE(is_regular_file(scratch.path() + "link"));
  EXPECT_FALSE(is_regular_file(scratch.path() + "dir"));
  EXPECT_TRUE(is_directory(scratch.path() + "dirlink"));
  EXPECT_TRUE(is_directory(""));
  // The relative "b.txt" resolves against the scratch directory, which is current, so it names the
  // file the link points to.
  EXPECT_TRUE(same_file(scratch.path() + "link", "b.txt"));
  EXPECT_FALSE(same_file("A.txt", "b.txt"));
}

TEST(HostPathTest, DirectoryIdentityIsTheSameUnderEveryName) {
  ScratchDir scratch;
  scratch.make_dir("dir/sub");
  scratch.write_file("file");
  std::filesystem::create_symlink("dir", scratch.path() + "dirlink");
  std::optional<FileIdentity> dir = directory_identity(scratch.path() + "dir");
  ASSERT_TRUE(dir.has_value());
  // A trailing "/" after a link, or a ".." step, still reaches the same directory identity.
  EXPECT_EQ(directory_identity(scratch.path() + "dirlink/"), dir);
  EXPECT_EQ(directory_identity(scratch.path() + "dir/sub/.."), dir);
  EXPECT_NE(directory_identity(scratch.path() + "dir/sub"), dir);
  EXPECT_EQ(directory_identity(""), directory_identity(scratch.path()));
  // A regular file has no directory identity.
  EXPECT_FALSE(directory_identity(scratch.path() + "file").has_value());
  EXPECT_FALSE(directory_identity(scratch.path() + "missing").has_value());
}

TEST(HostPathTest, FileIdentityFollowsLinksAndTellsFilesApart) {
  ScratchDir scratch;
  scratch.write_file("a.pch");
  scratch.write_file("b.pch");
  std::filesystem::create_symlink("a.pch", scratch.path() + "link.pch");
  std::optional<FileIdentity> a = file_identity(scratch.path() + "a.pch");
  ASSERT_TRUE(a.has_value());
  EXPECT_EQ(file_identity(scratch.path() + "link.pch"), a);
  EXPECT_NE(file_identity(scratch.path() + "b.pch"), a);
  EXPECT_FALSE(file_identity(scratch.path() + "missing.pch").has_value());
}

TEST(HostPathTest, UniqueFilesAndRemoval) {
  ScratchDir scratch;
  std::string first, second, none;
  ASSERT_EQ(make_unique_file(scratch.path(), first), 0);
  // The same directory is passed without its trailing "/": both spellings must be accepted and
  // still yield names under the scratch path.
  ASSERT_EQ(make_unique_file(scratch.path().substr(0, scratch.path().size() - 1), second), 0);
  EXPECT_NE(first, second);
  EXPECT_EQ(first.rfind(scratch.path(), 0), 0u);
  EXPECT_EQ(second.rfind(scratch.path(), 0), 0u);
  EXPECT_TRUE(is_regular_file(first));
  remove_file(first);
  EXPECT_FALSE(is_regular_file(first));
  // On failure the errno value is returned and the output name stays empty.
  EXPECT_EQ(make_unique_file(scratch.path() + "missing/", none), ENOENT);
  EXPECT_EQ(none, "");
}

}  // namespace
}  // namespace zuv
