// Tables that start as zeros, small ones from the heap and large ones on pages of their own.
#include "platform/zeroed_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>

namespace zuv {
namespace {

TEST(ZeroedTable, StartsAsZerosAndKeepsWhatIsWritten) {
  for (size_t n : {size_t{2}, size_t{100}, size_t{4095}, size_t{4096}, size_t{5001}, size_t{50001},
                   size_t{300000}}) {
    ZeroedTable<uint16_t> table(n);
    ASSERT_EQ(table.size(), n);
    EXPECT_TRUE(std::all_of(table.begin(), table.end(), [](uint16_t v) { return v == 0; })) << n;
    table[0] = 7;
    table[n - 1] = 9;
    ZeroedTable<uint16_t> copy = table;
    ZeroedTable<uint16_t> moved = std::move(table);
    EXPECT_EQ(copy[0], 7) << n;
    EXPECT_EQ(copy[n - 1], 9) << n;
    EXPECT_EQ(moved, copy) << n;
  }
}

TEST(ZeroedTable, ATableMadeAgainIsZerosAgain) {
  ZeroedTable<uint8_t> table(60000);
  std::fill(table.begin(), table.end(), 0xAB);
  table = ZeroedTable<uint8_t>(60000);
  EXPECT_TRUE(std::all_of(table.begin(), table.end(), [](uint8_t v) { return v == 0; }));
}

}  // namespace
}  // namespace zuv
