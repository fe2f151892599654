// The Pascal line being built by the writer. Outside phase one an error location shows it: the
// part built so far is what the message is about.
#pragma once

#include <array>
#include <cstdint>

namespace zuv::progen {

// Positions 0 .. 144: lines are broken at 72 characters, the rest is overflow and scratch.
inline constexpr int kOutLineSize = 145;

struct OutputLine {
  std::array<uint8_t, kOutLineSize> out_line{};
  int out_len = 0;
};

}  // namespace zuv::progen
