#pragma once
// The fixture menu world with real bonus rooms in it: the game's dialogs,
// HUD and the rooms' scene data laid over the fixture chapter's assets, the
// fixture menu chapter started at launch, and the rooms named loaded in
// place of its placeholders. The window widget stands as the menu chapter
// puts it, with the input lock, and the launch checks have run, so message
// boxes open.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/levels/menu/menu_modules.h"
#include "game/shared/common/chapter_load.h"
#include "game/shared/common/common_module.h"
#include "game/shared/hubs.h"
#include "game/shared/interface/widget_ids.h"
#include "support/chapter/chapter_rig.h"
#include "support/menu/fixture_menu_chapter.h"
#include "support/scenes/fixture_replays.h"

namespace testing_support {

struct MenuWorldSetup {
  // Menu rooms of the game to load, e.g. "rm_extra".
  std::vector<std::string> rooms;
  platform::DeviceProfile device = {};
  // Registered before the fixture chapter, so its modules take the place of
  // the fixture's of the same paths.
  std::function<void(platform::ModuleRegistry&, ChapterJournal&)> content = {};
  // The replay catalogue's rows; the fixture chapter's when none.
  std::function<void(game::ReplayCatalogue&)> replays = {};
  // More of the game's asset folders laid over the fixture ("levels/level1").
  std::vector<std::string> folders = {};
  // A test chapter's own assets, laid over those.
  std::vector<std::filesystem::path> laid_over = {};
};

class MenuWorldRig {
 public:
  explicit MenuWorldRig(MenuWorldSetup setup) : setup_(std::move(setup)) {
    std::vector<std::string> folders = {"shared/dialogs", "shared/interface", "interface",
                                        "strings.json", "config.json"};
    for (const std::string& room : setup_.rooms) folders.push_back("levels/menu/" + room);
    folders.insert(folders.end(), setup_.folders.begin(), setup_.folders.end());
    auto content = setup_.content;
    rig_ = std::make_unique<ChapterRig>(
        ChapterRigSetup{.game_folders = folders,
                        .laid_over = setup_.laid_over,
                        .content =
                            [content](platform::ModuleRegistry& registry, ChapterJournal& journal) {
                              if (content) content(registry, journal);
                              RegisterFixtureChapter(registry, journal);
                              RegisterFixtureMenu(registry, journal, true);
                              game::RegisterMenuModules(registry);
                            },
                        .device = setup_.device,
                        .replays = setup_.replays ? setup_.replays : AddFixtureReplays,
                        .chapter = FixtureRigChapter()});
    rig_->NewProfile();
  }

  // Launches into the menu world and loads the rooms.
  void Boot() {
    rig_->platform().Launch(game::paths::kCommon);
    rig_->Wait(2.0);
    rig_->Run([&] {
      game::Hubs& hubs = rig_->hubs();
      hubs.interface.WidgetAdd(game::InterfaceWidget_Window, {.z = 664});
      hubs.interface.LockAdd();
      for (const std::string& room : setup_.rooms)
        if (rig_->scene().Exists(room)) rig_->scene().Delete(room);
      LoadRooms();
      hubs.common.MenuCheckStart();
    });
    rig_->Wait(1.0);
  }
  // Starts the fixture chapter with the rooms among its menu modules.
  void BootChapter() {
    rig_->Start();
    rig_->Wait(2.0);
    rig_->Run([&] { LoadRooms(); });
    rig_->Wait(1.0);
  }

  // The next run of the game on the same data; Boot again after it.
  void Restart() { rig_->Restart(); }

  void Enter(const std::string& room) {
    rig_->GotoRoom(room);
    rig_->Wait(2.0);
  }
  // An injected click on the object, then the time for its reaction.
  bool Click(std::string_view object, double settle = 1.0) {
    const bool ok = rig_->platform().Click(object);
    rig_->Wait(settle);
    return ok;
  }
  bool BoxOpen(const std::string& type) {
    return rig_->scene().ParentName("wnd_dialog_common") == "int_window_hub" &&
           Text("txt_dialog_common") == "str_dialog_common_" + type;
  }
  bool DialogOpen(const std::string& dialog) {
    return rig_->scene().ParentName("wnd_dialog_" + dialog) == "int_window_hub";
  }
  std::string Text(std::string_view object) {
    const platform::Value v = rig_->scene().GetParam(object, "text");
    return v.is_string() ? v.get<std::string>() : std::string();
  }
  // The input lock's layer catches the pointer.
  bool Locked() { return rig_->scene().GetNum("obj_int_lock", platform::Num::input) != 0.0; }
  double Alpha(std::string_view object) { return rig_->scene().GetNum(object, platform::Num::alp); }

  ChapterRig& rig() { return *rig_; }
  platform::Platform& platform() { return rig_->platform(); }
  game::World& world() { return rig_->world(); }
  game::Hubs& hubs() { return rig_->hubs(); }

 private:
  // As a chapter load does with its menu modules.
  void LoadRooms() {
    auto* common = rig_->world().FindAs<game::CommonModule>(game::CommonModule::kName);
    if (common) common->chapter_load().InitLevelModules("menu", setup_.rooms);
  }

  MenuWorldSetup setup_;
  std::unique_ptr<ChapterRig> rig_;
};

}  // namespace testing_support
