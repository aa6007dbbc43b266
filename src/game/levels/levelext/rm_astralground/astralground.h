#pragma once
// The astral ground, after the armory's tower: the pedestal with its two
// hourglasses, its latch and its locker, the magic thrones with their two
// spirits and the ghosts, Robert's sphere behind the defence destroyer, and
// the spirit that turns angry until the ritual weapon opens the portal. Its
// rows are in astralground_rows.cpp; the ambience by progress and the
// flute's and destroyer's early firing are its hooks.
#include <string_view>

#include "game/levels/common/room_pattern/room_base.h"

namespace game::levelext {

class Astralground : public RoomBase {
 public:
  static constexpr std::string_view kPath =
      "assets/levels/levelext/rm_astralground/mod_astralground";
  static constexpr const char* kRoom = "rm_astralground";
  static constexpr const char* kPortal = "anm_astralground_static_portal";

  Astralground();

 protected:
  RoomSpec Describe() override;
};

}  // namespace game::levelext
