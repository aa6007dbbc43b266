#pragma once
// One room of chapter 1 on the game's own assets, started as its row in
// chapter_room_rows.h says: first in a stand-in for the chapter's start with
// stand-ins next door, or in the chapter's own start on a saved game
// standing in it. The moves of a room's tests and the reads they share.
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>

#include "game/shared/hubs.h"
#include "platform/release_notices.h"
#include "support/chapter_rig.h"
#include "support/chapter_room_rows.h"
#include "support/room_chapter_rig.h"

namespace testing_support {

class ChapterRoomRig : public RoomChapterRig {
 public:
  explicit ChapterRoomRig(const std::string& room) : ChapterRoomRig(ChapterRoomRowOf(room)) {}
  // The room in the start `start`, whatever its row's own.
  ChapterRoomRig(const std::string& room, RoomStart start)
      : ChapterRoomRig(WithStart(ChapterRoomRowOf(room), start)) {}

  const std::string& room_name() const { return room_; }
  // The room's module as its own type.
  template <typename Room>
  Room* As() {
    return world().FindAs<Room>(room_);
  }

  // A new game; in a room a new game does not start in, a saved game
  // standing there with these events done beside those that reached it;
  // `edit` may change the record further before it is stored.
  void Begin(std::initializer_list<const char*> done = {},
             const std::function<void(game::ProfileRecord&)>& edit = {}) {
    if (!row_.saved_game) {
      NewProfile();
      Launch();
      return;
    }
    BeginSavedIn(room_, done, [&](game::ProfileRecord& record) {
      for (const char* e : row_.reached_by) record.progress["std"].events[e].done = 1;
      if (edit) edit(record);
    });
  }
  void Launch(const std::optional<std::string>& param = std::nullopt) {
    Start(param);
    Wait(row_.settle);
    releases_ = 0;
    platform().bus().Subscribe(
        std::string(platform::notices::kReleaseUnused),
        [this](const platform::Value&) { ++releases_; }, platform::kPlatformOwner);
  }
  // The next run on the same save, back in the room.
  void Quit() {
    if (row_.save_on_quit) Run([&] { hubs().common.SaveAll(); });
    platform().Close();
    Restart();
    Launch();
  }
  void Give(std::initializer_list<const char*> items) {
    Run([&] {
      for (const char* item : items) {
        const std::optional<std::string> picture =
            row_.give_without_picture ? std::nullopt : std::optional<std::string>("");
        hubs().interface.InventoryItemAdd(item, {.object = picture});
        MarkTaken(item);
      }
    });
    Wait(row_.give_settle);
  }
  // Past the room's intro, the new task's dialog clicked away as the player does.
  void PastIntro() {
    Wait(row_.intro);
    if (const platform::Object* o = scene().Find("obj_int_dialog_task");
        o && scene().EffectivelyVisible(*o))
      Click("obj_int_dialog_task", 2.0);
  }
  double Alpha(const std::string& object) {
    return scene().GetNum(object, platform::Num::alp, row_.gone_alpha);
  }

  game::ProgressEntry& Entry(const std::string& event) { return progress().events[event]; }
  // Unused resources released since the last launch.
  int Releases() const { return releases_; }
  // Starts of the next chapter.
  int Switches() const { return static_cast<int>(journal().With({"level2.Start"}).size()); }
  // Sound journal lines that hold both fragments.
  int SoundLines(std::string_view a, std::string_view b) {
    int n = 0;
    for (const std::string& line : platform().sound().Journal())
      if (line.find(a) != std::string::npos && line.find(b) != std::string::npos) ++n;
    return n;
  }
  // Every charge the skip button waits for, then its press.
  bool PressSkip() {
    Run([&] { hubs().interface.ButtonSkipReload(0.0, std::nullopt); });
    Wait(0.5);
    return Click("obj_int_button_skip_button");
  }
  bool PressReset() { return Click("obj_int_button_reset_impl"); }

 private:
  explicit ChapterRoomRig(ChapterRoomRow row)
      : RoomChapterRig(row.start == RoomStart::OwnChapter ? GameAssetsSetup(GameChapter("level1"))
                                                          : RoomChapterRigSetup(row.stand_in),
                       row.stand_in.start.first_room),
        row_(std::move(row)),
        room_(row_.stand_in.start.first_room) {}
  static ChapterRoomRow WithStart(ChapterRoomRow row, RoomStart start) {
    row.start = start;
    return row;
  }

  ChapterRoomRow row_;
  std::string room_;
  int releases_ = 0;
};

}  // namespace testing_support
