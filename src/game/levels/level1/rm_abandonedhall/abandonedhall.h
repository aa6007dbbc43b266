#pragma once
// The abandoned hall, chapter 1's second room: four zoom zones, the keys in
// the fresco door before the lock game, the magical sight and the ivy, the
// ritual that raises the skeleton and Martha, who leads into the spirits'
// victim scene. Its rows are in abandonedhall_rows.cpp; the rats' video is
// its hook.
#include <string_view>

#include "game/levels/common/room_pattern/room_base.h"
#include "game/levels/common/room_pattern/scene_video.h"

namespace game::level1 {

class AbandonedHall : public RoomBase {
 public:
  static constexpr std::string_view kPath =
      "assets/levels/level1/rm_abandonedhall/mod_abandonedhall";
  static constexpr const char* kRoom = "rm_abandonedhall";

  AbandonedHall();

 protected:
  RoomSpec Describe() override;

 private:
  SceneVideoSpec rats_;
};

}  // namespace game::level1
