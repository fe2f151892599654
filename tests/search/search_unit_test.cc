// Start-up: program name, installation directory, defaults, environment and derived prefixes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "search/search_fixture.h"

namespace zuv {
namespace {

using StartTest = SearchUnitTest;

// The name is the program file's base name up to its first dot, in its own case, cut to 8
// characters. The installation root is the directory above the program's bin/.
TEST_F(StartTest, ProgramNameIsTheBaseNameUpToItsFirstDotCutToEight) {
  struct Case {
    std::string file;
    std::string name;
  };
  for (const Case& c : std::vector<Case>{{"zuvmerge", "zuvmerge"},
                                         {"ZuvPress.exe", "ZuvPress"},
                                         {"zuvbuild.x.y", "zuvbuild"},
                                         {"zuvbuilder", "zuvbuild"}}) {
    EXPECT_EQ(start(c.file).program_name(), c.name) << c.file;
    EXPECT_EQ(unit_->install_root(), root_);
  }
}

// Without configuration or variables there are four kinds, all with priority 0, in this order.
// temp comes from TMPDIR and TeXMF from the installation root. A "/" is added to a prefix only
// when it does not already end in one, so the home prefix stays texmf_ while the fonts prefix
// gains one.
TEST_F(StartTest, DefaultsWithoutConfigurationOrVariables) {
  SearchUnit& unit = start("zuvmerge", true);
  std::vector<std::pair<std::string, std::string>> kinds;
  for (const auto& kind : unit.kinds()) {
    kinds.emplace_back(kind.name, kind.value);
    EXPECT_EQ(kind.priority, 0);
  }
  EXPECT_EQ(kinds, (std::vector<std::pair<std::string, std::string>>{{"ZUVfiles", ""},
                                                                     {"temp", root_ + "tmp"},
                                                                     {"tempfonts", "c:\\tmpfonts"},
                                                                     {"TeXMF", texmf_}}));
  EXPECT_EQ(unit.home_prefix(), texmf_);
  EXPECT_EQ(unit.fonts_prefix(), "c:\\tmpfonts/");
  EXPECT_EQ(unit.temp_dir(), root_ + "tmp/");
  EXPECT_EQ(console_.output(), "");
}

// Started without the temp kind, only three kinds exist and temp_dir is empty.
TEST_F(StartTest, DocumentGeneratorHasNoTempKind) {
  SearchUnit& unit = start("zuvpress", false);
  std::vector<std::string> names;
  for (const auto& kind : unit.kinds()) names.push_back(kind.name);
  EXPECT_EQ(names, (std::vector<std::string>{"ZUVfiles", "tempfonts", "TeXMF"}));
  EXPECT_EQ(unit.temp_dir(), "");
}

TEST_F(StartTest, TempDefaultsToSlashTmpWithoutTmpdir) {
  // Both an unset and an empty TMPDIR fall back to "/tmp/".
  for (bool set_empty : {false, true}) {
    env_ = MapEnvironment();
    if (set_empty) env_.set("TMPDIR", "");
    EXPECT_EQ(start().temp_dir(), "/tmp/");
  }
}

// A variable qualified with the program beats the plain one, which beats the configuration line.
// An empty value counts as unset and passes to the next source. Each program reads only the values
// qualified with its own name.
TEST_F(StartTest, QualifiedVariableBeatsPlainBeatsConfiguration) {
  struct Case {
    const char* plain;      // nullptr: not set
    const char* qualified;  // "TeXMF.zuvmerge"
    std::string home;
  };
  write_config("TeXMF.zuvmerge=/cnf\n");
  for (const Case& c : std::vector<Case>{{"/plain", "/own", "/own/"},
                                         {"/plain", "", "/plain/"},
                                         {"/plain", nullptr, "/plain/"},
                                         {"", nullptr, "/cnf/"},
                                         {nullptr, nullptr, "/cnf/"}}) {
    env_ = MapEnvironment();
    if (c.plain != nullptr) env_.set("TeXMF", c.plain);
    if (c.qualified != nullptr) env_.set("TeXMF.zuvmerge", c.qualified);
    EXPECT_EQ(start().home_prefix(), c.home) << (c.plain ? c.plain : "-");
  }
  env_ = MapEnvironment();
  env_.set("TeXMF.zuvpress", "/press");
  EXPECT_EQ(start("zuvmerge").home_prefix(), "/cnf/");
  EXPECT_EQ(start("zuvpress", false).home_prefix(), "/press/");
}

// The home and fonts prefixes keep their DOS form and gain a trailing "/". "~" in a kind expands
// to the home prefix. The temp kind becomes a host directory: the drive is dropped, backslashes
// become "/", "~" and "%" expand, and "." and ".." are resolved. A bare drive or a relative path
// is taken from the current directory. "x:" already ends in a separator, so it gains no "/".
TEST_F(StartTest, PrefixesAreDerivedFromTheKinds) {
  struct Case {
    std::string texmf, tempfonts, temp;
    std::string home, fonts, temp_dir;
  };
  std::string cwd = root_ + "work/";
  for (const Case& c : std::vector<Case>{
           {"c:\\texmf", "~fonts", "~tmp", "c:\\texmf/", "c:\\texmf/fonts/", "/texmf/tmp/"},
           {"d:\\tex\\", "d:\\fonts", "%t\\..\\u", "d:\\tex\\", "d:\\fonts/", "/fonts/u/"},
           {root_, "x:", "c:", root_, "x:", cwd},
           {root_, "f", "a/./b", root_, "f/", cwd + "a/b/"}}) {
    // A fresh environment without TMPDIR, so the temp kind alone decides temp_dir.
    env_ = MapEnvironment({{"TeXMF", c.texmf}, {"tempfonts", c.tempfonts}, {"temp", c.temp}});
    SearchUnit& unit = start();
    EXPECT_EQ(unit.home_prefix(), c.home) << c.texmf;
    EXPECT_EQ(unit.fonts_prefix(), c.fonts) << c.tempfonts;
    EXPECT_EQ(unit.temp_dir(), c.temp_dir) << c.temp;
  }
}

}  // namespace
}  // namespace zuv
