// The layout that the name tables of both generators share: two banks of characters, per-name
// words and the hash chains of identifiers. Name p keeps its characters in bank p mod 2, from
// name_start[p] up to name_start[p + 2], where the next name of the same bank begins; names
// 0, 1 and 2 all start at 0, so name 0 is the empty name. Each generator adds the words of its
// own (ZUVBUILD its values and conflict chains, ZUVPRESS its cross references).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/zeroed_table.h"

namespace zuv {

class FrontEnd;
class Terminal;

// Banks of byte_memory (ww). A name's bank is its number modulo ww, so ww must be a power of
// two.
inline constexpr int kByteBanks = 2;
static_assert((kByteBanks & (kByteBanks - 1)) == 0, "ww must be a power of two.");
// Usable bytes of each bank; one more is allocated.
inline constexpr int kBankBytes = 50000;
// The highest name number that can be given out.
inline constexpr int kMaxNameNumber = 4998;
// Per-name words exist for the names 0 .. 5000 (a new name p sets name_start[p + 2]).
inline constexpr int kNameSlots = 5001;
// Heads of the hash chains.
inline constexpr int kHashSize = 353;

struct NameStore {
  NameStore();

  std::array<ZeroedTable<uint8_t>, kByteBanks> byte_bank;
  std::array<uint16_t, kByteBanks> bank_fill{};
  ZeroedTable<uint16_t> name_start;
  // The next name of a hash chain; for a section name its left subtree.
  ZeroedTable<uint16_t> name_link;
  // The kind of an identifier; for a section name its right subtree. name_kind[0] is the root
  // of the section-name tree.
  ZeroedTable<uint16_t> name_kind;
  std::array<uint16_t, kHashSize> hash_heads{};
  // The next name number to give out.
  int name_count = 1;

  int length(int p) const { return name_start[p + kByteBanks] - name_start[p]; }
  std::span<const uint8_t> characters(int p) const {
    return {byte_bank[static_cast<unsigned>(p) % kByteBanks].data() + name_start[p],
            static_cast<size_t>(length(p))};
  }
  // True when name p has exactly these characters; the lengths are compared first, which
  // settles most of the names met on a hash chain.
  bool has_characters(int p, std::span<const uint8_t> chars) const {
    if (static_cast<size_t>(length(p)) != chars.size()) return false;
    const uint8_t* const stored = characters(p).data();
    for (size_t k = 0; k < chars.size(); ++k) {
      if (stored[k] != chars[k]) return false;
    }
    return true;
  }

  // Gives the characters the number name_count and stores them in that number's bank. A full
  // bank ("byte memory") is tested before the names ("name"); either ends the run.
  int enter_name(FrontEnd& front_end, std::span<const uint8_t> chars);

  // Writes name p to the terminal, or "IMPOSSIBLE" for a number not yet given out.
  void print_name(Terminal& terminal, int p) const;
};

// The hash of a name's characters: h = (2h + c) mod 353 over the characters in order.
int name_hash(std::span<const uint8_t> chars);

}  // namespace zuv
