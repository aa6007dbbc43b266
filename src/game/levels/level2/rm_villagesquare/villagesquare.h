#pragma once
// The village square, chapter 2's start room: the guard's zoom at the first
// entry, the net, the well and the headman's window, the submissive mark and
// the greetings, the stone that leads into the inscription scene, and the
// pharmacy key on the door. Its rows are in villagesquare_rows.cpp; what
// they cannot say is in villagesquare_hooks.cpp.
#include <string_view>

#include "game/levels/common/room_pattern/room_base.h"

namespace game::level2 {

class VillageSquare : public RoomBase {
 public:
  static constexpr std::string_view kPath =
      "assets/levels/level2/rm_villagesquare/mod_villagesquare";
  static constexpr const char* kRoom = "rm_villagesquare";

  VillageSquare();
  bool Init() override;

 protected:
  RoomSpec Describe() override;
};

}  // namespace game::level2
