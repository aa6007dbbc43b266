#pragma once
// The forest and the crypt of chapter 2 on the game's own assets: both real
// rooms in the chapter's table, stand-ins for the rooms and the two
// mini-games next door, started in one of the two. The moves and reads the
// two rooms' tests share.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/interface/int_map_impl/map_look.h"
#include "game/levels/level2/level2_table.h"
#include "game/shared/hubs.h"
#include "game/shared/interface/widget_ids.h"
#include "support/room_chapter_rig.h"

namespace testing_support {

struct ForestCryptStart {
  std::string room = "rm_forest2";
  bool expedition = false;
};

inline RoomChapterSetup ForestCryptSetup(const ForestCryptStart& start) {
  return {.start = {.first_room = start.room,
                    .room_names = {"rm_theresasroom", "rm_forest2", "rm_crypt2", "rm_treehouse",
                                   "mg_mgrestriction", "mg_mgmovement"},
                    .widgets = {{game::InterfaceWidget_Inventory, 14},
                                {game::InterfaceWidget_BlackBarText, 20},
                                {game::InterfaceWidget_DialogVideo, 26},
                                {game::InterfaceWidget_Map, 26}},
                    .expedition = start.expedition,
                    .spec = &game::level2::Level2Spec()},
          .neighbours = {"rm_theresasroom", "rm_treehouse", "mg_mgrestriction", "mg_mgmovement"}};
}

// The stand-in start, launched as chapter 2.
inline ChapterRigSetup Level2Setup(const ForestCryptStart& start) {
  ChapterRigSetup setup = RoomChapterRigSetup(ForestCryptSetup(start));
  return setup;
}

class ForestCryptRig : public RoomChapterRig {
 public:
  explicit ForestCryptRig(const ForestCryptStart& start = {})
      : RoomChapterRig(Level2Setup(start), start.room) {}

  // Events done as other rooms and the mini-games leave them, then a new run
  // on that save, back in the room.
  void Reached(const std::vector<std::string>& done) {
    Run([&] {
      for (const std::string& e : done) hubs().cmn.SetEventDone(e);
      hubs().common.SaveAll();
    });
    Quit();
  }
  // The room again after a trip to `room`, as its exit leads there and back.
  void Visit(const std::string& room, const std::string& back) {
    Run([&] { hubs().cmn.GotoRoom(room, {}); });
    Wait(1.5);
    Run([&] { hubs().cmn.GotoRoom(back, {}); });
    Wait(1.5);
  }
  // An item into the bar, its get step left undone: a replay then rebuilds
  // this room alone, whatever the walkthrough's order of the other rooms' rows.
  void Bring(const std::string& item) {
    Run([&] { hubs().interface.InventoryItemAdd(item, {.object = ""}); });
    Wait(1.0);
  }
  // Sounds and music started whose path holds the fragment.
  int Plays(std::string_view fragment) {
    int n = 0;
    for (const std::string& line : platform().sound().Journal())
      if (line.starts_with("play ") && line.find(fragment) != std::string::npos) ++n;
    return n;
  }
  // The map's lock on a room, by its short name; false without the map.
  bool MapLocked(std::string_view room) {
    const auto* look = world().FindAs<game::MapLook>(game::MapLook::kName);
    const game::MapRoomState* state = look ? look->Room(room) : nullptr;
    return state && state->lock;
  }
  bool Takes(const std::string& object) {
    const platform::Object* o = scene().Find(object);
    return o && o->Flag(platform::Num::input) && o->Flag(platform::Num::active);
  }
};

}  // namespace testing_support
