// The index: the collation order, the order in which the bucket sort writes names, the entry of
// each kind of name with its modules, and the sort stack with its capacity.
#include "docgen/index_output.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tex_fixture.h"

namespace zuv::docgen::testing {
namespace {

TEST(IndexOutput, TheCollationOrderPutsPunctuationFirstThenUnderscoreLettersDigits) {
  const std::vector<std::pair<int, int>> positions = {
      {0, 0},     {1, ' '},   {2, 1},     {32, 31},   {33, '!'},  {47, '/'}, {48, ':'},
      {54, '@'},  {55, '['},  {58, '^'},  {59, '`'},  {60, '{'},  {63, '~'}, {192, 255},
      {193, '_'}, {194, 'a'}, {219, 'z'}, {220, '0'}, {229, '9'},
  };
  for (const auto& [i, c] : positions) EXPECT_EQ(collation_order[i], c) << i;
  // Every code but the upper-case letters has one position.
  std::vector<int> seen(256, 0);
  for (uint8_t c : collation_order) ++seen[c];
  for (int c = 0; c < 256; ++c) EXPECT_EQ(seen[c], c >= 'A' && c <= 'Z' ? 0 : 1) << c;
}

// The index of a source after phase one: its entry lines.
std::vector<std::string> index_of(const std::string& source) {
  TexRun tex(source, false, true);
  write_index(tex.g());
  std::vector<std::string> lines = tex.lines();
  lines.erase(lines.begin());  // "\input zuvmac"
  return lines;
}

TEST(IndexOutput, NamesAreSortedByTheCollationOrderWithLettersFolded) {
  struct Case {
    std::string source;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      // "_" before the letters; a name that ends before a longer one; "_" before a digit.
      {"@ @p alpha2:=Alpha_b+alpha+a_b;\n",
       {R"(\:\\{a\_b}, 1.)", R"(\:\\{alpha}, 1.)", R"(\:\\{Alpha\_b}, 1.)", R"(\:\\{alpha2}, 1.)"}},
      // "index" hangs on hash chain 105, "Index" on chain 299: the bucket of "i" holds Index,
      // index; five distributions reverse it five times.
      {"@ @p Index index;\n", {R"(\:\\{index}, 1.)", R"(\:\\{Index}, 1.)"}},
      // Every kind, definitions in "\[...]", the modules in increasing order; unmarked reserved
      // words and one-letter identifiers have no entry.
      {"@ @^caret@> @:colon@> @.dot@> @p @!x:=count+y;\n"
       "@ @p @!count:=1;\n"
       "@ @p begin @!begin end\n",
       {R"(\:\&{begin}, \[3].)", R"(\:{caret}, 1.)", R"(\:\9{colon}, 1.)",
        R"(\:\\{count}, 1, \[2].)", R"(\:\.{dot}, 1.)", R"(\:\|{x}, \[1].)"}},
      {"@ No names.\n", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(index_of(c.source), c.lines) << c.source;
}

// Index entries "!" k times and one more character c, for k = 1 .. levels and the 66 characters
// that follow "!" in the collation order: every distribution leaves 66 lists of one name on the
// stack below the list of the longer names, which is taken next.
std::string nested_entries(int levels) {
  std::string followers;
  for (int i = 34; i < kCollationSize; ++i) {
    const int c = collation_order[i];
    if (c > ' ' && c < 127 && c != '@') followers += static_cast<char>(c);
  }
  EXPECT_EQ(followers.size(), 66u);
  std::string source = "@\n";
  for (int k = 1; k <= levels; ++k) {
    for (char c : followers) source += "@^" + std::string(k, '!') + c + "@>\n";
  }
  return source;
}

TEST(IndexOutput, TheSortStackGrowsBy66ForEachLevelOfNames) {
  TexRun tex(nested_entries(3), false, true);
  write_index(tex.g());
  EXPECT_EQ(tex.g().sort_stack_peak, 66 * 3);
  const std::vector<std::string> lines = tex.lines();
  ASSERT_EQ(lines.size(), 1u + 66 * 3);
  EXPECT_EQ(lines[1], R"(\:{!!!"}, 1.)");
  EXPECT_EQ(lines[2], R"(\:{!!!#}, 1.)");
  EXPECT_EQ(lines.back(), R"(\:{!9}, 1.)");
}

TEST(IndexOutput, ThePush3001EndsTheRunWithSorting) {
  TexRun tex(nested_entries(46), false, true);
  EXPECT_EQ(tex.run.halt_code_of([&tex] { write_index(tex.g()); }), 3);
  EXPECT_EQ(tex.g().sort_stack_peak, kSortStackCapacity);
  EXPECT_NE(tex.run.output().find("\n! Sorry, sorting capacity exceeded. (?\?\?) \n"
                                  "Memory usage statistics:\n"),
            std::string::npos)
      << tex.run.output();
  EXPECT_NE(tex.run.output().find("\nsorting required 3000 levels.\n"
                                  "(That was a fatal error, my friend.)\n"),
            std::string::npos);
}

}  // namespace
}  // namespace zuv::docgen::testing
