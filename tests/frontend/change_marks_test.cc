// The marks by which the document generator learns which modules a change touched.
#include "frontend/change_marks.h"

#include <gtest/gtest.h>

#include "front_end_fixture.h"

namespace zuv::testing {
namespace {

struct MarkCase {
  const char* name;
  const char* change;
  std::vector<uint8_t> marked;  // module_changed of modules 0..3
};

void PrintTo(const MarkCase& c, std::ostream* os) {
  *os << c.name;
}

class ChangeMarksTable : public ::testing::TestWithParam<MarkCase> {};

// The source has limbo and three modules; each case changes it differently.
TEST_P(ChangeMarksTable, MarkTheModuleWhereTheChangeTakesEffect) {
  TempDir dir;
  dir.write("prog.pch", "@w prog\n@c prog\n");
  dir.write("prog.zuv",
            "limbo\n@ One.\none a\n@%synch s lib.pch\none b\n@ Two.\ntwo a\n@ Three.\nthree a\n");
  dir.write("prog.chg", GetParam().change);
  FrontEndRun run(dir);
  run.enable_change_marks(4);
  EXPECT_EQ(run.read_all(), -1);
  EXPECT_EQ(run.module_changed, GetParam().marked);
  EXPECT_FALSE(run.marks->pending());
  EXPECT_FALSE(run.marks->deferred());
}

INSTANTIATE_TEST_SUITE_P(
    Table, ChangeMarksTable,
    ::testing::Values(
        MarkCase{"PlainLine", "@x\ntwo a\n@y\nTWO\n@z\n", {0, 0, 1, 0}},
        MarkCase{"LimboLine", "@x\nlimbo\n@y\nLIMBO\n@z\n", {1, 0, 0, 0}},
        // A synch line is passed over; the line after it decides.
        MarkCase{"SynchLineIgnored", "@x\n@%synch s lib.pch\none b\n@y\nB\n@z\n", {0, 1, 0, 0}},
        // One module start replaced by another: the module scanner marks it.
        MarkCase{"ModuleStartByModuleStart", "@x\n@ Two.\n@y\n@ Two, changed.\n@z\n", {0, 0, 0, 0}},
        // A module start replaced by a plain line: the module before it changed.
        MarkCase{"ModuleStartRemoved", "@x\n@ Two.\n@y\nmore of one\n@z\n", {0, 1, 0, 0}},
        // A module start replaced by nothing: the "@z" line decides, and is no module start.
        MarkCase{"ModuleStartDeleted", "@x\n@ Three.\n@y\n@z\n", {0, 0, 1, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zuv::testing
