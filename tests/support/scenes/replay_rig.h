#pragma once
// A chapter's mini-games and hidden-object scenes replayed through the real
// mystery room in the fixture menu world: the chapter's modules and scene
// data, its replay rows from its table, and the room loaded as the menu
// chapter loads it.
// A replay is chosen with the frame's arrows and started by a click on the
// frame, as the player does.
#include <string>
#include <string_view>
#include <vector>

#include "game/levels/common/chapter/chapters.h"
#include "game/levels/common/chapter/register_chapter.h"
#include "game/levels/menu/rm_mysteryroom/mysteryroom_names.h"
#include "game/levels/menu/rm_mysteryroom/mysteryroom_room.h"
#include "game/shared/hubs.h"
#include "support/menu/menu_world_rig.h"
#include "support/menu/chapters_menu_setup.h"

namespace testing_support {

class ReplayRig {
 public:
  // The chapter table outlives the rig: it is one of a catalogue's.
  explicit ReplayRig(const game::ChapterSpec& spec) : ReplayRig(ChapterTables{&spec}) {}
  // Several chapters at once, each with its rows at its catalogue place.
  explicit ReplayRig(const ChapterTables& chapters)
      : menu_(ChaptersMenuSetup(chapters, {"rm_mysteryroom"})) {}

  // The game launched into the menu world, the mystery room on screen.
  void Open() {
    menu_.Boot();
    menu_.Enter("rm_mysteryroom");
  }
  void Save(const game::ProfileRecord& record) { menu_.rig().Save(record); }
  // The next run of the game on the same data, back in the mystery room.
  void Reload() {
    menu_.rig().Run([&] { menu_.hubs().common.SaveAll(); });
    menu_.Restart();
    Open();
  }
  // Steps the kind's frame to the module with its right arrow, then plays it.
  bool Play(std::string_view kind, const std::string& module) {
    auto* room = Room();
    if (!room) return false;
    const auto& rows = room->Lists().Of(kind);
    for (std::size_t tries = 0; tries <= rows.size(); ++tries) {
      const game::ReplaySceneRow* row = room->Lists().At(kind, room->Current(kind));
      if (row && row->module == module) {
        menu_.Click(game::mysteryroom::Frame(kind), 2.0);
        return OnScreen() == module;
      }
      menu_.Click(game::mysteryroom::Arrow(kind, "right"), 0.5);
    }
    return false;
  }
  // The popup that the gate's hover shows: "mysteryroom" once turned.
  std::string GatePopup(const std::string& gate) {
    std::string shown;
    auto& entry = menu_.hubs().common_impl.PopupShow;
    const auto kept = entry.Keep();
    entry = [&shown](const std::string& name) { shown = name; };
    if (auto handler = menu_.rig().scene().GetHandler(gate, platform::InputEvent::MouseEnter))
      handler->fn(platform::Value());
    entry.PutBack(kept);
    return shown;
  }
  bool PressSkip() {
    menu_.rig().Run([&] { menu_.hubs().interface.ButtonSkipReload(0.0, std::nullopt); });
    menu_.rig().Wait(0.5);
    if (!menu_.rig().platform().Click("obj_int_button_skip_button")) return false;
    return true;
  }
  bool Click(const std::string& object) { return menu_.Click(object, 0.0); }
  void Wait(double seconds) { menu_.rig().Wait(seconds); }
  std::string OnScreen() { return menu_.rig().room().GetCurrent(); }
  game::ProgressEntry& Entry(const std::string& event) {
    return menu_.world().record().progress["scr"].events[event];
  }
  bool IsDone(const std::string& event) {
    const auto& events = menu_.world().record().progress["scr"].events;
    const auto it = events.find(event);
    return it != events.end() && it->second.done == 1;
  }
  // The replay total of the achievements' counts.
  platform::Value Secret() {
    const auto& achievements = menu_.world().record().achievements;
    if (!achievements || !(*achievements)["count"].is_object()) return platform::Value(0);
    return (*achievements)["count"].value("secret", platform::Value(0));
  }
  game::mysteryroom::MysteryRoom* Room() {
    return menu_.world().FindAs<game::mysteryroom::MysteryRoom>("rm_mysteryroom");
  }
  MenuWorldRig& menu() { return menu_; }

 private:
  MenuWorldRig menu_;
};

}  // namespace testing_support
