#pragma once
// The abandoned hall on the game's own assets, started as the chapter's
// first room in a stand-in for chapter 1's start (room_chapter_rig.h), with
// stand-ins for the lock game, the spirits' victim scene and the kitchen.
#include "game/levels/level1/rm_abandonedhall/abandonedhall.h"
#include "support/room_chapter_rig.h"

namespace testing_support {

inline RoomChapterSetup HallSetup() {
  return {.start = {.first_room = "rm_abandonedhall",
                    .room_names = {"rm_mediumsstudy", "rm_abandonedhall", "rm_castlekitchen",
                                   "mg_mglock", "ho_hospiritsvictim"},
                    .widgets = {{game::InterfaceWidget_Inventory, 14},
                                {game::InterfaceWidget_BlackBarText, 20},
                                {game::InterfaceWidget_DialogVideo, 26},
                                {game::InterfaceWidget_DialogCharacter, 27},
                                {game::InterfaceWidget_Tutorial, 28}}},
          .neighbours = {"ho_hospiritsvictim", "mg_mglock", "rm_castlekitchen"}};
}

class HallRig : public RoomChapterRig {
 public:
  static constexpr double kEntrance = 3.0;

  HallRig() : RoomChapterRig(HallSetup()) {}
};

}  // namespace testing_support
