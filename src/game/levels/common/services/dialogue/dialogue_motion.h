#pragma once
// The timed moves of a character dialogue: fades, the choice panel's slides
// and its wait, the speaker's scale. A step whose object is missing still
// ends on time, so the dialogue goes on without that picture.
#include <functional>
#include <string>

#include "platform/scene_object.h"

namespace game {

class DelayedCalls;
class World;

class DialogueMotion {
 public:
  using EndFn = std::function<void()>;
  static constexpr double kFadeSeconds = 0.3;
  static constexpr double kSlideSeconds = 0.5;

  DialogueMotion(World& world, DelayedCalls& delays) : world_(world), delays_(delays) {}

  void Fade(const std::string& object, double from, double to, EndFn end = {});
  void Slide(const std::string& object, double from_x, double to_x, EndFn end);
  // Keeps the object at x for the time, then ends.
  void Hold(const std::string& object, double x, double seconds, EndFn end);
  void Scale(const std::string& object, double from, double to);
  // On a later tick, never inside this call.
  void Later(double seconds, EndFn end);

 private:
  void Track(const std::string& object, platform::Num num, double from, double to, double seconds,
             int kind, EndFn end);

  World& world_;
  DelayedCalls& delays_;
};

}  // namespace game
