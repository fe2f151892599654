// Finding a name by its characters in a few steps. The hash chains keep their order (the index
// of ZUVPRESS is collected along them, and a new name still goes to the front of its chain),
// but with 353 heads for thousands of names a chain is long, and a lookup that walks one costs
// far more than the scanning of the identifier did. Beside the chains, the index holds every
// name entered by a lookup in an open-addressed table of 8192 slots (more than the names there
// can be, so that a search meets an empty slot after a step or two), keyed by a hash of all
// the characters taken eight at a time. A slot holds the newest name with those characters;
// older names with the same characters (ZUVPRESS keeps an identifier and index entries of the
// same spelling apart by their kinds) follow from it newest first, the order in which the
// chain of their hash meets them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

#include "platform/zeroed_table.h"

namespace zuv {

// Slots of the index: a power of two, above the number of names by a wide margin.
inline constexpr int kIndexBits = 13;
inline constexpr int kIndexSlots = 1 << kIndexBits;

struct NameIndex {
  explicit NameIndex(int name_slots);

  // The newest name of each spelling in use, 0 in an empty slot.
  ZeroedTable<uint16_t> newest;
  // For each name, the next older name with the same characters (0 after the oldest).
  ZeroedTable<uint16_t> older;
};

// The slot where a search for these characters begins: a multiplicative hash over words of
// eight characters. The last word of a name of eight or more characters is its last eight,
// overlapping the word before it; a shorter name is taken as one word of its first and last
// four characters (overlapping too), or of its first, middle and last one. With the length
// mixed in, names that differ are different words. Inline, as every identifier met is looked
// up.
inline size_t index_slot_of(std::span<const uint8_t> chars) {
  constexpr uint64_t kMultiplier = 0x9E3779B97F4A7C15u;
  const uint8_t* const s = chars.data();
  const size_t n = chars.size();
  uint64_t h = n;
  uint64_t word = 0;
  if (n >= 8) {
    for (size_t k = 0; k + 8 < n; k += 8) {
      std::memcpy(&word, s + k, 8);
      h = (h ^ word) * kMultiplier;
      h ^= h >> 29;
    }
    std::memcpy(&word, s + n - 8, 8);
  } else if (n >= 4) {
    uint32_t first;
    uint32_t last;
    std::memcpy(&first, s, 4);
    std::memcpy(&last, s + n - 4, 4);
    word = static_cast<uint64_t>(last) << 32 | first;
  } else if (n > 0) {
    word = static_cast<uint64_t>(s[0]) | static_cast<uint64_t>(s[n / 2]) << 8 |
           static_cast<uint64_t>(s[n - 1]) << 16;
  }
  h = (h ^ word) * kMultiplier;
  // The high bits of a product mix all the bits below them.
  return static_cast<size_t>((h ^ (h >> 32)) * kMultiplier >> (64 - kIndexBits));
}

// Whether n characters at a and at b are the same: words of eight compared at a time, the last
// one overlapping the one before it, and a short run as two overlapping halves.
inline bool same_characters(const uint8_t* a, const uint8_t* b, size_t n) {
  if (n >= 8) {
    uint64_t x;
    uint64_t y;
    for (size_t k = 0; k + 8 < n; k += 8) {
      std::memcpy(&x, a + k, 8);
      std::memcpy(&y, b + k, 8);
      if (x != y) return false;
    }
    std::memcpy(&x, a + n - 8, 8);
    std::memcpy(&y, b + n - 8, 8);
    return x == y;
  }
  if (n >= 4) {
    uint32_t x[2];
    uint32_t y[2];
    std::memcpy(&x[0], a, 4);
    std::memcpy(&x[1], a + n - 4, 4);
    std::memcpy(&y[0], b, 4);
    std::memcpy(&y[1], b + n - 4, 4);
    return x[0] == y[0] && x[1] == y[1];
  }
  for (size_t k = 0; k < n; ++k) {
    if (a[k] != b[k]) return false;
  }
  return true;
}

}  // namespace zuv
