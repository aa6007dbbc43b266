#pragma once
// The pharmacy hall, the bonus chapter's second room: the pharmacist who
// hands over his tweezers, the cauldron brewed in six steps with the
// marauder's note beside it, the human model whose niche two amulets open,
// and Theresa's door, whose chalk leads into the chalk figure and then opens
// on the private room. Its rows are in pharmacyhall_rows.cpp; what they
// cannot say is in pharmacyhall_hooks.cpp.
#include <string_view>

#include "game/levels/common/room_pattern/room_base.h"

namespace game::levelext {

class PharmacyHall : public RoomBase {
 public:
  static constexpr std::string_view kPath =
      "assets/levels/levelext/rm_pharmacyhall/mod_pharmacyhall";
  static constexpr const char* kRoom = "rm_pharmacyhall";
  static constexpr const char* kNote = "spr_coctorium_maraudersnote";
  static constexpr const char* kTalk = "obj_pharmacyhall_dlg_pharmacist_talk";
  // The door scene, which Open and the operation of its name start.
  static constexpr const char* kDoorScene = "see_opendoorprivateroom";

  PharmacyHall();
  bool Init() override;

 protected:
  RoomSpec Describe() override;
};

}  // namespace game::levelext
