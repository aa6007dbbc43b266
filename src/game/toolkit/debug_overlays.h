#pragma once
// Developer aids of the toolkit: short-lived lines, dots and labels drawn
// over the current place for the super-cheater of cheat builds, and a
// stopwatch of processor time written to the trace.
#include <functional>
#include <optional>
#include <string>

#include "game/shared/hubs/ld_debug_options.h"
#include "platform/value.h"

namespace game {
class World;
}

namespace game::toolkit {

class DebugOverlays {
 public:
  using PlaceFn = std::function<std::optional<std::string>()>;

  DebugOverlays(World& world, PlaceFn place) : world_(world), place_(std::move(place)) {}

  void Line(const std::string& name, double x1, double y1, double x2, double y2,
            const DebugDrawOptions& how);
  void Dot(const std::string& name, double x, double y, const DebugDrawOptions& how);
  void Text(const std::string& name, double x, double y, const platform::Value& value,
            const DebugDrawOptions& how);
  // A label that follows the target on every tick while it exists, then
  // fades out like the others.
  void TextTarget(const platform::Value& value, const std::string& target,
                  const DebugDrawOptions& how);

 private:
  // The overlay object under the current place, made when missing; absent
  // outside the super-cheater mode or without a place.
  std::optional<std::string> Overlay(const std::string& kind, const std::string& name);
  void Show(const std::string& obj, const DebugDrawOptions& how);

  World& world_;
  PlaceFn place_;
};

class Stopwatch {
 public:
  explicit Stopwatch(World& world) : world_(world) {}
  void Start(std::optional<std::string> name);
  void Show();
  void Stop();
  void Restart();

 private:
  static double ProcessorSeconds();

  World& world_;
  bool started_ = false;
  std::optional<std::string> name_;
  double start_ = 0.0;
};

}  // namespace game::toolkit
