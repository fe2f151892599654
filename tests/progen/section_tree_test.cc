// The section-name tree as a component of its own: a bare name store and a front end whose
// hooks say whether located messages are suppressed, as each generator's hooks do.
#include "names/section_tree.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/front_end.h"
#include "platform/console.h"
#include "platform/environment.h"
#include "platform/halt.h"
#include "search/search_unit.h"

namespace zuv {
namespace {

class TreeHooks : public FrontEndHooks {
 public:
  bool located_messages_suppressed() override { return quiet; }
  bool quiet = false;
};

class SectionTreeTest : public ::testing::Test {
 protected:
  SectionTreeTest()
      : search(terminal, environment),
        front_end(terminal, search, hooks, ProgramIdentity{"Usage:", "t", kBufferCapacity}, {}),
        fourth(kNameSlots, 7) {}

  void set_text(const std::string& chars) {
    for (size_t j = 0; j < chars.size(); ++j) text[j + 1] = static_cast<uint8_t>(chars[j]);
  }
  int section(const std::string& chars) {
    set_text(chars);
    return look_up_section(names, fourth, text, static_cast<int>(chars.size()), front_end);
  }
  int prefix(const std::string& chars) {
    set_text(chars);
    return look_up_prefix(names, text, static_cast<int>(chars.size()), front_end);
  }
  std::string name(int p) const {
    std::string out;
    for (uint8_t c : names.characters(p)) out += static_cast<char>(c);
    return out;
  }

