// The layout that the name tables of both generators share: two banks of characters, per-name
// words and the hash chains of identifiers. Name p keeps its characters in bank p mod 2, from
// name_start[p] up to name_start[p + 2], where the next name of the same bank begins; names
// 0, 1 and 2 all start at 0, so name 0 is the empty name. Each generator adds the words of its
// own (ZUVBUILD its values and conflict chains, ZUVPRESS its cross references).
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#include "names/name_index.h"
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
// A search of the index ends at an empty slot, which there always is.
static_assert(kIndexSlots > kNameSlots, "the index has room for every name");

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
  // Every name on a hash chain, found by its characters (see name_index.h).
  NameIndex index;
  // Every section name in the tree, found the same way when its whole name is given.
  NameIndex section_index;
  // The next name number to give out.
  int name_count = 1;

  int length(int p) const { return name_start[p + kByteBanks] - name_start[p]; }
  std::span<const uint8_t> characters(int p) const {
    return {byte_bank[static_cast<unsigned>(p) % kByteBanks].data() + name_start[p],
            static_cast<size_t>(length(p))};
  }
  // True when name p has exactly these characters; the lengths are compared first, then the
  // characters eight at a time (see same_characters).
  bool has_characters(int p, std::span<const uint8_t> chars) const {
    const int start = name_start[p];
    if (static_cast<size_t>(name_start[p + kByteBanks] - start) != chars.size()) return false;
    return same_characters(byte_bank[static_cast<unsigned>(p) % kByteBanks].data() + start,
                           chars.data(), chars.size());
  }

  // The newest name of the index with exactly these characters, or 0; slot tells where it
  // stands in the index, or where a new name with them goes (index_name).
  int find_characters(const NameIndex& in, std::span<const uint8_t> chars, size_t& slot) const {
    size_t s = index_slot_of(chars);
    for (;;) {
      const int p = in.newest[s];
      if (p == 0 || has_characters(p, chars)) {
        slot = s;
        return p;
      }
      s = (s + 1) & (kIndexSlots - 1);
    }
  }
  int find_characters(std::span<const uint8_t> chars, size_t& slot) const {
    return find_characters(index, chars, slot);
  }
  // The next older name with the characters of name p, or 0.
  int older_same_characters(int p) const { return index.older[p]; }
  // Puts name p, just entered, in the index at the slot find_characters gave for its
  // characters.
  static void index_name(NameIndex& in, size_t slot, int p) {
    in.older[p] = in.newest[slot];
    in.newest[slot] = static_cast<uint16_t>(p);
  }
  void index_name(size_t slot, int p) { index_name(index, slot, p); }

  // Gives the characters the number name_count and stores them in that number's bank. A full
  // bank ("byte memory") is tested before the names ("name"); either ends the run.
  int enter_name(FrontEnd& front_end, std::span<const uint8_t> chars);

  // Writes name p to the terminal, or "IMPOSSIBLE" for a number not yet given out.
  void print_name(Terminal& terminal, int p) const;
};

// The hash of a name's characters: h = (2h + c) mod 353 over the characters in order.
int name_hash(std::span<const uint8_t> chars);

}  // namespace zuv
