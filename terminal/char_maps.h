// Translation between the bytes of files and the internal character codes. Tab, form feed,
// carriage return and the printable ASCII characters are themselves; every other byte is read
// and written as a blank.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace zuv {

using CharMap = std::array<uint8_t, 256>;

// The character printed or written for each internal code.
extern const CharMap char_out_map;

// The internal code of each byte read, built from char_out_map at the start of a run.
CharMap build_char_in_map();

// Writes count internal codes as the characters char_out_map gives for them. The printable
// characters, which are themselves, are copied eight at a time.
void map_out(char* to, const uint8_t* from, size_t count);

}  // namespace zuv
