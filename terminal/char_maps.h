// Translation between the bytes of files and the internal character codes. Tab, form feed,
// carriage return and the printable ASCII characters are themselves; every other byte is read
// and written as a blank.
#pragma once

#include <array>
#include <cstdint>

namespace zuv {

using CharMap = std::array<uint8_t, 256>;

// The character printed or written for each internal code.
extern const CharMap char_out_map;

// The internal code of each byte read, built from char_out_map at the start of a run.
CharMap build_char_in_map();

}  // namespace zuv
