#pragma once
// The castle kitchen on the game's own assets, started as the chapter's
// first room in a stand-in for chapter 1's start (room_chapter_rig.h), with
// the expedition's stand-in and stand-ins for the hall and the spirits room.
#include <string>
#include <string_view>

#include "game/levels/level1/rm_castlekitchen/castlekitchen.h"
#include "support/room_chapter_rig.h"

namespace testing_support {

inline RoomChapterSetup KitchenSetup() {
  return {.start = {.first_room = "rm_castlekitchen",
                    .room_names = {"rm_abandonedhall", "rm_castlekitchen", "rm_spiritsroom"},
                    .widgets = {{game::InterfaceWidget_Inventory, 14},
                                {game::InterfaceWidget_BlackBarText, 20},
                                {game::InterfaceWidget_DialogVideo, 26},
                                {game::InterfaceWidget_Tutorial, 28}},
                    .expedition = true},
          .neighbours = {"rm_abandonedhall", "rm_spiritsroom"}};
}

class KitchenRig : public RoomChapterRig {
 public:
  static constexpr double kStep = 4.0;

  KitchenRig() : RoomChapterRig(KitchenSetup()) {}

  game::level1::CastleKitchen& kitchen() {
    return *world().FindAs<game::level1::CastleKitchen>("rm_castlekitchen");
  }
  game::ProgressEntry& Entry(const std::string& event) { return progress().events[event]; }
  // Sound journal lines that hold both fragments.
  int SoundLines(std::string_view a, std::string_view b) {
    int n = 0;
    for (const std::string& line : platform().sound().Journal())
      if (line.find(a) != std::string::npos && line.find(b) != std::string::npos) ++n;
    return n;
  }
};

}  // namespace testing_support
