// A countdown that refreshes a readout for ever must not keep the engine
// from being idle, yet runs as any other.
#include <functional>

#include <gtest/gtest.h>

#include "platform/platform.h"
#include "support/platform/temp_dir.h"
#include "support/platform/test_platform_options.h"

namespace platform {
namespace {

TEST(BackgroundTimer, RunsItsActionButLeavesTheEngineIdle) {
  testing_support::TempDir dir;
  Platform platform(testing_support::TestPlatformOptions(dir, {}));
  ASSERT_TRUE(platform.timers().Create("tmr_readout", roots::kLevel));
  int ends = 0;
  std::function<void()> again = [&] {
    ++ends;
    platform.timers().StartBackground("tmr_readout", 0.2, again);
  };
  ASSERT_TRUE(platform.timers().StartBackground("tmr_readout", 0.2, again));
  EXPECT_TRUE(platform.Idle());
  EXPECT_TRUE(platform.timers().IsPlaying("tmr_readout"));
  platform.Advance(1.0);
  EXPECT_EQ(ends, 5);
  // An ordinary countdown beside it is still waited for, and only it.
  ASSERT_TRUE(platform.timers().Create("tmr_wait", roots::kLevel));
  platform.timers().Start("tmr_wait", 2.0, [] {});
  EXPECT_FALSE(platform.Idle());
  EXPECT_TRUE(platform.RunUntilIdle(10.0));
  EXPECT_NEAR(platform.Now(), 3.0, 0.05);
  // A plain restart of the same timer is waited for again.
  platform.timers().Start("tmr_readout", 0.5, [] {});
  EXPECT_FALSE(platform.Idle());
}

}  // namespace
}  // namespace platform
