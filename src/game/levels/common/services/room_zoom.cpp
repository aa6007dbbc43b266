/*
 * Zooms a room object by working out the position that brings the target to a fixed point at the
 * given scale, then playing a position track and, unless told otherwise, a scale track between the
 * plain and the zoomed state. If either object is missing, it logs that and returns with no track
 * started and setup.func_end not called.
 */
#include "game/levels/common/services/room_zoom.h"

#include <fmt/format.h>

#include "game/shared/world.h"

namespace game {

using platform::Num;
using platform::TrackPlayer;
using platform::TrackTarget;

void RoomZoom::Zoom(const std::string& room_obj, const std::string& target_obj,
                    const RoomZoomSetup& setup) {
  platform::Platform& p = world_.platform();
  platform::SceneGraph& scene = p.scene();
  if (!scene.Exists(room_obj)) {
    world_.log().Write(fmt::format("RoomZoom: no room object '{}'", room_obj));
    return;
  }
  const bool zoom_in = setup.zoom_in;
  // Zooming out measures from the room's rest position, so this must come before PlacementIn. A
  // missing target therefore still leaves the room at 0, 0.
  if (!zoom_in) {
    scene.SetNum(room_obj, Num::pos_x, 0.0);
    scene.SetNum(room_obj, Num::pos_y, 0.0);
  }
  const auto target = scene.PlacementIn(target_obj, room_obj);
  if (!target) {
    world_.log().Write(fmt::format("RoomZoom: no target object '{}'", target_obj));
    return;
  }
  const double scale = setup.scale;
  const double off_x = -512.0 + setup.offset.x;
  const double off_y = -384.0 + setup.offset.y;
  const double now_x = scene.GetNum(room_obj, Num::pos_x);
  const double now_y = scene.GetNum(room_obj, Num::pos_y);
  // With the room at 0, target x 200, scale 2 and no offset this gives 0 - 400 + 512 = 112; the
  // scaled target then lies at 112 + 400 = 512. A positive offset moves that point left.
  const double zoomed_x = (zoom_in ? now_x : 0.0) - target->x * scale - off_x;
  const double zoomed_y = (zoom_in ? now_y : 0.0) - target->y * scale - off_y;
  // Both directions share the same two states and swap their order. The unzoomed scale is taken as
  // 1.0, not read from the object.
  const std::array<double, 3> start = zoom_in ? std::array<double, 3>{now_x, now_y, 1.0}
                                              : std::array<double, 3>{zoomed_x, zoomed_y, scale};
  const std::array<double, 3> end = zoom_in ? std::array<double, 3>{zoomed_x, zoomed_y, scale}
                                            : std::array<double, 3>{0.0, 0.0, 1.0};
  const double half = setup.seconds / 2.0;
  std::vector<TrackPlayer::Key> pos = {{0.0, 0, {start[0], start[1], 0.0}},
                                       {half, kInterpolation, {end[0], end[1], 0.0}}};
  // The end function rides on the position track alone, since that one is played in both cases;
  // adding it to the scale track would run it twice.
  p.tracks().Play(room_obj, TrackTarget::Pos(), std::move(pos), false, setup.func_end);
  if (setup.position_only) return;
  std::vector<TrackPlayer::Key> size = {{0.0, 0, {start[2], start[2], 0.0}},
                                        {half, kInterpolation, {end[2], end[2], 0.0}}};
  p.tracks().Play(room_obj, TrackTarget::ScalePair(), std::move(size), false);
}

}  // namespace game
