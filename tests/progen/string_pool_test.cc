// Double-quoted strings: one character is a value, longer strings are numbered from 256 and
// written to the pool file, which ends with the checksum of everything written.
#include <gtest/gtest.h>

#include "phase_one_fixture.h"

namespace zuv::progen::testing {
namespace {

// The checksum of the numbers in order, computed step by step from the constants.
uint32_t checksum_of(const std::vector<uint32_t>& numbers) {
  // Starts from the seed; each step multiplies by the multiplier, adds the next number and reduces
  // modulo the prime, so the order of the numbers matters.
  uint64_t c = kPoolChecksumSeed;
  for (uint32_t x : numbers) c = (c * kPoolChecksumMultiplier + x) % kPoolChecksumPrime;
  return static_cast<uint32_t>(c);
}

// A one-character string is entered as a numeric name whose value is 32768 plus the character
// code, so no string number is given out and no pool file appears.
TEST(StringPool, OneCharacterStringsAreTheirCharacterCode) {
  struct Case {
    std::string written;
    std::string lexeme;  // the name's characters
    int code;
  };
  // The lexeme keeps the opening quote and the source spelling, so four quotes give a lexeme of
  // three quotes whose code is one quote.
  for (const Case& c : std::vector<Case>{{"\"A\"", "\"A", 'A'},
                                         {"\"\"\"\"", "\"\"\"", '"'},
                                         {"\"@@\"", "\"@@", '@'},
                                         {"\" \"", "\" ", ' '}}) {
    PhaseOneRun run("@ @p " + c.written + "\n");
    EXPECT_EQ(run.run(), -1);
    EXPECT_EQ(run.kind(c.lexeme), kKindNumeric) << c.written;
    EXPECT_EQ(run.value(c.lexeme), 32768 + c.code) << c.written;
    EXPECT_EQ(run.gen->pool.next_string_number, 256) << c.written;
    EXPECT_FALSE(run.dir.exists("prog.poo")) << c.written;
  }
}

TEST(StringPool, LongerStringsAreNumberedAndWrittenOnceWithTheChecksumLast) {
  // The repeated "ab" finds its name again and keeps 256, and the empty string gets a number too,
  // since only one-character strings become values.
  PhaseOneRun run("@ @p \"ab\" \"cd\" \"ab\"\n@ @p \"it\"\"s\" \"a@@b\" \"\"\n");
  EXPECT_EQ(run.run(), -1);
  const std::vector<std::pair<std::string, int>> numbers = {
      {"\"ab", 256}, {"\"cd", 257}, {"\"it\"\"s", 258}, {"\"a@@b", 259}, {"\"", 260}};
  for (const auto& [lexeme, number] : numbers) {
    EXPECT_EQ(run.kind(lexeme), kKindNumeric) << lexeme;
    EXPECT_EQ(run.value(lexeme), 32768 + number) << lexeme;
  }
  run.end_run();
  // Each string adds its length and then its characters, with a doubled quote or @ counted once:
  // "it""s" is 4 then i, t, quote, s, and the empty string adds only 0.
  const uint32_t sum =
      checksum_of({2, 'a', 'b', 2, 'c', 'd', 4, 'i', 't', '"', 's', 3, 'a', '@', 'b', 0});
  char last[16];
  std::snprintf(last, sizeof last, "*%09u", sum);
  // Each line holds two length digits and the characters, and the last line is a star and the
  // checksum padded to nine digits.
  EXPECT_EQ(run.dir.lines("prog.poo"),
            (std::vector<std::string>{"02ab", "02cd", "04it\"s", "03a@b", "00", last}));
  EXPECT_EQ(run.gen->pool.pool_checksum, sum);
  EXPECT_NE(run.output().find("\n5 strings written to string pool file.\n"), std::string::npos);
}

TEST(StringPool, AnOldPoolFileIsDeletedWhenTheRunHasNoLongStrings) {
  // The old file is written before the run; with only a one-character string, end_run removes it.
  PhaseOneRun run("@ @p \"x\"\n", {{"prog.poo", "02ab\n*000000001\n"}});
  EXPECT_EQ(run.run(), -1);
  run.end_run();
  EXPECT_FALSE(run.dir.exists("prog.poo"));
}

TEST(StringPool, StringsThatDoNotEndAreReportedAndKept) {
  struct Case {
    std::string line;
    std::string lexeme;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"@ @p \"abc", "\"abc",
       "! String constant didn't end. (zuv file prog.zuv l.1)\n@ @p \"abc\n"},
      {"@ @p \"a@b\"", "\"a@b", "! Double @ sign missing. (zuv file prog.zuv l.1)\n@ @p \"a\n"},
  };
  for (const Case& c : cases) {
    PhaseOneRun run(c.line + "\n");
    EXPECT_EQ(run.run(), -1);
    // A string that does not end is still entered under its lexeme as read.
    EXPECT_NE(run.name(c.lexeme), 0) << c.line;
    EXPECT_NE(run.output().find(c.message), std::string::npos) << run.output();
  }
}

TEST(StringPool, AStringOfMoreThanNinetyNineCharactersIsReportedAndStillWritten) {
  PhaseOneRun run("");
  ASSERT_EQ(run.run(), -1);
  const std::string lexeme = "\"" + std::string(100, 'z');
  // The lexeme goes straight to the name lookup, so the report and status 2 come from entering it,
  // not from the scanner.
  const int p = look_up_characters(
      *run.gen, std::span(reinterpret_cast<const uint8_t*>(lexeme.data()), lexeme.size()), 0,
      kKindIdentifier);
  EXPECT_EQ(run.gen->names.name_value[p], 32768 + 256);
  EXPECT_NE(run.output().find("! Preprocessed string is too long"), std::string::npos);
  EXPECT_EQ(run.status(), 2);
  run.end_run();
  // The length digits are computed as for any length: 48 + 10 is ":".
  EXPECT_EQ(run.dir.lines("prog.poo").at(0), ":0" + std::string(100, 'z'));
}

}  // namespace
}  // namespace zuv::progen::testing
