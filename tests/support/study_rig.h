#pragma once
// The medium's study on the game's own assets: in chapter 1's own start, or
// in a stand-in for it (room_chapter_rig.h) for what that start cannot do.
#include <string>

#include "game/levels/level1/rm_mediumsstudy/mediumsstudy.h"
#include "support/level1_rig.h"
#include "support/room_chapter_rig.h"

namespace testing_support {

inline RoomChapterSetup StudySetup() {
  return {.start = {.first_room = "rm_mediumsstudy",
                    .room_names = {"rm_mediumsstudy", "rm_abandonedhall"},
                    .widgets = {{game::InterfaceWidget_Inventory, 14},
                                {game::InterfaceWidget_BlackBarText, 20},
                                {game::InterfaceWidget_DialogVideo, 26},
                                {game::InterfaceWidget_DialogCharacter, 27},
                                {game::InterfaceWidget_Tutorial, 28}}},
          .neighbours = {"rm_abandonedhall"}};
}

class StudyRig : public RoomChapterRig {
 public:
  static constexpr double kIntroSeconds = 7.0;

  // The chapter's own start by default; the stand-in chapter for what it
  // cannot start (the expedition's progress type).
  explicit StudyRig(bool own_chapter = true)
      : RoomChapterRig(own_chapter ? Level1RigSetup() : RoomChapterRigSetup(StudySetup()),
                       "rm_mediumsstudy") {}

  // Past the intro, the new task's dialog clicked away as the player does.
  void PastIntro() {
    Wait(kIntroSeconds);
    if (const platform::Object* o = scene().Find("obj_int_dialog_task");
        o && scene().EffectivelyVisible(*o))
      Click("obj_int_dialog_task", 2.0);
  }
  game::level1::MediumsStudy& study() {
    return *world().FindAs<game::level1::MediumsStudy>("rm_mediumsstudy");
  }
};

}  // namespace testing_support
