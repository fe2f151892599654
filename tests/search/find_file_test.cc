// Finding input files: in a named directory, along the search path, in any case, and under the
// 8-character forms of a long name.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "search/search_fixture.h"

namespace zuv {
namespace {

struct FindCase {
  std::vector<std::string> files;  // below the root
  std::string name;                // as the front end passes it
  std::string found;               // "" for the bare name in the current directory
};

class FindFileTest : public SearchUnitTest {
 protected:
  // Runs each case in a fresh tree under the built-in search path: the current directory
  // ROOT/work, then the built-in tree zuv/ and its subdirectories.
  void check(const std::vector<FindCase>& cases) {
    for (const FindCase& c : cases) {
      std::filesystem::remove_all(root_ + "work");
      std::filesystem::remove_all(full("zuv"));
      std::filesystem::current_path(make_dir("work"));
      make_dir("zuv");
      for (const std::string& file : c.files) write_file(file);
      std::string expected = c.found;
      if (expected.rfind("work/", 0) == 0) {
        expected = expected.substr(5);
      } else if (expected != "?") {
        expected = full(expected);
      }
      EXPECT_EQ(start().find_input_file(c.name), expected) << c.name;
    }
  }
};

TEST_F(FindFileTest, NameWithADirectoryIsLookedForThereOnly) {
  check({
      {{"work/sub/a.zuv", "zuv/a.zuv"}, "sub/a.zuv", "work/sub/a.zuv"},
      {{"work/sub/a.zuv"}, "sub\\a.zuv", "work/sub/a.zuv"},
      {{"work/a.zuv"}, "c:a.zuv", "work/a.zuv"},
      {{"zuv/x/b.zuv"}, "~zuv\\x\\b.zuv", "zuv/x/b.zuv"},
      {{"zuv/b.zuv"}, "sub/b.zuv", "?"},
      {{"work/sub/B.Zuv"}, "sub/b.zuv", "work/sub/B.Zuv"},
  });
}

TEST_F(FindFileTest, SearchPathIsFollowedInOrder) {
  check({
      {{"work/a.zuv", "zuv/a.zuv"}, "a.zuv", "work/a.zuv"},
      {{"zuv/a.zuv", "zuv/x/a.zuv"}, "a.zuv", "zuv/a.zuv"},
      {{"zuv/x/a.zuv", "zuv/y/a.zuv"}, "a.zuv", "zuv/x/a.zuv"},
      {{"zuv/a.zuv/x"}, "a.zuv", "?"},
      {{"zuv/a.zuv"}, "b.zuv", "?"},
      {{}, "", "?"},
  });
}

TEST_F(FindFileTest, CaseIsIgnoredWhenTheExactNameIsMissing) {
  check({
      {{"zuv/Prog.ZUV"}, "prog.zuv", "zuv/Prog.ZUV"},
      {{"work/PROG.zuv", "zuv/prog.zuv"}, "prog.zuv", "work/PROG.zuv"},
      {{"zuv/PROG.zuv", "zuv/Prog.zuv", "zuv/prog.zuv"}, "prog.zuv", "zuv/prog.zuv"},
      {{"zuv/PROG.zuv", "zuv/Prog.zuv"}, "prog.zuv", "zuv/PROG.zuv"},
  });
}

TEST_F(FindFileTest, LongNamesAreAlsoTriedInTheirShortForms) {
  check({
      {{"zuv/longername.zuv", "zuv/longeame.zuv", "work/longerna.zuv"},
       "longername.zuv",
       "work/longerna.zuv"},
      {{"zuv/longername.zuv", "zuv/longeame.zuv", "zuv/longerna.zuv"},
       "longername.zuv",
       "zuv/longername.zuv"},
      {{"zuv/longeame.zuv", "zuv/longerna.zuv"}, "longername.zuv", "zuv/longeame.zuv"},
      {{"zuv/longerna.zuv"}, "longername.zuv", "zuv/longerna.zuv"},
      {{"zuv/LONGEAME.ZUV"}, "longername.zuv", "zuv/LONGEAME.ZUV"},
      {{"zuv/longeame.zuv"}, "longername.zuvx", "zuv/longeame.zuv"},
      {{"zuv/longeame"}, "longername", "zuv/longeame"},
      {{"work/sub/longerna.chg"}, "sub/longername.chg", "work/sub/longerna.chg"},
      {{"zuv/abcdefgh.zuv"}, "abcdefghi.zuv", "zuv/abcdefgh.zuv"},
  });
}

TEST_F(FindFileTest, SymbolicLinkToAFileCounts) {
  write_file("target.zuv");
  make_dir("zuv");
  make_dir("zuv/dirlink.target");
  std::filesystem::create_symlink(root_ + "target.zuv", full("zuv/link.zuv"));
  std::filesystem::create_symlink(full("zuv/dirlink.target"), full("zuv/dir.zuv"));
  SearchUnit& unit = start();
  EXPECT_EQ(unit.find_input_file("link.zuv"), full("zuv/link.zuv"));
  EXPECT_EQ(unit.find_input_file("dir.zuv"), "?");
}

TEST_F(FindFileTest, EachDirectoryIsReadOnceAndProbesUseItsListing) {
  for (const char* file : {"zuv/a/one.zuv", "zuv/b/Two.zuv", "work/sub/three.zuv"}) {
    write_file(file);
  }
  std::filesystem::create_symlink(full("zuv/a"), full("zuv/b/alias"));
  SearchUnit& unit = start();
  // The walk read zuv/, zuv/a/ and zuv/b/; zuv/b/alias/ is zuv/a/ under another name.
  EXPECT_EQ(unit.search_directories(),
            (std::vector<std::string>{"", full("zuv/"), full("zuv/a/"), full("zuv/b/"),
                                      full("zuv/b/alias/")}));
  EXPECT_EQ(unit.directories_read(), 3u);
  struct Case {
    std::string name, found;
  };
  for (const Case& c : std::vector<Case>{{"one.zuv", full("zuv/a/one.zuv")},
                                         {"two.zuv", full("zuv/b/Two.zuv")},
                                         {"TWO.ZUV", full("zuv/b/Two.zuv")},
                                         {"none.zuv", "?"},
                                         {"longername.zuv", "?"},
                                         {"sub/three.zuv", "sub/three.zuv"},
                                         {"./sub/THREE.zuv", "./sub/three.zuv"},
                                         {"sub/none.zuv", "?"}}) {
    EXPECT_EQ(unit.find_input_file(c.name), c.found) << c.name;
  }
  // The current directory and work/sub/ (under two names) were read once each.
  EXPECT_EQ(unit.directories_read(), 5u);
  // A file made after its directory was read is not seen by this run.
  write_file("zuv/a/later.zuv");
  EXPECT_EQ(unit.find_input_file("later.zuv"), "?");
  EXPECT_EQ(unit.directories_read(), 5u);
}

TEST_F(FindFileTest, NamesTooLongForTheHostAreNotFound) {
  std::string component(255, 'c');
  write_file("zuv/" + component);
  SearchUnit& unit = start();
  EXPECT_EQ(unit.find_input_file(component), full("zuv/" + component));
  EXPECT_EQ(unit.find_input_file(component + "c"), "?");
  EXPECT_EQ(unit.find_input_file(std::string(1024, 'x')), "?");
}

}  // namespace
}  // namespace zuv
