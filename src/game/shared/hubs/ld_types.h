#pragma once
// Value types of the toolkit hub `ld`: results with several parts, argument
// forms that the toolkit tells apart, and the keyframe track it builds.
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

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
  std::optional<double> blinkTime;
  std::optional<int> blinkCount;
  std::optional<double> startAlp;
  std::optional<double> midAlp;
  EndFn func_end;
};

// One animation that AnimPlay has played to its end.
struct PlayedAnim {
  std::string anim;
  std::string animfunc;
};

}  // namespace game
