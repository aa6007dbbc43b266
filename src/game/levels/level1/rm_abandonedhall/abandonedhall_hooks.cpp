// The hall's hook: the rats' video in the skeleton's zone.
#include "game/levels/level1/rm_abandonedhall/abandonedhall.h"

namespace game::level1 {

AbandonedHall::AbandonedHall() : RoomBase(kRoom) {
  rats_ = {.event = "see_skeletonrats",
           .video = "vid_skeleton_rats",
           .sound = "audio/level1/aud_see_rats",
           .music = "audio/aud_danger_moment1_mus",
           .then = Later({steps::Say("bbt_skeleton_rats")})};
  AddHook("rats", [this] { PlaySceneVideo(world(), rats_); });
}

}  // namespace game::level1
