/*
 * Keeps a timer per room that plays a randomly chosen video and re-arms itself each time it fires.
 * Start checks the count and calls Cycle, which draws a video and a delay; when the delay is over,
 * the callback calls Cycle again and then PlayVideo. Pause stores the time left and stops the
 * timer, and Continue gives that time back with a callback that doesn't rewind. Stop needs the
 * room's name from its caller, while the others ask which room is on screen.
 */
#include "game/levels/common/services/video_noise.h"

#include <fmt/format.h>

#include "game/levels/common/services/delayed_calls.h"
#include "game/levels/common/services/room_on_screen.h"
#include "game/shared/world.h"

namespace game {

std::string VideoNoise::ScreenRoom(const char* op) const {
  const std::string room = OnScreenRoom(world_);
  if (room.empty()) world_.log().Write(fmt::format("{}: no room on screen", op));
  return room.empty() ? room : BareRoomName(room);
}

void VideoNoise::Start(int count) {
  if (count < 1) {
    world_.log().Write(fmt::format("VideoNoise: {} videos; no noise loop starts", count));
    return;
  }
  const std::string bare = ScreenRoom("VideoNoise");
  if (bare.empty()) return;
  count_ = count;
  Cycle(bare);
}

// With count_ 3, a draw of k = 2 and delay = 6 arms the timer for 6 seconds; when it fires, the
// next pair is drawn first and then video 2 plays.
void VideoNoise::Cycle(const std::string& bare_room) {
  platform::Platform& p = world_.platform();
  const std::string timer = TimerOf(bare_room);
  if (!p.scene().Exists(timer) &&
      !p.scene().Create(platform::ObjectKind::Timer, timer, DelayedCalls::kTimerRoot))
    return;
  const int k = static_cast<int>(p.random().Int(1, count_));
  const int delay = static_cast<int>(p.random().Int(kShortestDelay, kLongestDelay));
  chosen_last_ = k;
  // A new delay outdates any time kept by Pause; left in the map, it would make Continue start the
  // timer with the old remainder.
  paused_.erase(timer);
  p.timers().Start(timer, delay, [this, bare_room, k] {
    Cycle(bare_room);
    PlayVideo(bare_room, k, true);
  });
}

void VideoNoise::PlayVideo(const std::string& bare_room, int k, bool rewind) {
  platform::VideoPlayer& videos = world_.platform().videos();
  const std::string video = VideoOf(bare_room, k);
  if (rewind) videos.SetFrame(video, 0);
  videos.Play(video);
  playing_[bare_room] = k;
}

void VideoNoise::Stop(const std::string& room) {
  platform::Platform& p = world_.platform();
  const std::string bare = BareRoomName(room);
  const std::string timer = TimerOf(bare);
  // No timer object means no loop was armed for this room, so there is nothing to halt.
  if (!p.scene().Exists(timer)) return;
  if (const auto it = playing_.find(bare); it != playing_.end()) {
    // Stopping rewinds the video to its first frame.
    p.videos().Stop(VideoOf(bare, it->second));
    playing_.erase(it);
  }
  p.timers().Stop(timer);
  paused_.erase(timer);
}

void VideoNoise::Pause() {
  platform::Platform& p = world_.platform();
  const std::string room = OnScreenRoom(world_);
  if (room.empty()) return;
  const std::string timer = TimerOf(BareRoomName(room));
  if (!p.scene().Exists(timer) || !p.timers().IsPlaying(timer)) return;
  paused_[timer] = p.timers().Remaining(timer);
  p.timers().Stop(timer);
}

void VideoNoise::Continue() {
  platform::Platform& p = world_.platform();
  const std::string room = OnScreenRoom(world_);
  if (room.empty()) return;
  const std::string bare = BareRoomName(room);
  const std::string timer = TimerOf(bare);
  if (!p.scene().Exists(timer)) return;
  // The video chosen last by now, played on from where it stands.
  auto resume = [this, bare, k = chosen_last_] {
    // k was copied when the lambda was made, because Cycle overwrites chosen_last_ before
    // PlayVideo runs.
    Cycle(bare);
    PlayVideo(bare, k, false);
  };
  if (const auto it = paused_.find(timer); it != paused_.end()) {
    const double remaining = it->second;
    paused_.erase(it);
    p.timers().Start(timer, remaining, std::move(resume));
  } else if (p.timers().IsPlaying(timer)) {
    // The timer is running with no stored remainder, so only its callback changes and no new delay
    // is given.
    p.timers().SetCallback(timer, std::move(resume));
  }
}

}  // namespace game
