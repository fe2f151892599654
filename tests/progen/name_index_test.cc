// The index of the names on the hash chains, as a component of its own: every name entered
// through it is found again by its characters at once, names of one spelling newest first,
// and a full table of names of the lengths an identifier can have is still searched right.
#include <gtest/gtest.h>

#include <string>

#include "frontend/front_end.h"
#include "names/name_store.h"
#include "platform/console.h"
#include "platform/environment.h"
#include "search/search_unit.h"

namespace zuv {
namespace {

std::span<const uint8_t> bytes(const std::string& s) {
  return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

class NameIndexTest : public ::testing::Test {
 protected:
  NameIndexTest()
      : search(terminal, environment),
        front_end(terminal, search, hooks, ProgramIdentity{"Usage:", "t", kBufferCapacity}, {}) {}

  // Enters the characters as a new name and puts it in the index, as a lookup does.
  int enter(const std::string& chars) {
    size_t slot = 0;
    names.find_characters(bytes(chars), slot);
    const int p = names.enter_name(front_end, bytes(chars));
    names.index_name(slot, p);
    return p;
  }
  int find(const std::string& chars) const {
    size_t slot = 0;
    return names.find_characters(bytes(chars), slot);
  }

  CaptureConsole console;
  Terminal terminal{console};
  MapEnvironment environment;
  SearchUnit search;
  FrontEndHooks hooks;
  FrontEnd front_end;
  NameStore names;
};

TEST_F(NameIndexTest, FindsEachNameByItsExactCharacters) {
  // Lengths around the word size, and names that share their first or last eight characters.
  const std::string spellings[] = {"",          "a",         "ab",         "abc",
                                   "abcd",      "abcde",     "abcdefg",    "abcdefgh",
                                   "abcdefghi", "xbcdefghi", "abcdefghix", "abcdefghijklmnopq",
                                   "A",         "\"a\"",     "a_b",        "ab_"};
  int expected[std::size(spellings)];
  for (size_t i = 0; i < std::size(spellings); ++i) expected[i] = enter(spellings[i]);
  for (size_t i = 0; i < std::size(spellings); ++i) {
    EXPECT_EQ(find(spellings[i]), expected[i]) << spellings[i];
  }
  for (const char* absent : {"abcdefgj", "abcdefghij", "B", "abcdefghijklmnopr", "a_"}) {
    EXPECT_EQ(find(absent), 0) << absent;
  }
}

TEST_F(NameIndexTest, NamesOfOneSpellingFollowNewestFirst) {
  const int first = enter("begin");
  enter("end");
  const int second = enter("begin");
  const int third = enter("begin");
  EXPECT_EQ(find("begin"), third);
  EXPECT_EQ(names.older_same_characters(third), second);
  EXPECT_EQ(names.older_same_characters(second), first);
  EXPECT_EQ(names.older_same_characters(first), 0);
}

TEST_F(NameIndexTest, EveryNameOfAFullTableIsFound) {
  // As many names as can be given out, of lengths 1 to 12 and many alike, so that searches
  // run over occupied slots and around the end of the table.
  auto spelling = [](int i) {
    std::string s = "n" + std::to_string(i * 7919 % 100003);
    return s.substr(0, static_cast<size_t>(1 + i % 12));
  };
  std::vector<int> numbers;
  for (int i = 1; names.name_count <= kMaxNameNumber; ++i) {
    const std::string s = spelling(i);
    if (find(s) != 0) continue;
    numbers.push_back(enter(s));
  }
  for (int p : numbers) {
    const auto chars = names.characters(p);
    EXPECT_EQ(find(std::string(chars.begin(), chars.end())), p);
  }
}

}  // namespace
}  // namespace zuv
