/*
 * Tests video playback that moves only when the player is ticked, at 60 ticks a second against 30
 * video frames a second. Play starts or carries on a video and registers the end callback, which
 * runs later, from a tick, at most once per play. Pausing, looping, seeking and inactive parents
 * change when that end comes; stopping, deletion or an ended world cancels its report.
 */
#include "platform/video_player.h"

#include <gtest/gtest.h>

#include "platform/platform.h"

namespace platform {
namespace {

class VideoPlayerTest : public ::testing::Test {
 protected:
  Log log;
  Lifetime lifetime;
  Invoker invoker{lifetime, log};
  SceneGraph scene{log};
  VideoPlayer videos{scene, invoker};

  Object* MakeVideo(std::string_view name, double seconds,
                    std::string_view parent = roots::kLevel) {
    Object* o = scene.Create(ObjectKind::Vid, name, parent);
    o->video_duration = seconds;
    return o;
  }
  void Tick(int n = 1) {
    for (int i = 0; i < n; ++i) videos.Tick(Platform::kTick);
  }
};

TEST_F(VideoPlayerTest, EndsExactlyOncePerPlayAndReplaysFromTheStart) {
  MakeVideo("vid_intro", 1.0);
  int ended = 0;
  ASSERT_TRUE(videos.Play("vid_intro", [&] { ++ended; }));
  EXPECT_DOUBLE_EQ(scene.GetNum("vid_intro", Num::playing), 1);
  Tick(30);
  EXPECT_NEAR(videos.Position("vid_intro"), 0.5, 1e-9);
  // 0.5 s x 30 frames is frame 15. At the end, a 1 s video rests on 29, the last of frames 0 to
  // 29.
  EXPECT_DOUBLE_EQ(scene.GetNum("vid_intro", Num::frame), 15);
  Tick(29);
  EXPECT_EQ(ended, 0);
  Tick();
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(videos.IsPlaying("vid_intro"));
  EXPECT_DOUBLE_EQ(scene.GetNum("vid_intro", Num::frame), 29);
  Tick(60);
  EXPECT_EQ(ended, 1);
  ASSERT_TRUE(videos.Play("vid_intro", [&] { ++ended; }));
  EXPECT_DOUBLE_EQ(videos.Position("vid_intro"), 0.0);
  Tick(60);
  EXPECT_EQ(ended, 2);
}

TEST_F(VideoPlayerTest, StopAndReplayNeverReportTheOldEnd) {
  MakeVideo("vid_a", 0.5);
  int first = 0, second = 0;
  videos.Play("vid_a", [&] { ++first; });
  Tick(10);
  ASSERT_TRUE(videos.Stop("vid_a"));
  EXPECT_DOUBLE_EQ(videos.Position("vid_a"), 0.0);
  Tick(60);
  EXPECT_EQ(first, 0);
  videos.Play("vid_a", [&] { ++first; });
  Tick(10);
  videos.Play("vid_a", [&] { ++second; });  // carries on with the new callback
  // 10 + 20 ticks make up the 0.5 s, so the second Play kept the position; a restart would have
  // reached just 0.33 s.
  Tick(20);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST_F(VideoPlayerTest, MissingOrEmptyVideoEndsOnTheNextTick) {
  MakeVideo("vid_empty", 0.0);
  scene.Create(ObjectKind::Spr, "spr_not_a_video", roots::kLevel);
  int ended = 0;
  // Play returns false here yet still queues the callback, so a caller waiting for the end does
  // not get stuck. Nothing runs inside Play itself.
  EXPECT_FALSE(videos.Play("vid_none", [&] { ++ended; }));
  EXPECT_FALSE(videos.Play("spr_not_a_video", [&] { ++ended; }));
  EXPECT_TRUE(videos.Play("vid_empty", [&] { ++ended; }));
  EXPECT_EQ(ended, 0);
  EXPECT_TRUE(log.Contains("vid_none"));
  Tick();
  EXPECT_EQ(ended, 3);
  Tick(5);
  EXPECT_EQ(ended, 3);
}

TEST_F(VideoPlayerTest, PausedLoopedAndInactiveVideos) {
  scene.Create(ObjectKind::Obj, "obj_room", roots::kLevel);
  MakeVideo("vid_a", 1.0, "obj_room");
  int ended = 0;
  ASSERT_TRUE(videos.SetLooped("vid_a", true));
  videos.Play("vid_a", [&] { ++ended; });
  // 90 ticks are 1.5 s: one loop plus 0.5 s, with no end reported.
  Tick(90);
  EXPECT_NEAR(videos.Position("vid_a"), 0.5, 1e-6);
  videos.Pause("vid_a");
  EXPECT_FALSE(videos.IsPlaying("vid_a"));
  EXPECT_DOUBLE_EQ(scene.GetNum("vid_a", Num::playing), 0);
  Tick(30);
  EXPECT_NEAR(videos.Position("vid_a"), 0.5, 1e-6);
  videos.Resume("vid_a");
  scene.SetNum("obj_room", Num::active, 0);
  Tick(30);
  EXPECT_NEAR(videos.Position("vid_a"), 0.5, 1e-6);
  scene.SetNum("obj_room", Num::active, 1);
  Tick(600);
  EXPECT_EQ(ended, 0);
  videos.SetLooped("vid_a", false);
  videos.Rewind("vid_a");
  // The callback given to Play survives the loops, the pause and the rewind, and runs at the first
  // end reached without looping.
  Tick(60);
  EXPECT_EQ(ended, 1);
}

TEST_F(VideoPlayerTest, SetFrameSeeksAtThirtyFramesPerSecond) {
  MakeVideo("vid_a", 2.0);
  ASSERT_TRUE(videos.SetFrame("vid_a", 45));
  EXPECT_DOUBLE_EQ(videos.Position("vid_a"), 1.5);
  EXPECT_DOUBLE_EQ(scene.GetNum("vid_a", Num::frame), 45);
  int ended = 0;
  videos.Play("vid_a", [&] { ++ended; });
  // Play starts from the sought 1.5 s, so the remaining 0.5 s takes 30 ticks.
  Tick(30);
  EXPECT_EQ(ended, 1);
  videos.SetFrame("vid_a", 500);
  // Frame 500 would be at 16.7 s and is held at the video's length.
  EXPECT_DOUBLE_EQ(videos.Position("vid_a"), 2.0);
  EXPECT_FALSE(videos.SetFrame("vid_none", 1));
}

TEST_F(VideoPlayerTest, DeletedVideoAndEndedWorldNeverReport) {
  MakeVideo("vid_a", 0.1);
  MakeVideo("vid_b", 0.1);
  int ended = 0;
  videos.Play("vid_a", [&] { ++ended; });
  videos.Play("vid_b", [&] { ++ended; });
  videos.Play("vid_none", [&] { ++ended; });
  scene.Delete("vid_a");
  lifetime.BeginNextWorld();
  Tick(20);
  EXPECT_EQ(ended, 0);
  EXPECT_FALSE(videos.IsPlaying("vid_b"));
}

}  // namespace
}  // namespace platform
