#pragma once
// The village square on the game's own assets: chapter 2 started in the
// square with the inscription scene, a stand-in for the pharmacy, and the
// expedition's stand-in when asked; the square's reads and moves.
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "game/levels/level2/level2_table.h"
#include "game/shared/interface/widget_ids.h"
#include "support/room_chapter_rig.h"

namespace testing_support {

inline RoomChapterSetup VillageSquareSetup(bool expedition = false) {
  return {.start = {.first_room = "rm_villagesquare",
                    .room_names = {"ho_hoancientinscription", "rm_villagesquare", "rm_pharmacy",
                                   "rm_crypt2"},
                    .widgets = {{game::InterfaceWidget_Inventory, 14},
                                {game::InterfaceWidget_BlackBarText, 20},
                                {game::InterfaceWidget_DialogVideo, 26},
                                {game::InterfaceWidget_Tutorial, 28}},
                    .expedition = expedition,
                    .spec = &game::level2::Level2Spec()},
          .neighbours = {"rm_pharmacy", "rm_crypt2"}};
}

// The room rig's setup, switching into chapter 2.
inline ChapterRigSetup Level2Setup(bool expedition) {
  ChapterRigSetup setup = RoomChapterRigSetup(VillageSquareSetup(expedition));
  return setup;
}

class VillageSquareRig : public RoomChapterRig {
 public:
  static constexpr double kVideo = 5.0;  // a scene video and its fade

  explicit VillageSquareRig(bool expedition = false)
      : RoomChapterRig(Level2Setup(expedition), "rm_villagesquare") {}

  // A saved game in the square past the guard's zoom, with these events
  // done and those started; `edit` may change the record further.
  void BeginPastZoom(std::initializer_list<const char*> done,
                     std::initializer_list<const char*> started = {},
                     const std::function<void(game::ProfileRecord&)>& edit = {}) {
    BeginSavedIn("rm_villagesquare", done, [started, &edit](game::ProfileRecord& record) {
      game::ProgressSet& set = record.progress["std"];
      set.common.chapter = "level2";
      for (const char* e : {"beg_level2", "opn_villagesquare", "see_zoomguard"})
        set.events[e].done = 1;
      for (const char* e : started) set.events[e].start = 1;
      if (edit) edit(record);
    });
  }
  // Sound journal lines that hold both fragments.
  int SoundLines(std::string_view a, std::string_view b) {
    int n = 0;
    for (const std::string& line : platform().sound().Journal())
      if (line.find(a) != std::string::npos && line.find(b) != std::string::npos) ++n;
    return n;
  }
  bool SkipVideo() { return Click("obj_int_dialog_video_skip", 1.0); }
};

}  // namespace testing_support
