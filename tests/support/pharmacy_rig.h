#pragma once
// The pharmacy on the game's own assets, as the first room of chapter 2's
// table cut to it, with stand-ins for the square, Theresa's room and the
// apprentice's game next door; the gear lock's moves and reads.
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "game/levels/level2/level2_table.h"
#include "game/levels/level2/rm_pharmacy/pharmacy.h"
#include "game/shared/interface/widget_ids.h"
#include "platform/hit_test.h"
#include "support/room_chapter_rig.h"

namespace testing_support {

// Every module of the chapter loads, as its items' drops name them; all but
// the pharmacy and the built scenes are stand-ins, so the game next door
// and the rooms around stay still whatever their build.
inline RoomChapterSetup PharmacySetup() {
  const game::ChapterSpec& spec = game::level2::Level2Spec();
  std::vector<std::string> modules;
  std::vector<std::string> neighbours;
  for (const game::SceneModuleRow& row : spec.scenes) {
    const std::string prefix = row.kind == game::SceneKind::Room       ? "rm_"
                               : row.kind == game::SceneKind::MiniGame ? "mg_"
                                                                       : "ho_";
    const std::string module = prefix + row.name;
    modules.push_back(module);
    if (prefix != "ho_" && module != game::level2::Pharmacy::kRoom) neighbours.push_back(module);
  }
  return {.start = {.first_room = "rm_pharmacy",
                    .room_names = modules,
                    .widgets = {{game::InterfaceWidget_Inventory, 14},
                                {game::InterfaceWidget_BtnHint, 15},
                                {game::InterfaceWidget_BtnSkip, 15},
                                {game::InterfaceWidget_InfoPanel, 12},
                                {game::InterfaceWidget_BlackBarText, 20},
                                {game::InterfaceWidget_DialogCharacter, 27},
                                {game::InterfaceWidget_Tutorial, 28}},
                    .reset_button = true,
                    .expedition = true,
                    .spec = &spec},
          .neighbours = neighbours};
}

inline ChapterRigSetup PharmacyRigSetup() {
  ChapterRigSetup setup = RoomChapterRigSetup(PharmacySetup());
  return setup;
}

class PharmacyRig : public RoomChapterRig {
 public:
  PharmacyRig() : RoomChapterRig(PharmacyRigSetup(), "rm_pharmacy") {}

  game::level2::Pharmacy& Room() {
    return *world().FindAs<game::level2::Pharmacy>(game::level2::Pharmacy::kRoom);
  }
  game::level2::FridgeGearLock& Lock() { return Room().GearLock(); }

  // A saved game of chapter 2 standing in the pharmacy, its first visit
  // made, with these events done.
  void BeginWith(std::initializer_list<const char*> done,
                 const std::function<void(game::ProfileRecord&)>& edit = {}) {
    BeginSavedIn("rm_pharmacy", done, [&](game::ProfileRecord& record) {
      game::ProgressSet& set = record.progress["std"];
      set.common.chapter = "level2";
      for (const char* e : {"beg_level2", "opn_villagesquare", "opn_pharmacy"})
        set.events[e].done = 1;
      if (edit) edit(record);
    });
  }
  // Both controllers placed: the lock is due at the next opening.
  void BeginAtLock(const std::function<void(game::ProfileRecord&)>& edit = {}) {
    BeginWith({"get_bluecontroller", "get_redcontroller", "use_bluecontroller", "use_redcontroller",
               "dlg_pharmacist1"},
              edit);
  }
  // A drop of the item from the bar onto the target, then time to settle.
  bool DropOn(const std::string& item, const std::string& target, double settle = 3.0) {
    return Drop(item, target, settle);
  }
  void Press(int button, double settle = 0.5) {
    Click("obj_fridge2_turn_" + std::to_string(button), settle);
  }
  double GearAngle(int gear) {
    return Num("obj_fridge2_mmg_item_" + std::to_string(gear), platform::Num::ang);
  }
  // Every charge the skip button waits for, then its press.
  bool PressSkip() {
    Run([&] { hubs().interface.ButtonSkipReload(0.0, std::nullopt); });
    Wait(0.5);
    return Click("obj_int_button_skip_button");
  }
  bool PressReset() { return Click("obj_int_button_reset_impl"); }
  platform::Value SavedGears() {
    const platform::Value& extra = progress().events["win_fridge2"].extra;
    return extra.is_object() && extra.contains("state") ? extra["state"] : platform::Value();
  }
};

}  // namespace testing_support
