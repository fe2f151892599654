// The name table: the reserved words as names 1 .. 47, lookups with kinds, and the two
// capacities of the table.
#include <gtest/gtest.h>

#include "docgen/reserved_words.h"
#include "press_fixture.h"

namespace zuv::docgen::testing {
namespace {

TEST(NameTable, ReservedWordsAreNamesOneToFortySevenWithTheirKinds) {
  PressRun run("");
  const NameTable& names = run.gen->names;
  EXPECT_EQ(names.name_count, 48);
  EXPECT_EQ(run.name("begin"), 4);
  EXPECT_EQ(names.name_kind[4], 5);
  for (size_t i = 0; i < kReservedWords.size(); ++i) {
    const int p = static_cast<int>(i) + 1;
    EXPECT_EQ(run.name_text(p), kReservedWords[i].word) << p;
    EXPECT_EQ(names.name_kind[p], kReservedWords[i].kind) << p;
    EXPECT_EQ(names.name_xref[p], 0) << p;
  }
  // Words at even numbers lie in bank 0, the others in bank 1.
  EXPECT_EQ(names.bank_fill[0], 104);
  EXPECT_EQ(names.bank_fill[1], 118);
  EXPECT_EQ(names.name_kind[0], 0);  // the section-name tree is empty
  EXPECT_EQ(names.name_xref[0], 0);
  EXPECT_EQ(run.gen->xrefs.xref_count, 0);
  EXPECT_EQ(run.gen->scanner.section_text[0], ' ');
  EXPECT_FALSE(run.gen->scanner.hex_mode);
  EXPECT_EQ(run.gen->tex.tex_line[0], '\\');
  // Phase two copies Pascal text of section names up to position 1,405 of the line buffer.
  EXPECT_GE(run.gen->front_end.line_buffer.size(), 1406u);
  EXPECT_EQ(run.output(), "");
}

TEST(NameTable, AnIdentifierLookupFindsAReservedWordButAnIndexEntryIsANameOfItsOwn) {
  PressRun run("@ @p begin Begin x @^begin@> @.begin@> @:begin@> Begin\n");
  EXPECT_EQ(run.run(), -1);
  const NameTable& names = run.gen->names;
  struct Case {
    int p;
    std::string chars;
    int kind;
    std::vector<int> xrefs;
  };
  const std::vector<Case> cases = {
      {4, "begin", 5, {}},                  // the reserved word, not indexed without "@!"
      {48, "Begin", kind_identifier, {1}},  // case counts: a new identifier, listed once
      {49, "x", kind_identifier, {}},       // one letter: not indexed without "@!"
      {50, "begin", kind_caret_entry, {1}},
      {51, "begin", kind_dot_entry, {1}},
      {52, "begin", kind_colon_entry, {1}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(run.name_text(c.p), c.chars) << c.p;
    EXPECT_EQ(names.name_kind[c.p], c.kind) << c.p;
    EXPECT_EQ(run.xrefs(c.p), c.xrefs) << c.p;
  }
  EXPECT_EQ(names.name_count, 53);
  // The three index entries and the identifier share one hash chain with the reserved word,
  // newest first.
  int chain = 0;
  for (int q = names.hash_heads[name_hash(names.characters(4))]; q != 0; q = names.name_link[q]) {
    chain = chain * 100 + q;
  }
  EXPECT_EQ(chain, 52'51'50'04);
}

TEST(NameTable, PrintNameWritesTheCharactersOrImpossible) {
  PressRun run("");
  print_name(*run.gen, 21);
  print_name(*run.gen, 48);
  print_name(*run.gen, 0);
  EXPECT_EQ(run.output(), "interfaceIMPOSSIBLE");
}

// One identifier of 99 characters per line, distinct by its last six digits.
std::string long_identifier(int i) {
  std::string digits = std::to_string(1000000 + i).substr(1);
  return std::string(93, 'x') + digits;
}

TEST(NameTable, AFullBankEndsTheRunWithByteMemory) {
  // Bank 0 holds 104 bytes of reserved words, bank 1 118. New names alternate, bank 0 first:
  // 504 names of 99 bytes fill bank 0 to exactly 50,000; bank 1 takes 503 of them (49,915
  // bytes), so the 1,008th new name, the 504th of bank 1, does not fit.
  std::string source = "@ @p\n";
  for (int i = 1; i <= 1010; ++i) source += long_identifier(i) + "\n";
  PressRun run(source);
  EXPECT_EQ(run.run(), 3);
  EXPECT_EQ(run.gen->names.bank_fill[0], 50000);
  EXPECT_EQ(run.gen->names.bank_fill[1], 49915);
  EXPECT_EQ(run.gen->names.name_count, 47 + 1007 + 1);
  const std::string expected =
      "\n! Sorry, byte memory capacity exceeded. (zuv file prog.zuv l.1009)\n" +
      long_identifier(1008) + "\n" + std::string(99, ' ') + " \n";
  EXPECT_NE(run.output().find(expected + "Memory usage statistics:\n"), std::string::npos)
      << run.output();
  EXPECT_NE(run.output().find("\n1055 names, 1007 cross references, 50000+49915 bytes;\n"
                              "parsing required 0 scraps, 1 texts, 1 tokens, 0 levels;\n"
                              "sorting required 0 levels.\n"
                              "(That was a fatal error, my friend.)\n"),
            std::string::npos)
      << run.output();
}

TEST(NameTable, TheNameAfterNumberFourThousandNineHundredNinetyEightEndsTheRun) {
  // 4,951 new names take the numbers 48 .. 4998; the 4,952nd is one too many. Ten names a line
  // after the first line: it is the second name of line 497.
  std::string source = "@ @p\n";
  for (int i = 1; i <= 4960; ++i) {
    source += "i" + std::to_string(10000 + i) + (i % 10 == 0 ? "\n" : " ");
  }
  PressRun run(source);
  EXPECT_EQ(run.run(), 3);
  EXPECT_EQ(run.gen->names.name_count, 4999);
  EXPECT_EQ(run.name_text(4998), "i14951");
  EXPECT_NE(run.output().find("\n! Sorry, name capacity exceeded. (zuv file prog.zuv l.497)\n"
                              "i14951 i14952\n"
                              "              i14953 i14954"),
            std::string::npos)
      << run.output().substr(0, 300);
  EXPECT_NE(run.output().find("\n4999 names, 4951 cross references, "), std::string::npos);
}

}  // namespace
}  // namespace zuv::docgen::testing
