// The configuration file "texmf.cnf": where it is found and how its lines set the path kinds.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "search/search_fixture.h"

namespace zuv {
namespace {

using ConfigFileTest = SearchUnitTest;

// Only whole "name=value" lines whose name is exactly ZUVfiles (in any case), optionally followed
// by "." and a program name, set the kind. A line qualified with the running program's name beats
// a plain line, whatever their order. Among equal lines the first one wins. The value is kept byte
// for byte, spaces and backslashes included. A line for another program, a space before "=", a
// leading "%" or space, or a missing "=" makes a line count for nothing.
TEST_F(ConfigFileTest, PriorityOfLines) {
  struct Case {
    std::string text;
    std::string merge;  // the "ZUVfiles" value ZUVMERGE gets
    std::string press;  // the one ZUVPRESS gets
  };
  // 300 characters in the line, of which 255 are kept.
  const std::string long_value(300, 'v');
  // The "\x1a" case shows that this byte ends the text, so the qualified line after it is never
  // seen. The "\r\n" case shows that CR-LF ends lines as LF does.
  for (const Case& c : std::vector<Case>{
           {"ZUVfiles=a\nZUVfiles=b\n", "a", "a"},
           {"ZUVfiles=a\nZUVfiles.zuvmerge=b\n", "b", "a"},
           {"ZUVfiles.zuvmerge=b\nZUVfiles=a\n", "b", "a"},
           {"ZUVfiles.ZUVMERGE=b\nzuvfiles.zuvmerge=c\nZUVFILES=a\n", "b", "a"},
           {"ZUVfiles.zuvbuild=b\n", "", ""},
           {"ZUVfiles =a\nZUVfiles.zuvmerge =b\n", "", ""},
           {"zuvFILES=  Mixed\\Case=x \n", "  Mixed\\Case=x ", "  Mixed\\Case=x "},
           {"% ZUVfiles=a\n ZUVfiles=b\nZUVfiles2=c\nZUVfiles.zuv.merge=d\nZUVfiles\n", "", ""},
           {"ZUVfiles.zuvmerge.=b\nZUVfiles.zuvmerge1=c\n", "", ""},
           {"ZUVfiles=a\r\nZUVfiles.zuvmerge=b\r\n", "b", "a"},
           {"ZUVfiles=" + long_value + "\n", long_value.substr(0, 255), long_value.substr(0, 255)},
           {"ZUVfiles=a\x1aZUVfiles.zuvmerge=b\n", "a", "a"},
       }) {
    write_config(c.text);
    // The ZUVfiles kind is the first of the kinds. zuvpress is started without the temp kind and
    // never gets the zuvmerge lines.
    EXPECT_EQ(start("zuvmerge", true).kinds()[0].value, c.merge) << c.text;
    EXPECT_EQ(start("zuvpress", false).kinds()[0].value, c.press) << c.text;
  }
}

// The expected priorities are 0 for a kind no line sets, 1 for a plain line and 2 for a line
// qualified with the program. "temp.zuvmerge=q" therefore beats the later "temp=p". The names
// match ignoring case, so "TEMPFONTS" sets tempfonts and "texmf.ZuvMerge" sets TeXMF for ZUVMERGE.
TEST_F(ConfigFileTest, LinesSetEveryKindByItsNameIgnoringCase) {
  write_config("TEMPFONTS=f1\ntexmf.ZuvMerge=/t\ntemp.zuvmerge=q\ntemp=p\n");
  SearchUnit& unit = start("ZUVMERGE");
  std::vector<std::pair<std::string, int>> kinds;
  for (const auto& kind : unit.kinds()) kinds.emplace_back(kind.value, kind.priority);
  EXPECT_EQ(kinds,
            (std::vector<std::pair<std::string, int>>{{"", 0}, {"q", 2}, {"f1", 1}, {"/t", 2}}));
}

// TeXMFcnf names a directory whose "texmf.cnf" is read instead of the installation directory's.
// The trailing separator is optional, and the drive-and-backslash form is accepted. A directory
// without the file, a path naming the file itself, or an empty value all fall back to the
// installation directory.
TEST_F(ConfigFileTest, TexmfcnfDirectoryComesBeforeTheInstallationDirectory) {
  write_config("ZUVfiles=installed\n");
  scratch_.write_file("cnf/texmf.cnf", "ZUVfiles=named\n");
  scratch_.make_dir("empty");
  std::string dos_root = "c:" + root_;
  // The DOS form of the root: a "c:" drive and backslashes for every "/".
  std::replace(dos_root.begin(), dos_root.end(), '/', '\\');
  struct Case {
    std::string variable;
    std::string value;
  };
  for (const Case& c : std::vector<Case>{{root_ + "cnf", "named"},
                                         {root_ + "cnf/", "named"},
                                         {dos_root + "cnf\\", "named"},
                                         {root_ + "empty", "installed"},
                                         {root_ + "cnf/texmf.cnf", "installed"},
                                         {"", "installed"}}) {
    env_.set("TeXMFcnf", c.variable);
    EXPECT_EQ(start().kinds()[0].value, c.value) << c.variable;
  }
}

TEST_F(ConfigFileTest, NoConfigurationFileLeavesTheDefaults) {
  // start finds something named texmf.cnf but reads no lines from it and prints nothing.
  scratch_.make_dir("texmf.cnf");  // a directory is no configuration file
  EXPECT_EQ(start().kinds()[0].value, "");
  EXPECT_EQ(unit_->kinds()[0].priority, 0);
  EXPECT_EQ(console_.output(), "");
}

}  // namespace
}  // namespace zuv
