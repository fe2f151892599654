// The host's view of names: DOS forms, full paths, limits, listings, unique files.
#include "platform/host_path.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/scratch_dir.h"

namespace zuv {
namespace {

TEST(HostPathTest, ToHostPath) {
  struct Case {
    std::string name, host;
  };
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
  const std::string cwd = scratch.path();
  struct Case {
    std::string path, full;
  };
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
  const std::string c255(255, 'c');
  EXPECT_TRUE(host_name_fits("/" + c255 + "/" + c255));
  EXPECT_FALSE(host_name_fits("/" + c255 + "c/x"));
  EXPECT_TRUE(host_name_fits(std::string(1023, '/')));
  EXPECT_FALSE(host_name_fits(std::string(1024, '/')));
}

TEST(HostPathTest, ListDirectorySortedWithKinds) {
  ScratchDir scratch;
  scratch.write_file("b.txt");
  scratch.write_file("A.txt");
  scratch.make_dir("dir");
  std::filesystem::create_symlink("b.txt", scratch.path() + "link");
  std::filesystem::create_symlink("dir", scratch.path() + "dirlink");
  std::filesystem::create_symlink("nowhere", scratch.path() + "dangling");
  std::vector<std::string> listed;
  for (const DirEntry& e : list_directory(scratch.path())) {
    listed.push_back(e.name + (e.is_directory ? "/" : "") + (e.is_file ? "=" : ""));
  }
  EXPECT_EQ(listed, (std::vector<std::string>{"A.txt=", "b.txt=", "dangling", "dir/", "dirlink/",
                                              "link="}));
  EXPECT_EQ(list_directory("").size(), listed.size());  // "" is the current directory
  EXPECT_TRUE(list_directory(scratch.path() + "missing").empty());
  EXPECT_TRUE(is_regular_file(scratch.path() + "link"));
  EXPECT_FALSE(is_regular_file(scratch.path() + "dir"));
  EXPECT_TRUE(is_directory(scratch.path() + "dirlink"));
  EXPECT_TRUE(is_directory(""));
  EXPECT_TRUE(same_file(scratch.path() + "link", "b.txt"));
  EXPECT_FALSE(same_file("A.txt", "b.txt"));
}

TEST(HostPathTest, UniqueFilesAndRemoval) {
  ScratchDir scratch;
  std::string first, second, none;
  ASSERT_EQ(make_unique_file(scratch.path(), first), 0);
  ASSERT_EQ(make_unique_file(scratch.path().substr(0, scratch.path().size() - 1), second), 0);
  EXPECT_NE(first, second);
  EXPECT_EQ(first.rfind(scratch.path(), 0), 0u);
  EXPECT_EQ(second.rfind(scratch.path(), 0), 0u);
  EXPECT_TRUE(is_regular_file(first));
  remove_file(first);
  EXPECT_FALSE(is_regular_file(first));
  EXPECT_EQ(make_unique_file(scratch.path() + "missing/", none), ENOENT);
  EXPECT_EQ(none, "");
}

}  // namespace
}  // namespace zuv
