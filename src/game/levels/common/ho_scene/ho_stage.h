#pragma once
// The few looks a hidden-object scene gives its objects: shown, hidden,
// held at a frame, faded or slid. A missing object is left alone, and a
// fade or slide that cannot start still runs its end, so steps go on.
#include <functional>
#include <string>

namespace platform {
class Platform;
}

namespace game {

class HoStage {
 public:
  using EndFn = std::function<void()>;
  // The frame at which an animation lies at its end, and its held middle pose.
  static constexpr int kLastFrame = 999;
  static constexpr int kHeldFrame = 300;

  explicit HoStage(platform::Platform& platform) : platform_(platform) {}

  void Alpha(const std::string& object, double alpha) const;
  void Input(const std::string& object, bool on) const;
  // Alpha 1, visible and active, with or without input.
  void Show(const std::string& object, bool input) const;
  // Alpha 0 and no input.
  void Hide(const std::string& object) const;
  // Shown at a fixed frame without playing.
  void ShowAt(const std::string& anim, int frame) const;
  // Held at the frame counted from the start of its named function.
  void Pose(const std::string& anim, const std::string& function, int frame) const;
  void Fade(const std::string& object, double from, double to, double seconds,
            EndFn end = {}) const;
  void SlideX(const std::string& object, double to, double seconds, EndFn end = {}) const;
  void StopTracks(const std::string& object) const;
  void Place(const std::string& object, double x, double y) const;
  // Shows only the rectangle (x, y, width, height) of the object's own space.
  struct Rect {
    double x, y, w, h;
  };
  void Crop(const std::string& object, const Rect& rect) const;
  // A wait on a timer under the object: it stands still while the object's
  // scene is not shown and dies with the object. One wait per object.
  void Delay(const std::string& object, double seconds, EndFn end) const;

 private:
  platform::Platform& platform_;
};

}  // namespace game
