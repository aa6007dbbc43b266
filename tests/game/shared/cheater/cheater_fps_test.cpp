#ifdef HOG_CHEATS

#include <string>

#include <gtest/gtest.h>

#include "game/shared/cheater/fps_readout.h"
#include "game/shared/cheater/hot_keys.h"
#include "support/port/cheater_rig.h"

namespace game {
namespace {

using testing_support::CheaterRig;

std::string Readout(CheaterRig& rig) {
  return rig.scene().GetParam(fps_readout::kText, "text").get<std::string>();
}

TEST(CheaterFpsReadout, ShowsTheClockRateHeadlessAndRefreshesWhatTheFramesReport) {
  CheaterRig rig;
  // No sound device: the chapter's music rotation would be a wait of its own.
  rig.platform().sound().SetHasDevice(false);
  rig.Start();
  // No frames are shown headless: the tick rate and no draws.
  EXPECT_EQ(Readout(rig), "fps: 60.0; draws: 0;");
  EXPECT_TRUE(rig.platform().timers().IsPlaying(fps_readout::kTimer));
  // The endless refresh is no wait: the chapter still comes to rest.
  EXPECT_TRUE(rig.platform().RunUntilIdle(10.0));
  rig.platform().frame_stats().RecordFrame(1.0 / 30.0, 42);
  rig.platform().Advance(0.25);
  EXPECT_EQ(Readout(rig), "fps: 30.0; draws: 42;");
  // A frame of no length keeps the last rate.
  rig.platform().frame_stats().RecordFrame(0.0, 7);
  rig.platform().Advance(0.25);
  EXPECT_EQ(Readout(rig), "fps: 30.0; draws: 7;");
}

TEST(CheaterFpsReadout, RunsAgainAfterAChapterReload) {
  CheaterRig rig;
  rig.Start();
  rig.Key(cheat_keys::kEnd);
  rig.platform().RunUntilIdle(10.0);
  ASSERT_NE(rig.console(), nullptr);
  EXPECT_TRUE(rig.platform().timers().IsPlaying(fps_readout::kTimer));
  rig.platform().frame_stats().RecordFrame(0.02, 3);
  rig.platform().Advance(0.25);
  EXPECT_EQ(Readout(rig), "fps: 50.0; draws: 3;");
}

}  // namespace
}  // namespace game

#endif  // HOG_CHEATS
