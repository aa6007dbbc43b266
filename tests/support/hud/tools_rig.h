#pragma once
// The game on the fixture chapter with the player's tools: the hint and skip
// buttons, the teleport hint dialog and the composite-item window, added by
// the chapter before its load as the real chapters do. The assets are the
// fixture chapter's with the game's own widget layouts laid over them.
#include <filesystem>
#include <memory>
#include <string>

#include "game/game_install.h"
#include "game/interface/int_dialog_hint/dialog_hint_entries.h"
#include "game/shared/hubs.h"
#include "game/shared/interface/widget_ids.h"
#include "game/shared/module_paths.h"
#include "game/shared/world.h"
#include "platform/platform.h"
#include "support/chapter/fixture_assets.h"
#include "support/chapter/fixture_chapter.h"
#include "support/platform/player_profile.h"
#include "support/platform/temp_dir.h"
#include "support/platform/test_platform_options.h"

namespace testing_support {

class ToolsChapter : public FixtureChapter {
 public:
  explicit ToolsChapter(ChapterJournal& journal) : FixtureChapter(journal) {}
  void Start(const std::optional<std::string>& param) override {
    game::World& w = world();
    // The facade extension's entries for the dialog.
    if (!w.hubs().interface.DialogHintAdd) game::PublishDialogHint(w);
    game::Interface& hud = w.hubs().interface;
    hud.WidgetAdd(game::InterfaceWidget_BtnHint, {.z = 15});
    hud.WidgetAdd(game::InterfaceWidget_BtnSkip, {.z = 15});
    hud.DialogHintAdd();
    hud.DeployInvAdd(10);
    FixtureChapter::Start(param);
  }
};

class ToolsRig {
 public:
  ToolsRig() {
    CopyChapterAssetsWith(dir_.path() / "assets", {"interface", "shared/interface"});
    Build();
  }

  // The next run of the game on the same data folder.
  void Restart() {
    platform_.reset();
    Build();
  }

  void NewProfile(int gamemode) {
    AddPlayerProfile(platform_->profiles(), gamemode);
  }

  void Start() {
    platform_->Launch(game::paths::kCommon);
    platform_->Dispatch([&] {
      world().hubs().common.LoadCurrent();
      world().hubs().common.LevelSwitch("level1", std::nullopt);
    });
    platform_->Advance(2.0);
  }

  // The framework's saving of the profile.
  void Save() {
    Run([&] { world().hubs().common.SaveAll(); });
  }

  platform::Platform& platform() { return *platform_; }
  platform::SceneGraph& scene() { return platform_->scene(); }
  game::World& world() { return *dynamic_cast<game::World*>(platform_->levels().Current()); }
  game::Interface& hud() { return world().hubs().interface; }
  void Run(const std::function<void()>& fn) { platform_->Dispatch(fn); }
  void Wait(double seconds) { platform_->Advance(seconds + platform::Platform::kTick / 2.0); }
  int Sounds(std::string_view path) const {
    int n = 0;
    for (const std::string& line : platform_->sound().Journal())
      if (line.find(path) != std::string::npos) ++n;
    return n;
  }

 private:
  void Build() {
    platform_ = std::make_unique<platform::Platform>(TestPlatformOptions(dir_));
    game::InstallGame(*platform_, {.content = false});
    Register(platform_->modules());
  }

  // The fixture chapter's modules, with the chapter that adds the tools.
  void Register(platform::ModuleRegistry& registry) {
    ChapterJournal* j = &journal_;
    registry.Register(std::string(kFixtureChapterPath),
                      [j] { return std::make_unique<ToolsChapter>(*j); });
    registry.Register(std::string(kFixtureInventoryPath),
                      [] { return std::make_unique<FixtureInventory>(); });
    const std::vector<std::pair<std::string, std::vector<std::string>>> scenes = {
        {"rm_hall", {"zz_cabinet", "zz_drawer"}}, {"rm_study", {}}, {"ho_desk", {}},
        {"mg_lock", {}}};
    for (const auto& [name, zones] : scenes) {
      const std::string path = fmt::format("assets/levels/level1/{}/mod_{}", name, name.substr(3));
      registry.Register(path, [name, zones, j] {
        return std::make_unique<FixtureScene>(name, zones, *j);
      });
    }
  }

  TempDir dir_;
  ChapterJournal journal_;
  std::unique_ptr<platform::Platform> platform_;
};

}  // namespace testing_support
