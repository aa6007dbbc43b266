#pragma once
// The spirits room on the game's own assets, started as the chapter's first
// room in a stand-in for chapter 1's start (room_chapter_rig.h), with the
// real stash mini-game and stand-ins for the kitchen and the corridor.
#include "game/levels/level1/rm_spiritsroom/spiritsroom.h"
#include "support/room_chapter_rig.h"

namespace testing_support {

inline RoomChapterSetup SpiritsSetup() {
  return {.start = {.first_room = "rm_spiritsroom",
                    .room_names = {"rm_castlekitchen", "rm_spiritsroom", "rm_basementcorridor",
                                   "mg_mgstash"},
                    .widgets = {{game::InterfaceWidget_Inventory, 14},
                                {game::InterfaceWidget_BlackBarText, 20},
                                {game::InterfaceWidget_Tutorial, 28}}},
          .neighbours = {"rm_castlekitchen", "rm_basementcorridor"}};
}

class SpiritsRig : public RoomChapterRig {
 public:
  SpiritsRig() : RoomChapterRig(SpiritsSetup()) {}

  game::level1::SpiritsRoom* room() {
    return world().FindAs<game::level1::SpiritsRoom>(game::level1::SpiritsRoom::kRoom);
  }
};

}  // namespace testing_support
