// Reading a translation through the translation stack: texts referred to are read in place,
// inner texts in inner mode, and the stack holds 300 levels.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "typeset_fixture.h"

namespace zuv::docgen::testing {
namespace {

// Closes a text made of the tokens and returns its number.
int text_of(TypesetState& s, std::initializer_list<int> tokens) {
  for (int v : tokens) append_token(s, v);
  close_text(s);
  return s.text_top - 1;
}

// Reads the text whose outermost level is made of the tokens (tok_stop added) and returns each
// token read with the mode it was read in.
std::vector<std::pair<int, int>> read_all(TypesetState& s, std::initializer_list<int> tokens) {
  for (int v : tokens) append_token(s, v);
  append_token(s, tok_stop);
  close_text(s);
  start_reading(s);
  enter_level(s, s.text_top - 1);
  std::vector<std::pair<int, int>> out;
  for (;;) {
    const int a = next_out_token(s);
    if (a == tok_stop) break;
    out.emplace_back(a, s.active_level.level_mode);
  }
  return out;
}

TEST(Reading, NestedTextsAreReadInPlace) {
  TypesetRun run;
  const int b = text_of(run.s, {'b'});
  const int a = text_of(run.s, {'a', text_token(b), 'c', text_token(0), 'd'});
  EXPECT_EQ(run.flatten(a), "abcd");
  // The outermost level, text a and text b.
  EXPECT_EQ(run.s.stack_peak, 3);
  EXPECT_EQ(run.s.stack_height, 1);
}

TEST(Reading, NameTokensReturnTheirClassAndNumber) {
  TypesetRun run;
  const auto read = read_all(run.s, {identifier_token(7), reserved_token(4), section_token(9),
                                     tok_math_bin, tok_strong_break, 'q'});
  ASSERT_EQ(read.size(), 6u);
  EXPECT_EQ(read[0].first, out_identifier);
  EXPECT_EQ(read[1].first, out_reserved);
  EXPECT_EQ(read[2].first, out_section);
  EXPECT_EQ(run.s.token_name, 9);
  EXPECT_EQ(read[3].first, tok_math_bin);
  EXPECT_EQ(read[4].first, tok_strong_break);
  EXPECT_EQ(read[5].first, 'q');

  TypesetRun names;
  std::vector<int> numbers;
  for (int v : {identifier_token(7), reserved_token(4), section_token(4999)}) {
    for (auto [a, mode] : read_all(names.s, {v})) {
      (void)a;
      (void)mode;
      numbers.push_back(names.s.token_name);
    }
  }
  EXPECT_EQ(numbers, (std::vector<int>{7, 4, 4999}));
}

TEST(Reading, AnInnerTextIsReadInInnerModeAndTheModeComesBack) {
  TypesetRun run;
  const int j = text_of(run.s, {'j'});
  const int i = text_of(run.s, {'i', text_token(j), 'k'});
  const auto read = read_all(run.s, {'o', inner_text_token(i), 'p'});
  const std::vector<std::pair<int, int>> expected = {{'o', outer_mode},
                                                     {'i', inner_mode},
                                                     {'j', inner_mode},
                                                     {'k', inner_mode},
                                                     {'p', outer_mode}};
  EXPECT_EQ(read, expected);
}

TEST(Reading, AnInnerTextInsideAnInnerTextStaysInner) {
  TypesetRun run;
  const int j = text_of(run.s, {'j'});
  const int i = text_of(run.s, {inner_text_token(j), 'k'});
  const auto read = read_all(run.s, {inner_text_token(i), 'p'});
  const std::vector<std::pair<int, int>> expected = {
      {'j', inner_mode}, {'k', inner_mode}, {'p', outer_mode}};
  EXPECT_EQ(read, expected);
}

// A chain of n texts, each referring to the next, the last holding "z"; returns the first.
int chain_of_texts(TypesetState& s, int n) {
  const int first = s.text_top;
  for (int k = 1; k < n; ++k) text_of(s, {text_token(s.text_top + 1)});
  text_of(s, {'z'});
  return first;
}

TEST(Reading, ThreeHundredLevelsCanBeRead) {
  TypesetRun run;
  // The outermost level and 299 texts.
  const int first = chain_of_texts(run.s, 299);
  EXPECT_EQ(run.flatten(first), "z");
  EXPECT_EQ(run.s.stack_peak, 300);
  EXPECT_EQ(run.output(), "");
}

TEST(Reading, TheThreeHundredAndFirstLevelEndsTheRun) {
  TypesetRun run;
  const int first = chain_of_texts(run.s, 300);
  EXPECT_EQ(run.halts([&] { run.flatten(first); }), 3);
  EXPECT_EQ(run.s.stack_height, 300);
  EXPECT_EQ(run.s.stack_peak, 300);
  EXPECT_EQ(run.output().rfind("! Sorry, stack capacity exceeded. (?\?\?) \n", 0), 0u)
      << run.output();
  EXPECT_NE(run.output().find("\n(That was a fatal error, my friend.)\n"), std::string::npos);
}

}  // namespace
}  // namespace zuv::docgen::testing
