// Modules changed through a change file: a change marks the module in which it takes effect,
// synch lines are ignored, a module start replaced by another is left to the module scanner,
// and the last module counts as changed whenever any module does.
#include <gtest/gtest.h>

#include "press_fixture.h"

namespace zuv::docgen::testing {
namespace {

const std::string kSource = "@ one\n@ two\nline a\n@ three\nline b\n@ four\n";

TEST(ChangedModules, AChangeMarksTheModuleWhereItTakesEffect) {
  struct Case {
    std::string label;
    std::string source;
    std::string change;
    std::vector<int> changed;  // modules 1 ..
  };
  const std::vector<Case> cases = {
      {"no entry applies", kSource, "@x\nline c\n@y\nline C\n@z\n", {0, 0, 0, 0}},
      {"a line of module 2", kSource, "@x\nline a\n@y\nline A\n@z\n", {0, 1, 0, 1}},
      {"a deleted line", kSource, "@x\nline a\n@y\n@z\n", {0, 1, 0, 1}},
      {"an inserted line", kSource, "@x\nline b\n@y\nline b\nnew\n@z\n", {0, 0, 1, 1}},
      {"the last module only", kSource, "@x\n@ four\n@y\n@ four, changed\n@z\n", {0, 0, 0, 1}},
      // Module 3 starts while the entry is still replacing lines.
      {"across a module start",
       kSource,
       "@x\nline a\n@ three\n@y\nline A\n@ three\n@z\n",
       {0, 1, 1, 1}},
      // One module start replaced by another: module 2 starts during the change.
      {"a module start", kSource, "@x\n@ two\n@y\n@ TWO\n@z\n", {0, 1, 0, 1}},
      // A module start replaced by text: that text belongs to module 1.
      {"a module start made text", kSource, "@x\n@ two\n@y\nmerged\n@z\n", {1, 0, 1}},
      {"a module start deleted", kSource, "@x\n@ two\n@y\n@z\n", {1, 0, 1}},
      {"a synch line and a module start",
       "@ one\n@%synch s inc.pch\n@ two\nline a\n@ three\n",
       "@x\n@%synch s inc.pch\n@ two\n@y\n@ TWO\n@z\n",
       {0, 1, 1}},
      {"a plain line and a module start",
       "@ one\nother\n@ two\nline a\n@ three\n",
       "@x\nother\n@ two\n@y\n@ TWO\n@z\n",
       {1, 1, 1}},
  };
  for (const Case& c : cases) {
    PressRun run(c.source, {{"prog.pch", "@w prog\n@c prog\n"}, {"prog.chg", c.change}});
    EXPECT_EQ(run.run(), -1) << c.label;
    EXPECT_EQ(run.changed(), c.changed) << c.label;
    EXPECT_EQ(run.gen->some_module_changed, c.changed.back() == 1) << c.label;
    EXPECT_EQ(run.output(), "(p.1 prog.pch=prog.zuv+prog.chg:)") << c.label;
    EXPECT_EQ(run.status(), 0) << c.label;
  }
}

TEST(ChangedModules, AChangeInLimboMarksNoModule) {
  PressRun run("limbo\n@ one\n@ two\n",
               {{"prog.pch", "@w prog\n@c prog\n"}, {"prog.chg", "@x\nlimbo\n@y\nLIMBO\n@z\n"}});
  EXPECT_EQ(run.run(), -1);
  EXPECT_EQ(run.gen->module_changed[0], 1);
  EXPECT_EQ(run.changed(), (std::vector<int>{0, 0}));
  EXPECT_FALSE(run.gen->some_module_changed);
}

TEST(ChangedModules, ChangeFileMessagesAreHeldBackInPhaseOne) {
  // "line x" fails to match "@ three", which is replaced all the same; a stray "@y" between
  // entries; an entry that never matches.
  PressRun run(kSource, {{"prog.pch", "@w prog\n@c prog\n"},
                         {"prog.chg", "@x\nline a\nline x\n@y\nline A\n@z\n@y\n@x\nnothing\n"}});
  EXPECT_EQ(run.run(), -1);
  EXPECT_EQ(run.changed(), (std::vector<int>{0, 1, 1}));
  EXPECT_EQ(run.output(), "(p.1 prog.pch=prog.zuv+prog.chg:)");
  EXPECT_EQ(run.status(), 0);
}

}  // namespace
}  // namespace zuv::docgen::testing
