#pragma once
// The video cut-scene: the video dialog over the room, its sound tracks and
// one end step that the video's end and the skip button both reach. The end
// step runs once per showing: a skip stops the video (a stop fires no end)
// and a late end after a skip finds the showing already ended.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/levels/common/room_pattern/step_fn.h"

namespace game {

class World;

struct SoundTrack {
  std::string type;  // "sfx" or "voc"
  std::string path;
};

struct CutSceneSpec {
  std::string event;
  std::string video;
  std::vector<SoundTrack> tracks{};
  // Music and ambience stop when the tracks start.
  bool stop_music = true;
  // Video and sounds start one tick after the dialog shows.
  bool wait_a_tick = false;
  bool fire = false;
  // The end step sets no event and starts no music: `then` goes on to a
  // last stage that does.
  bool own_end = false;
  // Right after the event is set (texts, the room's colour).
  StepFn after_done{};
  // After a skip has stopped the tracks.
  StepFn skipped{};
  std::vector<std::string> ambience{};
  // The music after it; none: back to the rotation of background tracks.
  std::optional<std::string> music{};
  StepFn then{};
};

// The rows must live as long as the room: the end step reads it.
class CutSceneRunner {
 public:
  static constexpr double kSkipFade = 0.2;
  void Play(World& world, const CutSceneSpec& spec);

 private:
  void Start(World& world, const CutSceneSpec& spec, std::shared_ptr<bool> ended);
  void End(World& world, const CutSceneSpec& spec, bool skipped) const;
};

}  // namespace game
