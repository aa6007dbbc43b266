#include "platform/slot_pool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

namespace platform {
namespace {

// Far more slots than the chunks' doubling covers: a world of many rooms.
TEST(SlotPool, ManySlotsAreDistinctAlignedAndKeepWhatIsWrittenUntilGivenBack) {
  constexpr std::size_t kSize = 40;
  constexpr std::size_t kAlign = 16;
  SlotPool<kSize, kAlign> pool;
  std::vector<void*> taken;
  for (std::uint32_t i = 0; i < 100000; ++i) {
    void* slot = pool.Take();
    ASSERT_EQ(reinterpret_cast<std::uintptr_t>(slot) % kAlign, 0u) << i;
    std::memset(slot, static_cast<int>(i & 0xFF), kSize);
    std::memcpy(slot, &i, sizeof i);
    taken.push_back(slot);
  }
  EXPECT_EQ(std::set<void*>(taken.begin(), taken.end()).size(), taken.size());
  for (std::uint32_t i = 0; i < taken.size(); ++i) {
    std::uint32_t mark = 0;
    std::memcpy(&mark, taken[i], sizeof mark);
    ASSERT_EQ(mark, i);
    ASSERT_EQ(static_cast<unsigned char*>(taken[i])[kSize - 1], i & 0xFF);
  }
  for (std::size_t i = 0; i < taken.size(); i += 2) pool.Give(taken[i]);
  // A slot given back may be taken again, never one still held.
  std::set<void*> again;
  for (std::size_t i = 0; i < taken.size(); i += 2) again.insert(pool.Take());
  for (std::size_t i = 1; i < taken.size(); i += 2) EXPECT_EQ(again.count(taken[i]), 0u);
  for (void* slot : again) pool.Give(slot);
  for (std::size_t i = 1; i < taken.size(); i += 2) pool.Give(taken[i]);
}

}  // namespace
}  // namespace platform
