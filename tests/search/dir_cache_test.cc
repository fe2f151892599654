// The search path of input files: the chain of texts, the walk of each element into
// directories, and the packed directory cache.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/halt.h"
#include "search/search_fixture.h"

namespace zuv {
namespace {

class DirCacheTest : public SearchUnitTest {
 protected:
  // Expected cache entries: "" stays the current directory, others are test paths.
  std::vector<std::string> below_root(const std::vector<std::string>& dirs) const {
    // full() maps "zuv/..." into ROOT/share/texmf/, and any other path it prefixes with ROOT.
    std::vector<std::string> paths;
    for (const std::string& dir : dirs) paths.push_back(dir.empty() ? "" : full(dir));
    return paths;
  }
};

// The built-in path is the current directory ("") followed by every subdirectory of the zuv tree,
// each parent before its children and siblings in name order. The hidden ".hidden", the file and
// "other" outside the tree add no entries.
TEST_F(DirCacheTest, BuiltInPathIsTheCurrentDirectoryThenTheZuvTree) {
  for (const char* dir : {"zuv/b/deep", "zuv/a", "zuv/.hidden/x", "other"}) make_dir(dir);
  write_file("zuv/file");
  EXPECT_EQ(start().search_directories(),
            below_root({"", "zuv/", "zuv/a/", "zuv/b/", "zuv/b/deep/"}));
}

// An empty element of a text stands for the next text in the chain. That chain runs from the
// qualified variable to the plain one, then to the configuration line, then to the built-in path.
// "d/src;" with config "cfg" gives d/src then cfg, and a trailing ";" in the config brings in ""
// and zuv/ as well. A text with no empty element ends the chain, as "d/src" does. An empty
// qualified value falls back to the plain one, not to the configuration.
TEST_F(DirCacheTest, EmptyElementsFallThroughTheChain) {
  for (const char* dir : {"work/d/src", "work/e", "cfg", "zuv"}) make_dir(dir);
  struct Case {
    std::optional<std::string> plain;      // "ZUVfiles"
    std::optional<std::string> qualified;  // "ZUVfiles.zuvmerge"
    std::optional<std::string> config;     // the configuration line's value
    std::vector<std::string> dirs;
  };
  const std::string cfg = root_ + "cfg";
  const std::vector<std::string> built_in{"", "zuv/"};
  for (const Case& c : std::vector<Case>{
           {"d/src;", {}, cfg, {"work/d/src/", "cfg/"}},
           {"d/src;", {}, cfg + ";", {"work/d/src/", "cfg/", "", "zuv/"}},
           {"d/src;", {}, {}, {"work/d/src/", "", "zuv/"}},
           {"d/src", {}, cfg + ";", {"work/d/src/"}},
           {{}, {}, cfg, {"cfg/"}},
           {"", {}, cfg, {"cfg/"}},
           {{}, {}, {}, built_in},
           {"d/src;;e", {}, {}, {"work/d/src/", "", "zuv/", "work/e/"}},
           {";e", {}, {}, {"", "zuv/", "work/e/"}},
           {"d/src", "e", cfg, {"work/e/"}},
           {"d/src", "", cfg, {"work/d/src/"}},
       }) {
    // Each case starts from an empty environment, so variables from the previous case cannot leak
    // in.
    env_ = MapEnvironment();
    if (c.plain) env_.set("ZUVfiles", *c.plain);
    if (c.qualified) env_.set("ZUVfiles.zuvmerge", *c.qualified);
    // An empty configuration file has no line, so the chain goes on past it.
    write_config(c.config ? "ZUVfiles=" + *c.config + "\n" : "");
    EXPECT_EQ(start().search_directories(), below_root(c.dirs))
        << c.plain.value_or("-") << " / " << c.config.value_or("-");
  }
}

// Components match directory names ignoring case, with "*" and "?" as wildcards. Hidden
// directories and plain files never match. Results are in byte order, so "Srcx" sorts before
// "src". A doubled separator ("tree//") adds the directory and all its non-hidden subdirectories.
// "tree\\lib" finds lib at any depth below tree, with tree/lib/ before tree/a/lib/. "." and ".."
// are resolved, a bare "." becomes the current directory "", and "./src/.." becomes work/ itself.
TEST_F(DirCacheTest, ComponentsMatchDirectories) {
  for (const char* dir : {"work/src", "work/src2", "work/Srcx", "work/source", "work/.src3",
                          "work/d/Src/lib", "work/tree/a/lib", "work/tree/a/x", "work/tree/b",
                          "work/tree/lib", "work/tree/.git/lib", "zuv/src"}) {
    make_dir(dir);
  }
  write_file("work/srcfile");
  struct Case {
    std::string element;
    std::vector<std::string> dirs;
  };
  for (const Case& c : std::vector<Case>{
           {"src*", {"work/Srcx/", "work/src/", "work/src2/"}},
           {"s?c", {"work/src/"}},
           {"*/src/*", {"work/d/Src/lib/"}},
           {"D\\SRC", {"work/d/Src/"}},
           {"c:" + root_ + "work\\src", {"work/src/"}},
           {"tree//",
            {"work/tree/", "work/tree/a/", "work/tree/a/lib/", "work/tree/a/x/", "work/tree/b/",
             "work/tree/lib/"}},
           {"tree\\\\lib", {"work/tree/lib/", "work/tree/a/lib/"}},
           {"tree/a/../b/./", {"work/tree/b/"}},
           {"~zuv\\src", {"zuv/src/"}},
           {".", {""}},
           {".\\", {""}},
           {"./src/..", {"work/"}},
       }) {
    env_.set("ZUVfiles", c.element);
    EXPECT_EQ(start().search_directories(), below_root(c.dirs)) << c.element;
  }
}

TEST_F(DirCacheTest, ElementsNamingNothingContributeSilently) {
  make_dir("zuv");
  write_file("work/file");
  // A missing name, a wildcard with no match, a file, an empty "~" subtree and a 256-character
  // component each add nothing. The trailing empty element brings in the built-in path.
  env_.set("ZUVfiles", "nosuch;nosuch/*;file;~nothere\\\\;" + std::string(256, 'n') + ";");
  EXPECT_EQ(start().search_directories(), below_root({"", "zuv/"}));
  EXPECT_EQ(console_.output(), "");
}

TEST_F(DirCacheTest, RepeatedDirectoriesKeepTheirFirstPlace) {
  make_dir("work/d/src");
  make_dir("zuv");
  // Five spellings of work/d/src and a "." that comes before the built-in "". Each directory stays
  // only where it first appears.
  env_.set("ZUVfiles", "d/src;./d/src/;" + root_ + "work/d/src;.;d\\src;");
  EXPECT_EQ(start().search_directories(), below_root({"work/d/src/", "", "zuv/"}));
}

TEST_F(DirCacheTest, EntriesHaveTwoByteLengthsAndTooLongDirectoriesAreDropped) {
  // Five levels of 200 characters: the directory texts grow past the host's 1,023.
  std::string dir = "work/deep";
  std::vector<std::string> expected{dir + "/"};
  for (char c : std::string("abcde")) {
    dir += "/" + std::string(200, c);
    make_dir(dir);
    // The "+ 1" is the trailing separator. Only the levels whose full path stays within 1,023
    // characters are expected in the cache.
    if (root_.size() + dir.size() + 1 <= 1023) expected.push_back(dir + "/");
  }
  ASSERT_GT(expected.size(), 2u);  // at least one entry longer than 255 characters
  ASSERT_LT(expected.size(), 6u);  // and at least one too long
  env_.set("ZUVfiles", "deep//");
  SearchUnit& unit = start();
  EXPECT_EQ(unit.search_directories(), below_root(expected));
  size_t fill = 0;
  // Each entry costs a two-byte length plus its full path. The 2 is added once per entry.
  for (const std::string& entry : expected) fill += 2 + root_.size() + entry.size();
  EXPECT_EQ(unit.dir_cache_fill(), fill);
}

TEST_F(DirCacheTest, OverflowStopsWithExitCodeFourAndNamesTheElement) {
  // Each name is 4 digits plus 96 "x", 100 characters, under the built-in tree.
  for (int i = 0; i < 200; ++i) {
    make_dir("zuv/" + std::to_string(1000 + i) + std::string(96, 'x'));
  }
  terminal_.print("text on the line");
  try {
    start();
    FAIL() << "no stop";
  } catch (const ProgramHalt& halt) {
    EXPECT_EQ(halt.exit_code, 4);
  }
  // The half-written terminal line is ended before the message, so the message starts on a line of
  // its own.
  EXPECT_EQ(console_.output(), "text on the line\nDirectory cache size too small\n");
  // The built-in element is named as "~zuv\\" followed by its expansion in parentheses.
  EXPECT_EQ(console_.errors(), "The search path element \"~zuv\\\\\" (" + texmf_ +
                                   "zuv//) names more directories than the cache holds; the "
                                   "variable ZUVfiles chooses the search path (for example "
                                   "ZUVfiles=.)\n");
}

TEST_F(DirCacheTest, OverflowStopsTheWalkAtOnce) {
  // 60 directories of about 240 characters with a subdirectory each: the cache is full after
  // about 35 of them.
  for (int i = 0; i < 60; ++i)
    make_dir("work/big/" + std::to_string(100 + i) + std::string(200, 'x') + "/a");
  env_.set("ZUVfiles", "big//");
  EXPECT_THROW(start(), ProgramHalt);
  // Unlike the "~zuv" element above, this relative element is named with no expanded form after
  // it.
  EXPECT_EQ(console_.errors(),
            "The search path element \"big//\" names more directories than the cache holds; the "
            "variable ZUVfiles chooses the search path (for example ZUVfiles=.)\n");
  // Every directory the walk read went into the cache; none was read after it was full.
  size_t cached = unit_->search_directories().size();
  EXPECT_GT(cached, 20u);
  EXPECT_LT(cached, 100u);
  // The number of directories read equals the number of entries, so reading stopped at the first
  // entry that did not fit.
  EXPECT_EQ(unit_->directories_read(), cached);
}

}  // namespace
}  // namespace zuv
