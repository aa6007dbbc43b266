#pragma once
// The zoom of a room object onto one of its objects and back.
#include <functional>
#include <optional>
#include <string>

namespace game {

class World;

class RoomZoom {
 public:
  using EndFn = std::function<void()>;
  static constexpr double kScale = 1.1;
  static constexpr double kSeconds = 1.0;
  static constexpr int kInterpolation = 2;

  explicit RoomZoom(World& world) : world_(world) {}

  void Zoom(const std::string& room_obj, const std::string& target_obj, std::optional<bool> inout,
            EndFn func_end, std::optional<double> sc, std::optional<double> x_offset,
            std::optional<double> y_offset, std::optional<double> animtime,
            std::optional<bool> not_scale);

 private:
  World& world_;
};

}  // namespace game
