#pragma once
// Baked animations: plays the named frame ranges ("functions") of animation
// objects at 60 frames per second, through their frame and playing flags.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/invoker.h"
#include "platform/run_list.h"
#include "platform/scene_graph.h"

namespace platform {

class AnimPlayer {
 public:
  static constexpr double kFramesPerSecond = 60.0;

  AnimPlayer(SceneGraph& scene, Invoker& invoker);
  AnimPlayer(const AnimPlayer&) = delete;
  AnimPlayer& operator=(const AnimPlayer&) = delete;

  // Plays a function {"from", "to", "loop"} of the object; without functions
  // "DoAnim" plays every frame. Replaces a running play (its end callback
  // never runs). Unknown object or function: a trace line and false.
  bool Play(std::string_view object, std::string_view function, std::function<void()> on_end = {});
  // Plays from the current frame back to frame 0.
  bool Reverse(std::string_view object, std::function<void()> on_end = {});
  // Holds the current frame; no end callback.
  bool Stop(std::string_view object);
  // Stops and shows the frame; one at or past the end shows the last frame.
  bool SetFrame(std::string_view object, int frame);
  // Moves a running play to that frame, held inside its range; it goes on
  // from there. False when the object plays nothing.
  bool Seek(std::string_view object, int frame);
  bool IsPlaying(std::string_view object) const;
  std::size_t Count() const;
  // Runs that will end and move now: not looped, not in a still subtree.
  std::size_t Finishing() const;

  void Tick(double dt);

 private:
  struct Run : RunMarks {
    Object* object = nullptr;
    int from = 0;
    int to = 0;
    bool loop = false;
    OwnedCallback on_end;
    double elapsed = 0.0;
  };
  struct Range {
    int from = 0;
    int to = 0;
    bool loop = false;
  };

  bool FindRange(const Object& o, std::string_view function, Range& out) const;
  void Start(Object& o, Range range, std::function<void()> on_end);
  void Advance(Run& r, double dt);
  void Kill(const Object* o);

  SceneGraph& scene_;
  Invoker& invoker_;
  RunList<Run> runs_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace platform
