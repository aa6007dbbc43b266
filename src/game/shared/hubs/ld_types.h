#pragma once
// Value types of the toolkit hub `ld`: results with several parts, argument
// forms that the toolkit tells apart, and the keyframe track it builds.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/geometry.h"
#include "platform/tracks.h"
#include "platform/value.h"

namespace game {

// An end callback; empty means none.
using EndFn = std::function<void()>;

// One cell of a walk over a grid (Iterate2d); the value is null for a
// missing cell of a short row.
struct GridCell {
  int index = 0;
  int row = 0;
  int column = 0;
  platform::Value value;
};
// Gives the next cell per call, nothing after the last one.
using GridStep = std::function<std::optional<GridCell>()>;

// Equals: on a failure `equal` is false and both counts are absent.
struct TableEqualsResult {
  bool equal = false;
  std::optional<int> matching;
  std::optional<int> leaves;
};

// The operation of Table.Action: one of the operator texts, or a function
// of the two operands whose result is stored.
using TableBinaryFn =
    std::function<platform::Value(const platform::Value&, const platform::Value&)>;
using TableOperation = std::variant<std::string, TableBinaryFn>;

struct AngGipResult {
  double ang = 0.0;
  double len = 0.0;
};

struct CirclePoint {
  double x = 0.0;
  double y = 0.0;
  double ang = 0.0;
};

using TrackKeys = std::vector<platform::TrackPlayer::Key>;

// Timing of Anim.Set. A Value holds the forms without a callback: null or
// false (at once), a number (seconds), a record {time} or a list {time};
// anything else is a wrong kind. TimedEnd is a record {time, func_end} or a
// list {time, end callback}; an EndFn alone runs after 1 s.
struct TimedEnd {
  std::optional<double> time;
  EndFn func_end;
};
using AnimTiming = std::variant<platform::Value, TimedEnd, EndFn>;

// Blink settings; absent ones take their defaults.
struct BlinkSettings {
  std::optional<double> blinkTime{};
  std::optional<int> blinkCount{};
  std::optional<double> startAlp{};
  std::optional<double> midAlp{};
  EndFn func_end{};
};

// One animation that AnimPlay has played to its end.
struct PlayedAnim {
  std::string anim;
  std::string animfunc;
};

// Result of Anim.Color: the fade's time and the grey level it goes to.
struct ColorResult {
  double time = 0.0;
  double level = 0.0;
};

// Anim.ColorRGB: targets default 1, t_scale seconds per unit of change
// (0.33), pause (0), interpolation kind (2).
struct ColorRgbParams {
  std::optional<double> color_r, color_g, color_b;
  std::optional<double> t_scale;
  std::optional<double> pause;
  std::optional<int> interpolation;
  EndFn func_end;
};

// Anim.Fly: the target is required; without t the time follows the distance
// ((distance / speed) ^ speed_pow). Per-axis kinds apply only when both are
// given (or drawn with interpolation_rnd).
struct FlyParams {
  double pos_x = 0.0;
  double pos_y = 0.0;
  std::optional<double> t;
  std::optional<double> speed;
  std::optional<double> speed_pow;
  std::optional<int> interpolation;
  std::optional<double> pause;
  std::optional<int> interpolation_x, interpolation_y;
  bool interpolation_rnd = false;
  EndFn func_end;
};

// Anim.ObjsLightWave: a light wave that spreads from a point at a speed in
// pixels a second; each member starts Light when the wave reaches it.
struct LightWaveParams {
  bool up = false;
  platform::Vec2 from{512.0, 384.0};
  double speed = 1000.0;
  EndFn func_end{};
  // Light's own: maximum alpha (1) and full-range time (0.3 s).
  std::optional<double> max_alpha{};
  std::optional<double> full_time{};
};

// The Collision namespace's shapes, in field coordinates.
struct Segment {
  platform::Vec2 from{};
  platform::Vec2 to{};
};
struct Circle {
  platform::Vec2 centre{};
  double radius = 0.0;
};

// pool:obj_new: what a preset's objects are made as.
struct PoolPresetOptions {
  std::optional<std::string> owner{};  // the object handed-out objects attach to
  platform::Value set{};               // parameters applied once at creation
};

// pool:unique_get: objects held together under one name.
struct PoolUniqueOptions {
  std::optional<std::string> unique{};  // "default" when absent
  bool hold = false;                    // kept under the name for the next call
  std::optional<int> count{};           // a list of this many, else one name
};

// A pool of reusable scene objects (Pool.New). Objects of one preset are
// created on demand, handed out by name and put back, at once or after a
// delay in seconds.
class PoolHandle {
 public:
  virtual ~PoolHandle() = default;
  virtual void obj_new(const std::string& preset, const std::string& kind,
                       const PoolPresetOptions& made) = 0;
  virtual void obj_prepare(const std::string& preset, int count) = 0;
  // Nothing from a destroyed pool or an unknown preset.
  virtual std::optional<std::string> obj_get(const std::string& preset,
                                             std::optional<double> return_time) = 0;
  virtual std::vector<std::string> objs_get(const std::string& preset, int count,
                                            std::optional<double> return_time) = 0;
  // -> a name, or a list of names when a count is given; null when nothing
  // was handed out.
  virtual platform::Value unique_get(const std::string& preset, const PoolUniqueOptions& which) = 0;
  // (a name or a list of names, hold)
  virtual void unique_put(const platform::Value& objs, bool hold) = 0;
  virtual void obj_return(const std::string& obj, const std::string& preset) = 0;
  virtual void objs_return(const std::vector<std::string>& objs, const std::string& preset) = 0;
  virtual void obj_put(const std::string& obj, std::optional<double> return_time) = 0;
  virtual void objs_put(const std::vector<std::string>& objs,
                        std::optional<double> return_time) = 0;
  // (delete also the objects in use; default true)
  virtual void destroy(std::optional<bool> delete_all) = 0;
  virtual void show_state() = 0;
  virtual const std::string& pool_name() const = 0;
  virtual const std::string& pool_root() const = 0;
  // Every object the pool created, in creation order.
  virtual const std::vector<std::string>& objs_created() const = 0;
};
using PoolPtr = std::shared_ptr<PoolHandle>;

}  // namespace game
