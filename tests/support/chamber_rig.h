#pragma once
// The torture chamber on the game's own assets, started as the chapter's
// first room in a stand-in for chapter 1's start (room_chapter_rig.h), with
// the HUD buttons its puzzle reaches, the real turning mechanism, a stand-in
// for the basement corridor, and a stand-in chapter 2 that notes its start in
// the journal.
#include <string>

#include "game/levels/level1/rm_torturechamber/torturechamber.h"
#include "platform/release_notices.h"
#include "support/level2_stand_in.h"
#include "support/room_chapter_rig.h"

namespace testing_support {

inline RoomChapterSetup ChamberSetup() {
  return {
      .start = {.first_room = "rm_torturechamber",
                .room_names = {"rm_basementcorridor", "rm_torturechamber", "mg_mgturningmechanism"},
                .widgets = {{game::InterfaceWidget_Inventory, 14},
                            {game::InterfaceWidget_BtnHint, 15},
                            {game::InterfaceWidget_BtnSkip, 15},
                            {game::InterfaceWidget_InfoPanel, 12},
                            {game::InterfaceWidget_BlackBarText, 20},
                            {game::InterfaceWidget_DialogVideo, 26},
                            {game::InterfaceWidget_Tutorial, 28}},
                .reset_button = true},
      .neighbours = {"rm_basementcorridor"},
      .more = RegisterLevel2StandIn};
}

class ChamberRig : public RoomChapterRig {
 public:
  static constexpr double kEntrance = 2.0;

  ChamberRig() : RoomChapterRig(ChamberSetup()) {}

  void Launch() {
    RoomChapterRig::Launch();
    releases_ = 0;
    platform().bus().Subscribe(
        std::string(platform::notices::kReleaseUnused),
        [this](const platform::Value&) { ++releases_; }, platform::kPlatformOwner);
  }
  void Begin() {
    NewProfile();
    Launch();
  }
  // The next run on the same save, back in the chamber.
  void Quit() {
    platform().Close();
    Restart();
    Launch();
  }
  int Releases() const { return releases_; }
  int Switches() const {
    const auto texts = journal().With({"level2.Start"});
    return static_cast<int>(texts.size());
  }
  game::ProgressEntry& Entry(const std::string& event) { return progress().events[event]; }
  // Every charge the skip button waits for, then its press.
  bool PressSkip() {
    Run([&] { hubs().interface.ButtonSkipReload(0.0, std::nullopt); });
    Wait(0.5);
    return Click("obj_int_button_skip_button");
  }
  bool PressReset() { return Click("obj_int_button_reset_impl"); }

 private:
  int releases_ = 0;
};

}  // namespace testing_support
