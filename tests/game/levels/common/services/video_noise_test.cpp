// The hall's video-noise loop on a seeded random source: whole-second
// delays of 5 to 7, paused while a zoom zone is open, and the playing video
// stopped when the player leaves the hall.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "game/levels/common/services/video_noise.h"
#include "game/shared/hubs.h"
#include "support/chapter/chapter_rig.h"

namespace game {
namespace {

using platform::ObjectKind;
using testing_support::ChapterRig;

constexpr int kVideos = 3;
constexpr double kVideoSeconds = 2.0;
constexpr const char* kTimer = "tmr_noise_hall";

class VideoNoiseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rig.NewProfile();
    rig.Start();
    rig.Wait(1.0);
    for (int k = 1; k <= kVideos; ++k) {
      platform::Object* v =
          rig.scene().Create(ObjectKind::Vid, VideoNoise::VideoOf("hall", k), "rm_hall");
      v->video_duration = kVideoSeconds;
    }
  }
  void StartNoise(std::uint64_t seed) {
    rig.platform().random().Seed(seed);
    rig.Run([&] { rig.hubs().cmn.VideoNoise(kVideos); });
  }
  // The index of the noise video that plays, 0 when none does.
  int Playing() {
    for (int k = 1; k <= kVideos; ++k)
      if (rig.platform().videos().IsPlaying(VideoNoise::VideoOf("hall", k))) return k;
    return 0;
  }
  // Ticks for `seconds`; the times at which a noise video started.
  std::vector<double> StartTimes(double seconds) {
    std::vector<double> starts;
    const double end = rig.platform().Now() + seconds;
    int before = Playing();
    while (rig.platform().Now() < end) {
      rig.platform().Tick();
      const int now = Playing();
      if (now != 0 && before == 0) starts.push_back(rig.platform().Now());
      before = now;
    }
    return starts;
  }
  // Ticks until a noise video starts: the seconds waited, or -1 after `limit`.
  double NextStart(double limit = 10.0) {
    const double from = rig.platform().Now();
    while (rig.platform().Now() - from < limit) {
      rig.platform().Tick();
      if (Playing() != 0) return rig.platform().Now() - from;
    }
    return -1.0;
  }

  ChapterRig rig{testing_support::FixtureChapterSetup()};
};

TEST_F(VideoNoiseTest, EachCycleWaitsAWholeNumberOfSecondsFromFiveToSeven) {
  StartNoise(7);
  ASSERT_TRUE(rig.scene().Exists(kTimer));
  EXPECT_EQ(rig.scene().ParentName(kTimer), "cmn_timers");
  const double t0 = rig.platform().Now();
  std::vector<double> starts = StartTimes(80.0);
  ASSERT_GE(starts.size(), 11u);
  starts.insert(starts.begin(), t0);
  std::set<int> delays;
  for (std::size_t i = 1; i < starts.size(); ++i) {
    const double waited = starts[i] - starts[i - 1];
    const double whole = std::round(waited);
    EXPECT_NEAR(waited, whole, 1e-9) << "cycle " << i;
    EXPECT_GE(whole, 5.0);
    EXPECT_LE(whole, 7.0);
    delays.insert(static_cast<int>(whole));
  }
  EXPECT_EQ(delays.size(), 3u);
}

TEST_F(VideoNoiseTest, AZoomZoneOpenPausesTheLoopAndClosingItGoesOn) {
  StartNoise(11);
  rig.Wait(2.0);
  const double left = rig.platform().timers().Remaining(kTimer);
  ASSERT_GT(left, 2.0);
  rig.GotoSubRoom("zz_cabinet");
  EXPECT_FALSE(rig.platform().timers().IsPlaying(kTimer));
  rig.Wait(20.0);
  EXPECT_EQ(Playing(), 0);
  rig.Run([&] { rig.hubs().common.CloseSubRoom(); });
  const double waited = NextStart();
  EXPECT_NEAR(waited, left, ChapterRig::kTick + 1e-9);
  // The loop goes on after the video continued.
  EXPECT_TRUE(rig.platform().timers().IsPlaying(kTimer));
}

TEST_F(VideoNoiseTest, PauseAndContinueWithoutALoopDoNothing) {
  rig.Run([&] {
    rig.hubs().cmn.VideoNoisePause();
    rig.hubs().cmn.VideoNoiseContinue();
  });
  EXPECT_FALSE(rig.scene().Exists(kTimer));
  rig.Run([&] { rig.hubs().cmn.VideoNoise(0); });
  EXPECT_FALSE(rig.scene().Exists(kTimer));
  EXPECT_EQ(rig.LogCount("VideoNoise: 0 videos; no noise loop starts"), 1);
}

// The video that plays is chosen one cycle before the next one is: a seed
// where the two differ shows which one a stop halts.
TEST_F(VideoNoiseTest, LeavingTheHallStopsAndRewindsTheVideoThatPlays) {
  std::uint64_t seed = 1;
  int first = 0;
  for (;; ++seed) {
    platform::Random mirror(seed);
    first = static_cast<int>(mirror.Int(1, kVideos));
    mirror.Int(VideoNoise::kShortestDelay, VideoNoise::kLongestDelay);
    if (mirror.Int(1, kVideos) != first) break;
  }
  StartNoise(seed);
  ASSERT_GT(NextStart(), 0.0);
  ASSERT_EQ(Playing(), first);
  rig.Wait(0.5);
  rig.GotoRoom("rm_study");
  EXPECT_EQ(Playing(), 0);
  rig.Wait(2.0);
  ASSERT_EQ(rig.room().GetCurrent(), "rm_study");
  EXPECT_EQ(Playing(), 0);
  EXPECT_DOUBLE_EQ(rig.platform().videos().Position(VideoNoise::VideoOf("hall", first)), 0.0);
  EXPECT_FALSE(rig.platform().timers().IsPlaying(kTimer));
  rig.Wait(20.0);
  EXPECT_EQ(Playing(), 0);
}

}  // namespace
}  // namespace game
