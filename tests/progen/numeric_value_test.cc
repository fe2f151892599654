// Numeric definitions: "@d name = value", a signed sum of constants and numeric names.
#include <gtest/gtest.h>

#include "phase_one_fixture.h"

namespace zuv::progen::testing {
namespace {

TEST(NumericValue, ValuesAreSignedSumsOfConstantsAndNumericNames) {
  struct Case {
    std::string value;  // after "@d nn="
    int expected;
  };
  // Two numbers with no sign between them are added: "@'17 8" is 15+8=23. A doubled quote inside
  // quotes is one '"', code 34.
  const std::vector<Case> cases = {
      {"100", 100},      {"1+2-3", 0},       {"-5", -5},     {"--3", 3},
      {"- 2 + - 3", -5}, {"@'17", 15},       {"$1F", 31},    {"@\"ff", 255},
      {"$1F+1", 32},     {"\"A\"", 65},      {"mm+1", 5},    {"1-mm", -3},
      {"32767", 32767},  {"-32767", -32767}, {"@'17 8", 23}, {"\"\"\"\"", 34},
  };
  for (const Case& c : cases) {
    const std::string source = "@ @d mm=4\n@d nn=" + c.value + "\n";
    PhaseOneRun run(source);
    EXPECT_EQ(run.run(), -1);
    EXPECT_EQ(run.kind("nn"), kKindNumeric) << c.value;
    // The stored value is the number plus 32768, so 100 is kept as 32868 and -32767 as 1.
    EXPECT_EQ(run.value("nn"), 32768 + c.expected) << c.value;
    EXPECT_EQ(run.status(), 0) << c.value << "\n" << run.output();
  }
}

TEST(NumericValue, BadValuesAreReportedAndGiveZeroOrTheSumSoFar) {
  struct Case {
    std::string value;  // after "@ @d nn="
    int expected;
    std::string message;  // with the location and the first part of the echo
  };
  // A value out of range is reported on the following line and leaves 0. A trailing ";" is
  // reported, but the sum 2 is kept.
  const std::vector<Case> cases = {
      {"40000", 0, "! Value too big: 40000. (zuv file prog.zuv l.3)\n@ \n"},
      {"-32768", 0, "! Value too big: -32768. (zuv file prog.zuv l.3)\n@ \n"},
      {"2;", 2, "! Omit semicolon in numeric definition. (zuv file prog.zuv l.2)\n@ @d nn=2;\n"},
      {"1e5", 0,
       "! Improper numeric definition will be flushed. (zuv file prog.zuv l.2)\n@ @d nn=1e\n"},
      {"ab+1", 0,
       "! Improper numeric definition will be flushed. (zuv file prog.zuv l.2)\n@ @d nn=ab\n"},
  };
  for (const Case& c : cases) {
    // Module 1 makes ab an ordinary name, so "ab+1" is not a numeric sum and the definition is
    // flushed.
    PhaseOneRun run("@ @p ab\n@ @d nn=" + c.value + "\n@ Next module.\n");
    EXPECT_EQ(run.run(), -1);
    EXPECT_EQ(run.value("nn"), 32768 + c.expected) << c.value;
    EXPECT_NE(run.output().find(c.message), std::string::npos) << run.output();
    // Each case here reports an error, and each gives status 2.
    EXPECT_EQ(run.status(), 2) << c.value;
  }
}

TEST(NumericValue, AFlushedDefinitionStopsAtTheNextCodeAndKeepsASectionName) {
  PhaseOneRun run("@ @d nn=1*2 @f x==y\n@d mm=3\n@ @d kk=1*2 @<Sec@>=z\n");
  EXPECT_EQ(run.run(), -1);
  // "1*2" is flushed, so nn keeps the bare offset, value 0.
  EXPECT_EQ(run.value("nn"), 32768);
  EXPECT_EQ(run.value("mm"), 32768 + 3);  // the format is skipped, the next definition read
  EXPECT_EQ(run.value("kk"), 32768);
  // The flush ends at the section name, so Sec still gets its text z from module 2.
  EXPECT_EQ(run.chain_texts(run.value("Sec")), (std::vector<std::string>{"{2} z"}));
}

TEST(NumericValue, ANameUsedBeforeItsNumericDefinitionIsReported) {
  PhaseOneRun run("@ @p nn\n@ @d nn=1\n");
  EXPECT_EQ(run.run(), -1);
  EXPECT_NE(run.output().find("! This identifier has already appeared. (zuv file prog.zuv l.2)\n"
                              "@ @d nn=\n"),
            std::string::npos)
      << run.output();
  EXPECT_EQ(run.kind("nn"), kKindNumeric);
  // After the report, nn still becomes numeric with value 1, kept as 32769.
  EXPECT_EQ(run.value("nn"), 32769);
}

}  // namespace
}  // namespace zuv::progen::testing
