// The index: every identifier, index entry and marked reserved word with the modules in which
// it occurs, sorted by a bucket sort over the collation order. Names are compared with their
// letters folded to lower case; punctuation sorts first, then "_", then the letters, then the
// digits, and a name that ends sorts before every longer one.
#pragma once

#include <array>
#include <cstdint>

namespace zuv::docgen {

class DocumentGenerator;

inline constexpr int kCollationSize = 230;
// The sort stack holds entries 1 .. 3,000.
inline constexpr int kSortStackCapacity = 3000;

// Position i holds the character that sorts i-th; position 0 stands for the end of a name.
extern const std::array<uint8_t, kCollationSize> collation_order;

// "A" to "Z" folded to lower case; every other character unchanged.
inline uint8_t folded(uint8_t c) {
  return c >= 'A' && c <= 'Z' ? static_cast<uint8_t>(c + ('a' - 'A')) : c;
}

// Writes the index entries of all names with cross references, one line each, in sorted
// order. Each name's list is reversed on the way, so that it runs in increasing module order.
void write_index(DocumentGenerator& g);

// Writes the index entry of name p: "\:", the font, the name in braces, its modules with
// definitions in "\[...]", and ".".
void write_index_entry(DocumentGenerator& g, int p);

}  // namespace zuv::docgen
