// The string pool file: every double-quoted string of two or more characters gets a number
// from 256 on and one line in the file, "NN" (its length in two digits) followed by its
// characters. The last line is "*" and a checksum of all lines in nine digits; the same
// checksum is what "@$" puts into the program, so the program can tell whether it reads the
// pool it was made with.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/text_file.h"

namespace zuv::progen {

class ProgramGenerator;

// The checksum starts at the seed; each number x mixed in makes it
// (checksum * multiplier + x) mod prime. The prime is below 10^9, so nine digits always hold
// the checksum.
inline constexpr uint32_t kPoolChecksumSeed = 271828182;
inline constexpr uint32_t kPoolChecksumMultiplier = 314159;
inline constexpr uint32_t kPoolChecksumPrime = 999999937;
static_assert(kPoolChecksumPrime < 1000000000 && kPoolChecksumSeed < kPoolChecksumPrime);

// The number of the first string in the pool file.
inline constexpr int kFirstPoolString = 256;
// Longer strings are reported (and still written).
inline constexpr int kMaxPreprocessedString = 99;

struct PoolFile {
  int next_string_number = kFirstPoolString;
  uint32_t pool_checksum = kPoolChecksumSeed;
  std::string name;  // output_dir + job_name + ".poo"
  TextOutput file;   // created with the first string
};

uint32_t mix_into_checksum(uint32_t checksum, uint32_t x);

// Fixes the pool file's name and deletes an old file of that name; the file itself is only
// created when the first string comes.
void assign_pool_file(ProgramGenerator& g);

// Numbers the string whose lexeme (opening quote, characters as written, no closing quote) is
// given, and writes its line; length is its length with doubled characters counted once.
void write_pool_string(ProgramGenerator& g, std::span<const uint8_t> lexeme, int length);

// At the end of the run: the count of strings on the terminal and the checksum line.
void finish_pool_file(ProgramGenerator& g);

}  // namespace zuv::progen
