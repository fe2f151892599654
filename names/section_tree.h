// The tree of section names and their lookup by abbreviation, shared by both generators over
// their own name tables. A section name's name_link is its left subtree (names that sort
// before it), its name_kind its right subtree, and name_kind[0] the root. The tree is never
// rebalanced: its shape follows the order in which names first appear.
//
// The three messages go through report_suppressible, so each generator's quiet pass decides
// whether they are shown (ZUVBUILD's analysis pass, ZUVPRESS's first reading pass).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "names/name_store.h"

namespace zuv {

// section_text: positions 0 .. 400; position 0 holds a blank, the name read last lies at
// positions 1 up to its length.
inline constexpr int kSectionTextSize = 401;
// Characters a section name keeps; further characters overwrite the last position.
inline constexpr int kLongestSectionName = 399;
using SectionText = std::array<uint8_t, kSectionTextSize>;

// How the text in section_text compares with a stored name.
enum class SectionOrder {
  kLess,       // the text sorts before the name
  kGreater,    // the text sorts after the name
  kEqual,      // the same characters
  kPrefix,     // the text is a proper prefix of the name
  kExtension,  // the name is a proper prefix of the text
};

SectionOrder compare_section_name(const NameStore& names, int p, const SectionText& text, int k);

// Stores d at the next position k of text as both programs read a section name: positions stop
// advancing at the last one, so further characters replace it; blanks and tabs become one
// blank, dropped after a blank.
inline void store_section_char(SectionText& text, int& k, uint8_t d) {
  if (k < kLongestSectionName) ++k;
  if (d == ' ' || d == '\t') {
    d = ' ';
    if (text[k - 1] == ' ') --k;
  }
  text[k] = d;
}

// Stores the characters of line from pos up to end or the first "@", as store_section_char
// would one by one, and gives the position where it stopped: end + 1 or the "@".
int store_section_run(SectionText& text, int& k, const uint8_t* line, int pos, int end);

// The name for the complete section name in text[1 .. k], entered when it is new. A new name's
// two subtrees and its fourth word (ZUVBUILD's first text, ZUVPRESS's cross-reference head)
// are cleared. A text that is a prefix or an extension of a known name reports
// "! Incompatible section names" and gives 0.
int look_up_section(NameStore& names, std::vector<uint16_t>& fourth_word, const SectionText& text,
                    int k, FrontEnd& front_end);

// The name that the abbreviation text[1 .. k] stands for (its three dots already removed).
// No match reports "! Name does not match" and gives 0; several matches report
// "! Ambiguous prefix" and give the last match met.
int look_up_prefix(const NameStore& names, const SectionText& text, int k, FrontEnd& front_end);

}  // namespace zuv
