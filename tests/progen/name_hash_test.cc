// The hash of a name: h = (2h + c) mod 353 over its characters, whatever their number.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "names/name_store.h"

namespace zuv {
namespace {

int hash_step_by_step(const std::vector<uint8_t>& chars) {
  int h = 0;
  for (uint8_t c : chars) h = (2 * h + c) % kHashSize;
  return h;
}

TEST(NameHash, IsTheRemainderTakenAtEveryStep) {
  uint32_t seed = 7;
  for (size_t length : {0, 1, 2, 31, 32, 33, 64, 65, 100, 399, 400, 1000}) {
    for (int round = 0; round < 20; ++round) {
      std::vector<uint8_t> chars(length);
      for (uint8_t& c : chars) {
        seed = seed * 1103515245u + 12345u;
        c = static_cast<uint8_t>(round == 0 ? 255 : seed >> 24);
      }
      EXPECT_EQ(name_hash(chars), hash_step_by_step(chars)) << length << " " << round;
    }
  }
  const std::vector<uint8_t> begin = {'b', 'e', 'g', 'i', 'n'};
  EXPECT_EQ(name_hash(begin), hash_step_by_step(begin));
}

}  // namespace
}  // namespace zuv
