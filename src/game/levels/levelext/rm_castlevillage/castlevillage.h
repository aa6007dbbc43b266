#pragma once
// The castle village, the bonus chapter's start room: the intro in the dark,
// the headman and his five-part bracer, the seal and coat of arms on the
// door, the well, the notice board's way into the village-history scene,
// the attack, Robert and the slingshot, the fall, the escape from the fire
// and the water that opens the way to the pharmacy hall. Its rows are in
// castlevillage_rows.cpp; what they cannot say is in castlevillage_hooks.cpp.
#include <string_view>

#include "game/levels/common/room_pattern/room_base.h"

namespace game::levelext {

class CastleVillage : public RoomBase {
 public:
  static constexpr std::string_view kPath =
      "assets/levels/levelext/rm_castlevillage/mod_castlevillage";
  static constexpr const char* kRoom = "rm_castlevillage";
  static constexpr const char* kVillageEnv = "audio/levelext/aud_castlevillage_env";
  static constexpr const char* kFireEnv = "audio/levelext/aud_rm_firedoor_env";

  CastleVillage();
  bool Init() override;

 protected:
  RoomSpec Describe() override;
};

}  // namespace game::levelext
