// Each capacity test of the typesetting memory at its limit: the last amount that fits, and
// the first that does not, which ends the run with the table's words, the location, the
// statistics and the fatal judgement. The memory is filled by moving the tops directly.
#include "typeset/capacity.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "typeset_fixture.h"

namespace zuv::docgen::testing {
namespace {

// Moves token_top, text_top and scrap_top as if the memory had been filled so far.
void fill(TypesetState& s, int token_top, int text_top, int scrap_top) {
  s.token_top = token_top;
  s.text_top = text_top;
  s.text_first[text_top] = static_cast<uint16_t>(token_top);
  for (int i = s.scrap_top + 1; i <= scrap_top; ++i) s.scrap_category[i] = cat_statement;
  s.scrap_top = scrap_top;
}

std::string fatal(const std::string& words) {
  return "! Sorry, " + words + " capacity exceeded. (?\?\?) \n";
}

void expect_fatal(TypesetRun& run, const std::string& words) {
  EXPECT_EQ(run.output().rfind(fatal(words), 0), 0u) << run.output();
  EXPECT_NE(run.output().find("\n(That was a fatal error, my friend.)\n"), std::string::npos);
  EXPECT_EQ(run.front_end.run_status, 3);
}

struct Limit {
  const char* name;
  int token_top, text_top, scrap_top;
  bool fits;
};

void check_limits(const std::function<void(TypesetState&)>& check, const std::string& words,
                  bool raises_peaks, std::initializer_list<Limit> limits) {
  for (const Limit& limit : limits) {
    SCOPED_TRACE(limit.name);
    TypesetRun run;
    fill(run.s, limit.token_top, limit.text_top, limit.scrap_top);
    const int code = run.halts([&] { check(run.s); });
    if (limit.fits) {
      EXPECT_EQ(code, -1);
      EXPECT_EQ(run.output(), "");
      continue;
    }
    EXPECT_EQ(code, 3);
    expect_fatal(run, words);
    EXPECT_EQ(run.s.token_peak, raises_peaks ? limit.token_top : 1);
    EXPECT_EQ(run.s.text_peak, raises_peaks ? limit.text_top : 1);
  }
}

TEST(Capacity, BeforeEachCodeOfPascalText) {
  check_limits(check_room_for_code, "scrap/token/text", true,
               {{"all fit", 29994, 2496, 2996, true},
                {"scraps", 100, 10, 2997, false},
                {"tokens", 29995, 10, 5, false},
                {"texts", 100, 2497, 5, false}});
  // The scrap peak is raised as well.
  TypesetRun run;
  fill(run.s, 100, 10, 2997);
  run.halts([&] { check_room_for_code(run.s); });
  EXPECT_EQ(run.s.scrap_peak, 2997);
}

TEST(Capacity, BeforeEachComment) {
  check_limits(check_room_for_comment, "token/text/scrap", true,
               {{"all fit", 29993, 2497, 2999, true},
                {"tokens", 29994, 10, 5, false},
                {"texts", 100, 2498, 5, false},
                {"scraps", 100, 10, 3000, false}});
  TypesetRun run;
  fill(run.s, 100, 10, 3000);
  run.halts([&] { check_room_for_comment(run.s); });
  EXPECT_EQ(run.s.scrap_peak, 3000);
}

TEST(Capacity, BeforeEachCopiedCharacter) {
  check_limits(check_room_for_token, "token", false,
               {{"fits", 29998, 10, 5, true}, {"full", 29999, 10, 5, false}});
}

TEST(Capacity, BeforeEachGrammarStep) {
  check_limits(check_room_for_reduction, "token/text", true,
               {{"all fit", 29992, 2496, 5, true},
                {"tokens", 29993, 10, 5, false},
                {"texts", 100, 2497, 5, false}});
  // Only tokens and texts: the scrap peak stays.
  TypesetRun run;
  fill(run.s, 29993, 10, 5);
  run.halts([&] { check_room_for_reduction(run.s); });
  EXPECT_EQ(run.s.scrap_peak, 0);
}

// "do do": no rule applies, so the grammar appends nothing before it joins the two scraps
// (one token for the first, a blank and one token for the second).
int translate_do_do_at(TypesetRun& run, int token_top, int text_top) {
  run.pascal({"do", "do"});
  fill(run.s, token_top, text_top, run.s.scrap_top);
  return run.halts([&] { translate_scraps(run.s); });
}

TEST(Capacity, TranslateScrapsTestsBeforeEachStep) {
  TypesetRun run;
  EXPECT_EQ(translate_do_do_at(run, 29993, 10), 3);
  expect_fatal(run, "token/text");
  EXPECT_EQ(run.s.token_peak, 29993);
  EXPECT_EQ(run.s.text_peak, 10);

  TypesetRun texts;
  EXPECT_EQ(translate_do_do_at(texts, 100, 2497), 3);
  expect_fatal(texts, "token/text");
  EXPECT_EQ(texts.s.text_peak, 2497);

  // 2,496 texts leave room for the step and the joined text.
  TypesetRun fits;
  EXPECT_EQ(translate_do_do_at(fits, 100, 2496), -1);
  EXPECT_EQ(fits.s.text_top, 2497);
}

TEST(Capacity, JoiningTheLeftoverScraps) {
  // From 29,992 the steps pass, and the second scrap brings token_top to 29,995.
  TypesetRun run;
  EXPECT_EQ(translate_do_do_at(run, 29992, 10), 3);
  expect_fatal(run, "token");
  EXPECT_EQ(run.s.token_top, 29995);
  EXPECT_EQ(run.s.token_peak, 1);  // this message leaves the peaks as they were

  TypesetRun fits;
  EXPECT_EQ(translate_do_do_at(fits, 29991, 10), -1);
  EXPECT_EQ(fits.s.token_top, 29994);
  EXPECT_EQ(fits.output(), "");
}

}  // namespace
}  // namespace zuv::docgen::testing
