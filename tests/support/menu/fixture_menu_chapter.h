#pragma once
// A menu chapter for tests: its Start makes placeholder objects for the menu
// rooms, subscribes the back-key message to `cmn.AndroidBackPressed` as the
// menu chapter does, and enters the menu through MenuLoad, with the credits
// room when a test registered one. It journals its start and every press it
// passes on.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/shared/hubs.h"
#include "game/shared/protocols.h"
#include "game/shared/room/room_module.h"
#include "game/shared/world.h"
#include "platform/notices.h"
#include "platform/platform.h"
#include "support/chapter/fixture_chapter.h"

namespace testing_support {

inline constexpr std::string_view kFixtureMenuChapterPath = "assets/levels/menu/mod_menu";
inline const std::vector<std::string> kFixtureMenuRooms = {
    "rm_intro",   "rm_obb",          "rm_menu",          "rm_extra",     "rm_achievements",
    "rm_credits", "rm_collectibles", "rm_collectibles2", "rm_moregames", "rm_sequel"};

class FixtureMenuChapter : public game::ChapterModule {
 public:
  explicit FixtureMenuChapter(ChapterJournal& journal) : ChapterModule("menu"), journal_(journal) {}

  void Start(const std::optional<std::string>& param) override {
    game::World& w = world();
    journal_.Add("menu.Start " + param.value_or("-"), Now(w));
    MakeRooms();
    ChapterJournal& journal = journal_;
    w.platform().bus().Subscribe(std::string(platform::notices::kAndroidBack),
                                 [&w, &journal](const platform::Value&) {
                                   journal.Add("menu.AndroidBack", Now(w));
                                   w.hubs().cmn.AndroidBackPressed();
                                 });
    std::vector<std::string> modules;
    if (w.platform().modules().Exists(kFixtureMenuRoomPath)) modules.push_back("rm_credits");
    w.hubs().common.MenuLoad(param, modules);
  }

 private:
  void MakeRooms() {
    platform::SceneGraph& scene = world().platform().scene();
    for (const std::string& room : kFixtureMenuRooms) {
      if (!scene.Exists(room))
        scene.Create(platform::ObjectKind::Obj, room, game::RoomModule::kHub);
    }
  }

  ChapterJournal& journal_;
};

// The credits room with its quit action, which only journals.
class FixtureCredits : public game::SceneModule {
 public:
  explicit FixtureCredits(ChapterJournal& journal) : SceneModule("rm_credits"), journal_(journal) {}
  bool Init() override { return true; }

 protected:
  void Loaded() override {
    DefineOperation("QuitClk", [this](const platform::Value&) {
      journal_.Add("rm_credits.QuitClk", Now(world()));
    });
  }

 private:
  ChapterJournal& journal_;
};

inline void RegisterFixtureMenu(platform::ModuleRegistry& registry, ChapterJournal& journal,
                                bool with_credits) {
  ChapterJournal* j = &journal;
  registry.Register(std::string(kFixtureMenuChapterPath),
                    [j] { return std::make_unique<FixtureMenuChapter>(*j); });
  if (with_credits)
    registry.Register(std::string(kFixtureMenuRoomPath),
                      [j] { return std::make_unique<FixtureCredits>(*j); });
}

}  // namespace testing_support
