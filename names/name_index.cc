#include "names/name_index.h"

#include <cstring>

namespace zuv {

NameIndex::NameIndex(int name_slots) : newest(kIndexSlots), older(name_slots) {}

size_t index_slot_of(std::span<const uint8_t> chars) {
  // A multiplicative hash over words of eight characters. The last word of a name of eight or
  // more characters is its last eight, overlapping the word before it; a shorter name is taken
  // as one word of its first and last four characters (overlapping too), or of its first,
  // middle and last one. With the length mixed in, names that differ are different words.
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

}  // namespace zuv
