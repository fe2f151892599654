// The module lists after section names: "\A" and "\U" with plurals and "\ET", and the order
// into which the notes of a module put a section name's list.
#include "docgen/module_lists.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tex_fixture.h"

namespace zuv::docgen::testing {
namespace {

// Makes a cross-reference list of the given module fields, head first; returns its head.
int make_list(DocumentGenerator& g, const std::vector<int>& fields) {
  XrefStore& x = g.xrefs;
  int head = 0;
  for (auto f = fields.rbegin(); f != fields.rend(); ++f) {
    const int e = ++x.xref_count;
    x.xref_module[e] = static_cast<uint16_t>(*f);
    x.xref_next[e] = static_cast<uint16_t>(head);
    head = e;
  }
  return head;
}

TEST(ModuleLists, PluralsCommasAndTheLastNumberAfterET) {
  struct Case {
    std::vector<int> fields;
    int f;
    std::string line;
    int left;  // the module field of the entry current_xref is left on
  };
  const std::vector<Case> cases = {
      {{def(5)}, definition_offset, R"(\A5.)", 0},
      {{7}, 0, R"(\U7.)", 0},
      {{def(5), def(9)}, definition_offset, R"(\As5\ET9.)", 0},
      {{def(5), def(9), def(12), 4}, definition_offset, R"(\As5, 9\ETs12.)", 4},
      // Module 11 is changed.
      {{5, 11, 12}, 0, R"(\Us5, 11\*\ETs12.)", 0},
      {{3, 4, 5, 6}, 0, R"(\Us3, 4, 5\ETs6.)", 0},
      // Nothing qualifies: nothing is written, current_xref stays.
      {{4, 9}, definition_offset, "", 4},
      {{}, 0, "", 0},
  };
  for (const Case& c : cases) {
    TexRun tex;
    tex.g().module_changed[11] = 1;
    tex.put("\\X1:Name\\X");
    tex.g().current_xref = make_list(tex.g(), c.fields);
    put_module_list(tex.g(), c.f);
    EXPECT_EQ(tex.g().xrefs.xref_module[tex.g().current_xref], c.left) << c.line;
    finish_tex_line(tex.g());
    std::vector<std::string> expected = {kFirst, "\\X1:Name\\X"};
    if (!c.line.empty()) expected.push_back(c.line);
    EXPECT_EQ(tex.lines(), expected);
  }
}

TEST(ModuleLists, AListStartsOnANewOutputLine) {
  TexRun tex;
  tex.put("\\X1:Name\\X");
  tex.g().current_xref = make_list(tex.g(), {def(5), 4, 9});
  put_module_list(tex.g(), definition_offset);
  put_module_list(tex.g(), 0);
  tex.put("\\fi");
  finish_tex_line(tex.g());
  EXPECT_EQ(tex.lines(),
            (std::vector<std::string>{kFirst, "\\X1:Name\\X", "\\A5.", "\\Us4\\ET9.\\fi"}));
}

TEST(ModuleLists, TheNotesPutTheListInIncreasingModuleOrder) {
  struct Case {
    std::vector<int> before;  // as phase one left it
    std::vector<int> after;
    std::vector<std::string> notes;
  };
  const std::vector<Case> cases = {
      {{def(3), def(7), def(5), 9, 4},
       {def(3), def(5), def(7), 4, 9},
       {R"(\As5\ET7.)", R"(\Us4\ET9.)"}},
      {{def(3), 9, 4}, {def(3), 4, 9}, {R"(\Us4\ET9.)"}},
      {{def(3), def(7), def(5)}, {def(3), def(5), def(7)}, {R"(\As5\ET7.)"}},
      {{def(3), def(8)}, {def(3), def(8)}, {R"(\A8.)"}},
      {{def(3)}, {def(3)}, {}},
  };
  for (const Case& c : cases) {
    TexRun tex;
    DocumentGenerator& g = tex.g();
    // A section name to hang the list on.
    const int p = g.names.name_count;
    const std::string chars = "Name";
    g.names.enter_name(g.front_end, {reinterpret_cast<const uint8_t*>(chars.data()), 4});
    g.names.name_xref[p] = static_cast<uint16_t>(make_list(g, c.before));
    tex.put("\\par");
    write_module_notes(g, p);
    std::vector<int> after;
    for (int e = g.names.name_xref[p]; e != 0; e = g.xrefs.xref_next[e]) {
      after.push_back(g.xrefs.xref_module[e]);
    }
    EXPECT_EQ(after, c.after);
    EXPECT_EQ(g.xrefs.xref_module[g.current_xref], 0);
    finish_tex_line(g);
    std::vector<std::string> expected = {kFirst, "\\par"};
    expected.insert(expected.end(), c.notes.begin(), c.notes.end());
    EXPECT_EQ(tex.lines(), expected);
  }
}

}  // namespace
}  // namespace zuv::docgen::testing
