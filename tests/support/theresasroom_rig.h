#pragma once
// Theresa's room of chapter 2 on the game's own assets, first in a stand-in
// for the chapter's start, with stand-ins for the pharmacy and the forest.
#include <filesystem>
#include <string>
#include <vector>

#include "game/levels/level2/level2_table.h"
#include "game/shared/interface/widget_ids.h"
#include "support/room_chapter_rig.h"

namespace testing_support {

inline RoomChapterSetup TheresasRoomSetup(bool expedition = false) {
  return {.start = {.first_room = "rm_theresasroom",
                    .room_names = {"rm_pharmacy", "rm_theresasroom", "rm_forest2"},
                    .widgets = {{game::InterfaceWidget_Inventory, 14},
                                {game::InterfaceWidget_BtnHint, 15},
                                {game::InterfaceWidget_BtnSkip, 15},
                                {game::InterfaceWidget_InfoPanel, 12},
                                {game::InterfaceWidget_BlackBarText, 20},
                                {game::InterfaceWidget_DialogVideo, 26},
                                {game::InterfaceWidget_Tutorial, 28}},
                    .reset_button = true,
                    .expedition = expedition,
                    .spec = &game::level2::Level2Spec()},
          .neighbours = {"rm_pharmacy", "rm_forest2"},
          // The crypt's folder, which the chapter's items name, until it is built.
          .laid_over = {std::filesystem::path(HOG_TEST_FIXTURES) / "theresasroom" / "assets"}};
}

// The rig's setup: chapter 2 is the chapter its start switches to.
inline ChapterRigSetup TheresasRoomRigSetup(bool expedition) {
  ChapterRigSetup setup = RoomChapterRigSetup(TheresasRoomSetup(expedition));
  return setup;
}

// The keeper's house zoom of the first entry: in, its animation, out.
inline constexpr double kKeeperHouse = 5.0;

class TheresasRoomRig : public RoomChapterRig {
 public:
  explicit TheresasRoomRig(bool expedition = false)
      : RoomChapterRig(TheresasRoomRigSetup(expedition), "rm_theresasroom") {}

  // A new game in the room, past the keeper's house.
  void Enter() {
    Begin();
    Wait(kKeeperHouse);
  }
  bool PressSkip() {
    Run([&] { hubs().interface.ButtonSkipReload(0.0, std::nullopt); });
    Wait(0.5);
    return Click("obj_int_button_skip_button");
  }
  bool PressReset() { return Click("obj_int_button_reset_impl"); }
  bool Takes(const std::string& object) { return Num(object, platform::Num::input) == 1.0; }
  // The moon code's stage as saved.
  platform::Value Stage() { return Entry("clk_code").extra.value("stage", platform::Value()); }
  std::vector<int> LitMoons() {
    std::vector<int> out;
    for (int k = 1; k <= 5; ++k)
      if (Alpha("spr_underfloorboard_moon_" + std::to_string(k)) == 1.0) out.push_back(k);
    return out;
  }
  // The drawn code is the memory pairs' reward: their win is its source,
  // and the return from the scene marks it seen.
  void GiveDrawnCode() {
    Give({"inv_drawncode2"});
    Run([&] {
      for (const char* e : {"win_hosubmission", "see_afterhosubmission"}) hubs().cmn.SetEventDone(e);
    });
  }
  // The drawn code laid in under the opened board.
  void ToTheMoons() {
    Give({"inv_choppingknife"});
    GiveDrawnCode();
    OpenZone("underfloorboard");
    Drop("inv_choppingknife", "obj_underfloorboard_use_choppingknife", 3.0);
    Drop("inv_drawncode2", "obj_underfloorboard_use_drawncode2", 3.0);
  }
  void Moon(int k, double settle = 0.3) {
    Click(k == Due() ? "obj_underfloorboard_clk_code"
                     : "obj_underfloorboard_clk_code_fake_" + std::to_string(k),
          settle);
  }
  // The moon the real click area stands on.
  int Due() {
    const double x = Num("obj_underfloorboard_clk_code", platform::Num::pos_x);
    return x == 174 ? 5 : x == 15 ? 3 : x == -81 ? 2 : 0;
  }
};

}  // namespace testing_support
