#pragma once
// Keyframe tracks: one numeric parameter of an object, or its position, scale
// or colour group, driven along timed keys on the platform clock.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/invoker.h"
#include "platform/run_list.h"
#include "platform/scene_graph.h"

namespace platform {

// What a track drives: one parameter, or a group animated as one.
struct TrackTarget {
  enum class Channel { Single, Position, Scale, Color };
  Channel channel = Channel::Single;
  Num num = Num::alp;  // only for Single

  static TrackTarget Of(Num n) { return {Channel::Single, n}; }
  static TrackTarget Pos() { return {Channel::Position, Num::pos_x}; }
  static TrackTarget ScalePair() { return {Channel::Scale, Num::scale_x}; }
  static TrackTarget Colour() { return {Channel::Color, Num::color_r}; }
  // "pos", "scale", "color" or the name of a numeric parameter.
  static std::optional<TrackTarget> Parse(std::string_view text);

  // The number of values a key carries (1 to 3) and the parameter of each.
  std::size_t Arity() const;
  Num Param(std::size_t i) const;
  bool Overlaps(const TrackTarget& other) const;
};

class TrackPlayer {
 public:
  // The kind shapes the segment that leads to this key (see easing.h).
  struct Key {
    double time = 0.0;
    int kind = 0;
    std::array<double, 3> v{};
  };

  TrackPlayer(SceneGraph& scene, Invoker& invoker);
  TrackPlayer(const TrackPlayer&) = delete;
  TrackPlayer& operator=(const TrackPlayer&) = delete;

  // Starts a track, replacing any track of the object on an overlapping
  // parameter (whose end callback then never runs). A looped track never
  // ends. False (and a trace line) for a missing object or no keys.
  bool Play(std::string_view object, TrackTarget target, std::vector<Key> keys, bool loop,
            std::function<void()> on_end = {});
  // The same with keys as a list [[time, kind, value...], ...], as many
  // values as the target takes.
  bool Play(std::string_view object, std::string_view target, const Value& keys, bool loop,
            std::function<void()> on_end = {});
  // Stops tracks on parameters overlapping the target; no end callback.
  bool Stop(std::string_view object, TrackTarget target);
  void StopAll(std::string_view object);
  bool IsPlaying(std::string_view object, TrackTarget target) const;
  std::size_t Count() const { return live_; }

  void Tick(double dt);

 private:
  struct Track : RunMarks {
    Object* object = nullptr;
    TrackTarget target;
    std::vector<Key> keys;
    bool loop = false;
    OwnedCallback on_end;
    double elapsed = 0.0;
  };

  static std::array<double, 3> ValueAt(const std::vector<Key>& keys, double t);
  void Apply(Track& track, const std::array<double, 3>& v);
  void Advance(Track& t, double dt);
  void Kill(Track& track);
  void StopWhere(const Object* object, const std::function<bool(const Track&)>& match);
  void OnDelete(const Object& object);

  SceneGraph& scene_;
  Invoker& invoker_;
  RunList<Track> tracks_;
  std::unordered_map<const Object*, int> per_object_;
  std::size_t live_ = 0;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace platform
