#pragma once
// The armory, between the stash of ancestors and the astral ground: the
// ladder, the storage with its niche and glass, and the kin chronicle whose
// valve leads into the ancestral rings. The room quakes once the chronicle's
// wheel and crystal are both taken; the ruler's spirit and the ritual weapon
// together play the tower passage into the astral ground. Its rows are in
// armory_rows.cpp.
#include <string_view>

#include "game/levels/common/room_pattern/room_base.h"

namespace game::levelext {

class Armory : public RoomBase {
 public:
  static constexpr std::string_view kPath = "assets/levels/levelext/rm_armory/mod_armory";
  static constexpr const char* kRoom = "rm_armory";

  Armory();

 protected:
  RoomSpec Describe() override;
};

}  // namespace game::levelext
