// The capacity checks of the scanning of Pascal text, each reached from source text with the
// memory filled up to just below its limit: the run ends with the check's words, the location,
// the statistics and the fatal judgement.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scraps_fixture.h"

namespace zuv::docgen::testing {
namespace {

TEST(ScrapCapacity, EachCheckEndsTheRunWithItsWords) {
  struct Case {
    std::string name;
    std::string text;
    int token_top, text_top, scrap_top;
    std::string words;
    bool raises_peaks;  // scrap, token and text peaks raised to the current values
  };
  const std::vector<Case> cases = {
      // Before each code: room for 4 scraps, 6 tokens, 4 texts.
      {"code, scraps", "x", 1, 1, 2997, "scrap/token/text", true},
      {"code, tokens", "x", 29995, 1, 0, "scrap/token/text", true},
      {"code, texts", "x", 1, 2497, 0, "scrap/token/text", true},
      // Before each braced comment: room for 7 tokens, 3 texts, 1 scrap.
      {"comment, tokens", "{c}", 29994, 1, 0, "token/text/scrap", true},
      {"comment, texts", "{c}", 1, 2498, 0, "token/text/scrap", true},
      {"comment, scraps", "{c}", 1, 1, 3000, "token/text/scrap", true},
      // Before each character copied: room for 2 tokens. The check before the code passes
      // (29,994 + 6), the copying fills the rest.
      {"string", "'ab'", 29994, 1, 0, "token", false},
      {"verbatim text", "@=abcd@>", 29994, 1, 0, "token", false},
      {"@t text", "@tabcd@>", 29994, 1, 0, "token", false},
      {"octal digits", "@'1234", 29994, 1, 0, "token", false},
      {"hexadecimal digits", "$1234", 29994, 1, 0, "token", false},
      {"comment text", "{abcdef}", 29993, 1, 0, "token", false},
      // "a{b{c" and the blank at the end of the line are copied; the closing blank does not fit.
      {"closing of an unfinished comment", "{a{b{c", 29990, 1, 0, "token", false},
      // Before the closing token of Pascal text between bars: the verbatim text leaves
      // token_top at 30,000.
      {"end of inner Pascal text", "{|@=ab@>|}", 29991, 1, 0, "token", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PascalRun run(c.text);
    run.fill(c.token_top, c.text_top, c.scrap_top);
    EXPECT_EQ(run.scan_part(), 3);
    const std::string& out = run.run.output();
    EXPECT_NE(out.find("\n! Sorry, " + c.words + " capacity exceeded. ("), std::string::npos)
        << out;
    EXPECT_NE(out.find("\n(That was a fatal error, my friend.)\n"), std::string::npos);
    EXPECT_EQ(run.run.status(), 3);
    const TypesetState& s = run.s();
    if (c.raises_peaks) {
      EXPECT_EQ(s.scrap_peak, c.scrap_top);
      EXPECT_EQ(s.token_peak, c.token_top);
      EXPECT_EQ(s.text_peak, c.text_top);
    } else {
      EXPECT_EQ(s.scrap_peak, 0);
      EXPECT_EQ(s.token_peak, 1);
      EXPECT_EQ(s.text_peak, 1);
    }
  }
}

TEST(ScrapCapacity, TheLastAmountThatFits) {
  struct Case {
    std::string text;
    int token_top, text_top, scrap_top;
  };
  const std::vector<Case> cases = {
      {"x", 29994, 2496, 2996},  // one code
      {"'a'", 29991, 1, 0},      // "\.{", "\'", "a", "\'", "}": the last test is before "'"
  };
  for (const Case& c : cases) {
    PascalRun run(c.text);
    run.fill(c.token_top, c.text_top, c.scrap_top);
    EXPECT_EQ(run.scan_part(), -1) << c.text;
    EXPECT_EQ(run.run.status(), 0) << c.text;
  }
}

// The plain characters of a comment are copied as a run; the test before each one still
// stops the run at the character that does not fit, and the message shows the line broken
// just after it.
TEST(ScrapCapacity, CommentTextStopsAtTheCharacterThatDoesNotFit) {
  struct Case {
    int token_top;
    std::string first_half, rest;
  };
  const std::vector<Case> cases = {
      {29993, "@ @p {abcd", "ef}"},  // "d" does not fit
      {29991, "@ @p {abcdef", "}"},  // "f", the last of the run, does not fit
      {29990, "@ @p {abcdef}", ""},  // the run fits; the tokens after the comment do not
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.token_top);
    PascalRun run("{abcdef}");
    run.fill(c.token_top, 1, 0);
    EXPECT_EQ(run.scan_part(), 3);
    const std::string& out = run.run.output();
    EXPECT_NE(out.find(located("! Sorry, token capacity exceeded", c.first_half, c.rest)),
              std::string::npos)
        << out;
  }
}

}  // namespace
}  // namespace zuv::docgen::testing
