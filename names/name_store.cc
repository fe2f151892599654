/*
 * Builds the tables of the shared name layout, gives out name numbers with their characters,
 * prints names, and hashes characters for the chains.
 */
#include "names/name_store.h"

#include <algorithm>

#include "frontend/front_end.h"
#include "terminal/terminal.h"

namespace zuv {

NameStore::NameStore()
    : byte_bank{ZeroedTable<uint8_t>(kBankBytes + 1), ZeroedTable<uint8_t>(kBankBytes + 1)},
      name_start(kNameSlots),
      name_link(kNameSlots),
      name_kind(kNameSlots),
      index(kNameSlots),
      section_index(kNameSlots) {
  static_assert(kByteBanks == 2, "one table per bank");
}

int NameStore::enter_name(FrontEnd& front_end, std::span<const uint8_t> chars) {
  const int p = name_count;
  const int bank = p % kByteBanks;
  const int l = static_cast<int>(chars.size());
  if (bank_fill[bank] + l > kBankBytes) front_end.capacity_exceeded("byte memory");
  if (name_count > kMaxNameNumber) front_end.capacity_exceeded("name");
  std::copy(chars.begin(), chars.end(), byte_bank[bank].begin() + bank_fill[bank]);
  bank_fill[bank] = static_cast<uint16_t>(bank_fill[bank] + l);
  // The new end goes to name_start[p + 2]: the next name of the same bank starts there.
  name_start[p + kByteBanks] = bank_fill[bank];
  ++name_count;
  return p;
}

void NameStore::print_name(Terminal& terminal, int p) const {
  if (p < 0 || p >= name_count) {
    terminal.print("IMPOSSIBLE");
    return;
  }
  terminal.print_codes(characters(p));
}

int name_hash(std::span<const uint8_t> chars) {
  // Taking the remainder at every step or only now and then gives the same result; the sum
  // of 32 more steps stays far below 2^64.
  uint64_t h = 0;
  // For "ab": h = 97, then 2 * 97 + 98 = 292, which is below 353 and stays 292.
  size_t k = 0;
  while (k < chars.size()) {
    const size_t end = std::min(chars.size(), k + 32);
    for (; k < end; ++k) h = 2 * h + chars[k];
    h %= kHashSize;
  }
  return static_cast<int>(h);
}

}  // namespace zuv
