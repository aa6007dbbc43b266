#pragma once
// The basement corridor in chapter 1's own start on the game's assets: a
// saved record whose current room is the corridor, the chapter's modules
// and stand-ins for the rooms not registered yet. Items that other rooms
// give are put in the bar; everything else is played by injected input.
#include <functional>
#include <string>

#include "game/levels/level1/rm_basementcorridor/basementcorridor.h"
#include "support/level1_rig.h"
#include "support/room_chapter_rig.h"

namespace testing_support {

class CorridorRig : public RoomChapterRig {
 public:
  static constexpr const char* kRoom = "rm_basementcorridor";

  CorridorRig() : RoomChapterRig(Level1RigSetup(), kRoom) {}

  // A saved game standing in the corridor with these events done; `edit`
  // may change the record further before it is stored.
  void Begin(std::initializer_list<const char*> done = {},
             const std::function<void(game::ProfileRecord&)>& edit = {}) {
    BeginSavedIn(kRoom, done, [&](game::ProfileRecord& record) {
      for (const char* e : {"beg_level1", "opn_spiritsroom"})
        record.progress["std"].events[e].done = 1;
      if (edit) edit(record);
    });
  }
  void Launch() {
    Start();
    Wait(3.0);
  }
  // The next run of the game on the same save.
  void Quit() {
    Run([&] { hubs().common.SaveAll(); });
    platform().Close();
    Restart();
    Launch();
  }
  void Give(std::initializer_list<const char*> items) {
    Run([&] {
      for (const char* item : items) {
        hubs().interface.InventoryItemAdd(item, std::nullopt, std::nullopt, {});
        MarkTaken(item);
      }
    });
    Wait(1.5);
  }
  game::ProgressEntry& Entry(const std::string& event) { return progress().events[event]; }
  // A missing object reads -1.
  double Alpha(const std::string& object) {
    return scene().GetNum(object, platform::Num::alp, -1.0);
  }
};

}  // namespace testing_support
