// Token memory: every macro body and every Pascal part becomes a replacement text, a sequence
// of tokens (token_codes.h). Text t lies in area t mod 4 from text_start[t] up to
// text_start[t + 4], where the next text of that area begins. The texts of a section name, and
// the unnamed texts that make up the program, are chained through text_chain.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/zeroed_table.h"

namespace zuv::progen {

class ProgramGenerator;

// Areas of token_memory (zz). A text's area is its number modulo zz, so zz must be a power of
// two.
inline constexpr int kTokenAreas = 4;
static_assert((kTokenAreas & (kTokenAreas - 1)) == 0, "zz must be a power of two.");
// Usable bytes of each area; one more is allocated.
inline constexpr int kAreaBytes = 50000;
// The highest text number that can be given out.
inline constexpr int kMaxTextNumber = 2496;
// Per-text words exist for the texts 0 .. 2500.
inline constexpr int kTextSlots = 2501;
// text_chain of the last text of a module chain.
inline constexpr int kModuleEndMark = 2500;

struct TokenMemory {
  TokenMemory();

  std::array<ZeroedTable<uint8_t>, kTokenAreas> token_area;
  std::array<uint16_t, kTokenAreas> area_fill{};
  std::array<uint16_t, kTokenAreas> area_peak{};
  std::vector<uint16_t> text_start;
  // 0 for a macro or parameter text; for a module text the next text of its chain, or
  // kModuleEndMark. text_chain[0] is the first unnamed text.
  std::vector<uint16_t> text_chain;
  // For the first text of a section's chain, the last text of that chain: a continuation is
  // appended there without walking the chain, however many modules continue the section.
  std::vector<uint16_t> chain_last;
  // The number of the next text; new tokens go to its area.
  int text_count = 1;
  int last_unnamed_text = 0;
  // The text finished last.
  int current_text = 0;

  int current_area() const {
    return static_cast<int>(static_cast<unsigned>(text_count) % kTokenAreas);
  }
  std::span<const uint8_t> text(int t) const {
    const unsigned area = static_cast<unsigned>(t) % kTokenAreas;
    return {token_area[area].data() + text_start[t],
            static_cast<size_t>(text_start[t + kTokenAreas] - text_start[t])};
  }
};

// The current area has no room for n more bytes: ends the run ("token").
[[noreturn]] void token_memory_full(ProgramGenerator& g);

// Appends one token byte to the current area; a full area ends the run ("token").
inline void store_byte(TokenMemory& tokens, ProgramGenerator& g, int b) {
  const int area = tokens.current_area();
  const int fill = tokens.area_fill[area];
  if (fill + 1 > kAreaBytes) token_memory_full(g);
  tokens.token_area[area][fill] = static_cast<uint8_t>(b);
  tokens.area_fill[area] = static_cast<uint16_t>(fill + 1);
}
// Appends the two bytes x div 256 and x mod 256.
inline void store_pair(TokenMemory& tokens, ProgramGenerator& g, int x) {
  const int area = tokens.current_area();
  const int fill = tokens.area_fill[area];
  if (fill + 2 > kAreaBytes) token_memory_full(g);
  uint8_t* const bytes = tokens.token_area[area].data() + fill;
  // x is a token pair, 0 .. 65535: its two bytes without the rounding of signed division.
  bytes[0] = static_cast<uint8_t>(static_cast<unsigned>(x) >> 8);
  bytes[1] = static_cast<uint8_t>(static_cast<unsigned>(x) & 0xffu);
  tokens.area_fill[area] = static_cast<uint16_t>(fill + 2);
}
void store_byte(ProgramGenerator& g, int b);
void store_pair(ProgramGenerator& g, int x);
// Ends the text being stored: it becomes current_text and the next text begins.
void finish_text(ProgramGenerator& g);
// Appends current_text to the chain of section name p, or to the unnamed chain for p = 0.
void chain_module_text(ProgramGenerator& g, int p);

}  // namespace zuv::progen
