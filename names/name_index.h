// Finding a name by its characters in a few steps. The hash chains keep their order (the index
// of ZUVPRESS is collected along them, and a new name still goes to the front of its chain),
// but with 353 heads for thousands of names a chain is long, and a lookup that walks one costs
// far more than the scanning of the identifier did. Beside the chains, the index holds every
// name entered by a lookup in an open-addressed table of 8192 slots (more than the names there
// can be, so that a search meets an empty slot after a step or two), keyed by a hash of all
// the characters taken eight at a time. A slot holds the newest name with those characters;
// older names with the same characters (ZUVPRESS keeps an identifier and index entries of the
// same spelling apart by their kinds) follow from it newest first, the order in which the
// chain of their hash meets them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/zeroed_table.h"

namespace zuv {

// Slots of the index: a power of two, above the number of names by a wide margin.
inline constexpr int kIndexBits = 13;
inline constexpr int kIndexSlots = 1 << kIndexBits;

struct NameIndex {
  explicit NameIndex(int name_slots);

  // The newest name of each spelling in use, 0 in an empty slot.
  ZeroedTable<uint16_t> newest;
  // For each name, the next older name with the same characters (0 after the oldest).
  ZeroedTable<uint16_t> older;
};

// The slot where a search for these characters begins.
size_t index_slot_of(std::span<const uint8_t> chars);

}  // namespace zuv
