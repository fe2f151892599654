#include "terminal/char_maps.h"

#include <cstring>

namespace zuv {

namespace {

constexpr CharMap make_out_map() {
  CharMap map{};
  for (int i = 0; i < 256; ++i) {
    bool kept = i == 9 || i == 12 || i == 13 || (i >= 32 && i <= 126);
    map[i] = kept ? static_cast<uint8_t>(i) : 32;
  }
  return map;
}

// Whether a word of eight codes holds one outside 32..126, in the high bit of that code's byte:
// a byte below 32 borrows into its high bit when 32 is subtracted from each byte, a byte above
// 126 reaches it when 1 is added (or has it already); neither can happen to a word without
// such a byte.
uint64_t outside_printable(uint64_t word) {
  constexpr uint64_t kEveryByte = 0x0101010101010101u;
  constexpr uint64_t kHighBits = 0x8080808080808080u;
  return (((word - 32 * kEveryByte) & ~word) | (word + kEveryByte) | word) & kHighBits;
}

}  // namespace

const CharMap char_out_map = make_out_map();

CharMap build_char_in_map() {
  CharMap map;
  map.fill(32);
  for (int i = 1; i < 256; ++i) map[char_out_map[i]] = static_cast<uint8_t>(i);
  // The loop left the last code printed as a blank in entry 32; a blank reads as a blank.
  map[32] = 32;
  return map;
}

void map_out(char* to, const uint8_t* from, size_t count) {
  size_t k = 0;
  for (; k + 8 <= count; k += 8) {
    uint64_t word;
    std::memcpy(&word, from + k, 8);
    if (outside_printable(word) != 0) break;
    std::memcpy(to + k, &word, 8);
  }
  if (k < count && count >= 8 && k + 8 > count) {
    // The few codes left after whole words: the last eight codes, overlapping the word before
    // them, go as one word when they are all printable.
    uint64_t word;
    std::memcpy(&word, from + count - 8, 8);
    if (outside_printable(word) == 0) {
      std::memcpy(to + count - 8, &word, 8);
      return;
    }
  }
  for (; k < count; ++k) to[k] = static_cast<char>(char_out_map[from[k]]);
}

}  // namespace zuv