  CaptureConsole console;
  Terminal terminal{console};
  MapEnvironment environment;
  SearchUnit search;
  TreeHooks hooks;
  FrontEnd front_end;
  NameStore names;
  std::vector<uint16_t> fourth;  // the generator's fourth word, set to garbage
  SectionText text{};
};

TEST_F(SectionTreeTest, ComparisonOfTheTextWithAStoredName) {
  struct Case {
    std::string stored;
    std::string text;
    SectionOrder order;
  };
  const std::vector<Case> cases = {
      {"Alpha", "Alpha", SectionOrder::kEqual},
      {"Alpha", "Alpha one", SectionOrder::kExtension},
      {"Alpha one", "Alpha", SectionOrder::kPrefix},
      {"Beta", "Alpha", SectionOrder::kLess},
      {"Alpha", "Beta", SectionOrder::kGreater},
      {"a", "B", SectionOrder::kLess},  // codes compare, not letters
      {"", "x", SectionOrder::kExtension},
      {"x", "", SectionOrder::kPrefix},
  };
  for (const Case& c : cases) {
    const uint8_t* chars = reinterpret_cast<const uint8_t*>(c.stored.data());
    const int p = names.enter_name(front_end, std::span(chars, c.stored.size()));
    set_text(c.text);
    EXPECT_EQ(compare_section_name(names, p, text, static_cast<int>(c.text.size())), c.order)
        << c.stored << " / " << c.text;
  }
}

// Long names differ at every position of a word and after it; the order is that of the first
// differing character, or of the lengths when one name begins the other.
TEST_F(SectionTreeTest, LongNamesCompareAtTheirFirstDifference) {
  const std::string base = "Procedures that checks the characters, part babe";
  for (size_t at = 0; at <= base.size(); ++at) {
    for (int change : {-1, 1}) {
      std::string other = base;
      SectionOrder expected;
      if (at == base.size()) {
        other = change < 0 ? base.substr(0, at - 1) : base + "s";
        expected = change < 0 ? SectionOrder::kPrefix : SectionOrder::kExtension;
      } else {
        other[at] = static_cast<char>(other[at] + change);
        expected = change < 0 ? SectionOrder::kLess : SectionOrder::kGreater;
      }
      const uint8_t* chars = reinterpret_cast<const uint8_t*>(base.data());
      const int p = names.enter_name(front_end, std::span(chars, base.size()));
      set_text(other);
      EXPECT_EQ(compare_section_name(names, p, text, static_cast<int>(other.size())), expected)
          << at << " " << change;
      set_text(base);
      EXPECT_EQ(compare_section_name(names, p, text, static_cast<int>(base.size())),
                SectionOrder::kEqual);
    }
  }
}

TEST_F(SectionTreeTest, NewNamesHangWhereTheirWalkEndsAndKnownNamesAreFound) {
  const std::vector<std::string> order = {"M", "C", "T", "A", "D"};
  for (size_t k = 0; k < order.size(); ++k) EXPECT_EQ(section(order[k]), static_cast<int>(k + 1));
  const int m = 1, c = 2, t = 3, a = 4, d = 5;
  EXPECT_EQ(names.name_kind[0], m);  // the root
  EXPECT_EQ(names.name_link[m], c);
  EXPECT_EQ(names.name_kind[m], t);
  EXPECT_EQ(names.name_link[c], a);
  EXPECT_EQ(names.name_kind[c], d);
  for (int p : {a, d, t}) {
    EXPECT_EQ(names.name_link[p], 0);
    EXPECT_EQ(names.name_kind[p], 0);
    EXPECT_EQ(fourth[p], 0);
  }
  for (size_t k = 0; k < order.size(); ++k) EXPECT_EQ(section(order[k]), static_cast<int>(k + 1));
  EXPECT_EQ(names.name_count, 6);
  EXPECT_EQ(console.output(), "");
}

TEST_F(SectionTreeTest, ACompleteNameThatIsAPrefixOrExtensionOfAnotherIsIncompatible) {
  for (const auto& [first, second] : std::vector<std::pair<std::string, std::string>>{
           {"Emit the code", "Emit the code for units"},
           {"Emit the code for units", "Emit the code"}}) {
    names = NameStore();
    front_end.run_status = 0;
    EXPECT_EQ(section(first), 1);
    EXPECT_EQ(section(second), 0) << second;
    EXPECT_EQ(names.name_count, 2);
    EXPECT_EQ(front_end.run_status, 2);
  }
  EXPECT_EQ(console.output(),
            "! Incompatible section names. (?\?\?) \n! Incompatible section names. (?\?\?) ");
}

TEST_F(SectionTreeTest, AbbreviationsFindTheirOneMatchOrReport) {
  const int one = section("Alpha one");
  const int two = section("Alpha two");
  const int gamma = section("Gamma");
  struct Case {
    std::string abbreviation;
    int result;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"Alpha o", one, ""},
      {"Alpha t", two, ""},
      {"Alpha two", two, ""},
      {"G", gamma, ""},
      {"Alpha", two, "! Ambiguous prefix. (?\?\?) "},  // the last match met
      {"Beta", 0, "! Name does not match. (?\?\?) "},
      {"Alpha one more", one, ""},  // a stored name that the text extends counts as a match
  };
  for (const Case& c : cases) {
    const size_t before = console.output().size();
    EXPECT_EQ(prefix(c.abbreviation), c.result) << c.abbreviation;
    std::string printed = console.output().substr(before);
    if (!printed.empty() && printed[0] == '\n') printed.erase(0, 1);
    EXPECT_EQ(printed, c.message) << c.abbreviation;
  }
  EXPECT_EQ(names.name_count, 4);
}

TEST_F(SectionTreeTest, TheProgramsQuietPassSuppressesTheMessages) {
  section("Alpha one");
  section("Alpha two");
  hooks.quiet = true;
  EXPECT_EQ(prefix("Beta"), 0);
  EXPECT_EQ(prefix("Alpha"), 2);
  EXPECT_EQ(section("Alpha"), 0);
  EXPECT_EQ(console.output(), "");
  EXPECT_EQ(front_end.run_status, 0);
}

TEST_F(SectionTreeTest, AFullBankEndsTheRunBeforeTheNameIsEntered) {
  // Bank 1 takes the odd names: 125 names of 399 characters fit in 50,000 bytes, the 126th
  // does not. Names differ in their first characters.
  std::string long_name(kLongestSectionName, 'x');
  int exit_code = -1;
  try {
    for (int i = 0;; ++i) {
      long_name.replace(0, 3, std::to_string(100 + i));
      section(long_name);
    }
  } catch (const ProgramHalt& halt) {
    exit_code = halt.exit_code;
  }
  EXPECT_EQ(exit_code, 3);
  EXPECT_EQ(names.name_count, 251);
  EXPECT_EQ(names.bank_fill[1], 125 * kLongestSectionName);
  EXPECT_NE(console.output().find("! Sorry, byte memory capacity exceeded. (?\?\?) \n"),
            std::string::npos);
}

TEST_F(SectionTreeTest, AKnownNameIsWhatTheWayDownTheTreeFinds) {
  // Names with long common starts, some a prefix of others, entered in a scattered order: the
  // ones that are a prefix of a name in the tree (or have one) are refused. Every name found
  // again by its whole name is the one the way down the tree meets as equal, and nothing on
  // that way is a prefix of it or has it as a prefix.
  std::vector<std::string> spellings;
  for (const char* start : {"Procedures that ", "Procedures that checks ", "Global ", "G"}) {
    for (int i = 0; i < 40; ++i) spellings.push_back(start + std::to_string(i * 37 % 100));
  }
  std::vector<int> numbers;
  for (size_t i = 0; i < spellings.size(); ++i) {
    numbers.push_back(section(spellings[i * 61 % spellings.size()]));
  }
  int entered = 0;
  for (size_t i = 0; i < spellings.size(); ++i) {
    const std::string& s = spellings[i * 61 % spellings.size()];
    const int p = numbers[i];
    if (p == 0) continue;
    ++entered;
    EXPECT_EQ(name(p), s);
    EXPECT_EQ(section(s), p) << s;
    int q = names.name_kind[0];
    SectionOrder order = SectionOrder::kGreater;
    while (q != 0) {
      order = compare_section_name(names, q, text, static_cast<int>(s.size()));
      if (order == SectionOrder::kLess) {
        q = names.name_link[q];
      } else if (order == SectionOrder::kGreater) {
        q = names.name_kind[q];
      } else {
        break;
      }
    }
    EXPECT_EQ(q, p) << s;
    EXPECT_EQ(order, SectionOrder::kEqual) << s;
  }
  EXPECT_GT(entered, 40);
  EXPECT_LT(entered, static_cast<int>(spellings.size()));
}

}  // namespace
}  // namespace zuv
