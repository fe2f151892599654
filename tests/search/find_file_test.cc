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
  // ROOT/work, then ROOT/zuv and its subdirectories.
  void check(const std::vector<FindCase>& cases) {
    for (const FindCase& c : cases) {
      std::filesystem::remove_all(root_ + "work");
      std::filesystem::remove_all(root_ + "zuv");
      std::filesystem::current_path(scratch_.make_dir("work"));
      scratch_.make_dir("zuv");
      for (const std::string& file : c.files) scratch_.write_file(file);
      std::string expected = c.found;
      if (expected.rfind("work/", 0) == 0) {
        expected = expected.substr(5);
      } else if (expected != "?") {
        expected = root_ + expected;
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
  scratch_.write_file("target.zuv");
  scratch_.make_dir("zuv");
  scratch_.make_dir("zuv/dirlink.target");
  std::filesystem::create_symlink(root_ + "target.zuv", root_ + "zuv/link.zuv");
  std::filesystem::create_symlink(root_ + "zuv/dirlink.target", root_ + "zuv/dir.zuv");
  SearchUnit& unit = start();
  EXPECT_EQ(unit.find_input_file("link.zuv"), root_ + "zuv/link.zuv");
  EXPECT_EQ(unit.find_input_file("dir.zuv"), "?");
}

TEST_F(FindFileTest, NamesTooLongForTheHostAreNotFound) {
  std::string component(255, 'c');
  scratch_.write_file("zuv/" + component);
  SearchUnit& unit = start();
  EXPECT_EQ(unit.find_input_file(component), root_ + "zuv/" + component);
  EXPECT_EQ(unit.find_input_file(component + "c"), "?");
  EXPECT_EQ(unit.find_input_file(std::string(1024, 'x')), "?");
}

}  // namespace
}  // namespace zuv
