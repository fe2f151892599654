// Splitting file names and expanding the "~" and "%" prefixes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "search/search_fixture.h"

namespace zuv {
namespace {

// The directory part runs up to the last "/", "\" or ":". The extension starts at the first dot
// after it. The name is cut to 8 characters and the extension to 4 including its dot, so
// "longername.text" gives "longerna" and ".tex". In ".hidden" the dot comes first, so the name is
// empty.
TEST(SplitFileNameTest, SplitsAtTheLastSeparatorAndTheFirstDot) {
  struct Case {
    std::string text, dir, name, ext;
  };
  for (const Case& c : std::vector<Case>{
           {"c:x.w", "c:", "x", ".w"},
           {"a.b.c", "", "a", ".b.c"},
           {"a.bcdef", "", "a", ".bcd"},
           {"out/", "out/", "", ""},
           {"out\\", "out\\", "", ""},
           {"out", "", "out", ""},
           {"c:\\dir.x/sub\\longername.text", "c:\\dir.x/sub\\", "longerna", ".tex"},
           {".hidden", "", "", ".hid"},
           {"", "", "", ""},
       }) {
    SplitName split = split_file_name(c.text);
    EXPECT_EQ(split.dir, c.dir) << c.text;
    EXPECT_EQ(split.name, c.name) << c.text;
    EXPECT_EQ(split.ext, c.ext) << c.text;
  }
}

// The 8- and 4-character cuts do not apply to the directory part, which keeps all 1,101
// characters.
TEST(SplitFileNameTest, LongDirectoryIsNotCut) {
  std::string dir(1100, 'd');
  dir += '/';
  EXPECT_EQ(split_file_name(dir + "x.w").dir, dir);
}

using ExpandPrefixTest = SearchUnitTest;

// A leading "~" becomes the home prefix, which already ends in "/". A leading "%" becomes the
// fonts prefix, "f:\fonts" plus an added "/". Backslashes after the prefix are kept. The same
// signs elsewhere in a name are left alone.
TEST_F(ExpandPrefixTest, TildeAndPercentAtTheFrontOnly) {
  env_.set("tempfonts", "f:\\fonts");
  SearchUnit& unit = start();
  struct Case {
    std::string name, expanded;
  };
  for (const Case& c : std::vector<Case>{{"~zuv\\a.zuv", texmf_ + "zuv\\a.zuv"},
                                         {"%x", "f:\\fonts/x"},
                                         {"~", texmf_},
                                         {"a~b%c", "a~b%c"},
                                         {"", ""}}) {
    EXPECT_EQ(unit.expand_prefix(c.name), c.expanded) << c.name;
  }
}

}  // namespace
}  // namespace zuv
