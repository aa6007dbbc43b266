// The hall's hooks: the rats' video in the skeleton's zone, and the throne
// fragments, each of which shows its part in the one slot and counts one more.
#include "game/levels/level1/rm_abandonedhall/abandonedhall.h"
#include "game/shared/world.h"

namespace game::level1 {

AbandonedHall::AbandonedHall() : RoomBase(kRoom) {
  rats_ = {.event = "see_skeletonrats",
           .video = "vid_skeleton_rats",
           .sound = "audio/level1/aud_see_rats",
           .music = "audio/aud_danger_moment1_mus",
           .then = Later({steps::Say("bbt_skeleton_rats")})};
  AddHook("rats", [this] { PlaySceneVideo(world(), rats_); });
}

bool AbandonedHall::Init() {
  const bool ok = RoomBase::Init();
  RegisterFragmentParts();
  return ok;
}

void AbandonedHall::RegisterFragmentParts() {
  for (const char* part : {"thronefragment13", "thronefragment23", "thronefragment33"}) {
    const std::string picture = std::string("spr_") + part;
    Act().Subscribe(
        std::string("get_") + part,
        [this, picture] {
          world().platform().scene().SetNum(picture, platform::Num::alp, 1.0);
          Act().CountParts("thronefragment33");
        },
        std::nullopt);
  }
}

}  // namespace game::level1
