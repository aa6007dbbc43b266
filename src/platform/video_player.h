#pragma once
// Videos ("vid" objects with a duration): play, pause, seek and loop on the
// platform clock. The presenter shows the frame the object's frame parameter
// names (30 frames per second).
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

class VideoPlayer {
 public:
  static constexpr double kFramesPerSecond = 30.0;

  VideoPlayer(SceneGraph& scene, Invoker& invoker);
  VideoPlayer(const VideoPlayer&) = delete;
  VideoPlayer& operator=(const VideoPlayer&) = delete;

  // Plays from the current position (from the start once it has ended). The
  // end is reported once per play; a looped video never ends. A missing
  // video traces, answers false and still reports its end on the next tick,
  // so a cut-scene waiting for it goes on.
  bool Play(std::string_view object, std::function<void()> on_end = {});
  bool Pause(std::string_view object);
  bool Resume(std::string_view object);
  // Stops and goes back to the start; the end callback never runs.
  bool Stop(std::string_view object);
  bool Rewind(std::string_view object);
  bool SetFrame(std::string_view object, int frame);
  bool SetLooped(std::string_view object, bool looped);
  bool IsPlaying(std::string_view object) const;
  // Seconds from the start of the video.
  double Position(std::string_view object) const;
  // Plays under way (paused ones included) and pending ends of missing videos.
  std::size_t Count() const;
  // Plays that will end and move now: not looped, not paused, not in a
  // still subtree.
  std::size_t Finishing() const;

  void Tick(double dt);

 private:
  struct Video : RunMarks {
    Object* object = nullptr;
    double position = 0.0;
    bool playing = false;
    bool paused = false;
    OwnedCallback on_end;
  };
  struct Orphan {
    OwnedCallback on_end;
    std::uint64_t born = 0;
  };

  Object* Vid(std::string_view object, std::string_view op) const;
  Video& Entry(Object& o);
  const Video* Entry(const Object* o) const;
  void Seek(Video& v, double position);
  void Advance(Video& v, double dt);
  void EndOrphans();
  void Forget(const Object& o);

  SceneGraph& scene_;
  Invoker& invoker_;
  RunList<Video> videos_;
  std::vector<Orphan> orphans_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace platform
