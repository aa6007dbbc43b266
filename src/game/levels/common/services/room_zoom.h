#pragma once
// The zoom of a room object onto one of its objects and back.
#include <string>

#include "game/shared/hubs/room_zoom_setup.h"

namespace game {

class World;

class RoomZoom {
 public:
  static constexpr int kInterpolation = 2;

  explicit RoomZoom(World& world) : world_(world) {}

  void Zoom(const std::string& room_obj, const std::string& target_obj, const RoomZoomSetup& setup);

 private:
  World& world_;
};

}  // namespace game
