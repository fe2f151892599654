#include "terminal/char_maps.h"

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

}  // namespace zuv
