#pragma once
// The room video-noise loop: a room plays one of its short noise videos at
// random moments, 5 to 7 whole seconds apart. The framework pauses it while
// a zoom zone is open, resumes it when the zone closes and stops it when the
// player leaves the room.
#include <map>
#include <string>

namespace game {

class World;

class VideoNoise {
 public:
  static constexpr int kShortestDelay = 5;
  static constexpr int kLongestDelay = 7;

  explicit VideoNoise(World& world) : world_(world) {}

  // Starts the loop of the room on screen over its videos 1..count.
  void Start(int count);
  // Stops the loop of the room left, and the video it is playing.
  void Stop(const std::string& room);
  void Pause();
  void Continue();

  static std::string TimerOf(const std::string& bare_room) { return "tmr_noise_" + bare_room; }
  static std::string VideoOf(const std::string& bare_room, int k) {
    return "vid_" + bare_room + "_videonoise_" + std::to_string(k);
  }

 private:
  // Chooses the next video and delay, and arms the room's timer for them.
  void Cycle(const std::string& bare_room);
  void PlayVideo(const std::string& bare_room, int k, bool rewind);
  // The room on screen without "rm_"; "" (with a trace naming `op`) when none.
  std::string ScreenRoom(const char* op) const;

  World& world_;
  int count_ = 0;
  // The index chosen last names the next cycle's video once a cycle has
  // run; the playing one is kept apart so that a stop halts the right one.
  int chosen_last_ = 0;
  std::map<std::string, int, std::less<>> playing_;
  // Seconds a paused timer still had, by timer.
  std::map<std::string, double, std::less<>> paused_;
};

}  // namespace game
