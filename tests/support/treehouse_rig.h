#pragma once
// The tree house of chapter 2 on the game's own assets: the real room in the
// chapter's table with the HUD its steps reach, stand-ins for the forest and
// the nest box, and a stand-in chapter 3 that notes its start. The moves and
// reads the room's tests share.
#include <string>
#include <string_view>
#include <vector>

#include "game/levels/level2/level2_table.h"
#include "game/shared/hubs.h"
#include "game/shared/interface/widget_ids.h"
#include "platform/release_notices.h"
#include "support/chapter_stand_in.h"
#include "support/room_chapter_rig.h"

namespace testing_support {

struct TreeHouseStart {
  bool expedition = false;
};

inline ChapterRigSetup TreeHouseSetup(const TreeHouseStart& start) {
  RoomChapterSetup room{.start = {.first_room = "rm_treehouse",
                                  .room_names = {"ho_honest", "rm_forest2", "rm_treehouse"},
                                  .widgets = {{game::InterfaceWidget_Inventory, 14},
                                              {game::InterfaceWidget_BlackBarText, 20},
                                              {game::InterfaceWidget_DialogVideo, 26}},
                                  .task_mini_panel = true,
                                  .expedition = start.expedition,
                                  .spec = &game::level2::Level2Spec()},
                        .neighbours = {"rm_forest2", "ho_honest"},
                        .more = [](platform::ModuleRegistry& registry, ChapterJournal& journal) {
                          RegisterChapterStandIn(registry, journal, "level3");
                        }};
  ChapterRigSetup setup = RoomChapterRigSetup(std::move(room));
  return setup;
}

class TreeHouseRig : public RoomChapterRig {
 public:
  static constexpr double kEntrance = 5.0;

  explicit TreeHouseRig(const TreeHouseStart& start = {})
      : RoomChapterRig(TreeHouseSetup(start), "rm_treehouse") {}

  void Launch(const std::optional<std::string>& param = std::nullopt) {
    RoomChapterRig::Launch(param);
    releases_ = 0;
    platform().bus().Subscribe(
        std::string(platform::notices::kReleaseUnused),
        [this](const platform::Value&) { ++releases_; }, platform::kPlatformOwner);
  }
  // A new game in the room, past its opening video.
  void Begin() {
    NewProfile();
    Launch();
    Wait(kEntrance);
  }
  // Events done as other rooms leave them, then a new run on that save.
  void Reached(const std::vector<std::string>& done) {
    Run([&] {
      for (const std::string& e : done) hubs().cmn.SetEventDone(e);
      hubs().common.SaveAll();
    });
    Quit();
  }
  void Quit() {
    platform().Close();
    Restart();
    Launch();
  }
  int Plays(std::string_view fragment) {
    int n = 0;
    for (const std::string& line : platform().sound().Journal())
      if (line.starts_with("play ") && line.find(fragment) != std::string::npos) ++n;
    return n;
  }
  int Stops(std::string_view fragment) {
    int n = 0;
    for (const std::string& line : platform().sound().Journal())
      if (line.starts_with("stop ") && line.find(fragment) != std::string::npos) ++n;
    return n;
  }
  bool Takes(const std::string& object) {
    const platform::Object* o = scene().Find(object);
    return o && o->Flag(platform::Num::input) && o->Flag(platform::Num::active);
  }
  int Releases() const { return releases_; }
  int Switches() const { return static_cast<int>(journal().With({"level3.Start"}).size()); }

 private:
  int releases_ = 0;
};

}  // namespace testing_support
