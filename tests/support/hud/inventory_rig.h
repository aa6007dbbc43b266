#pragma once
// The fixture chapter with the real inventory bar and its pin in place of
// the stand-in: the chapter's assets and the game's own widget layouts are
// copied into one assets folder; after the chapter has started, the bar is
// added as a chapter adds it (z 14), then the pin, then the saved auto-hide
// is applied. Item objects stand for the chapter's inventory scene.
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/game_install.h"
#include "game/shared/hubs.h"
#include "game/shared/interface/widget_ids.h"
#include "game/shared/interface/widgets/int_inventory/inventory_widget.h"
#include "game/shared/module_paths.h"
#include "game/shared/world.h"
#include "platform/platform.h"
#include "support/chapter/fixture_assets.h"
#include "support/chapter/fixture_chapter.h"
#include "support/platform/player_profile.h"
#include "support/platform/temp_dir.h"
#include "support/platform/test_platform_options.h"

namespace testing_support {

class InventoryRig {
 public:
  static constexpr double kTick = platform::Platform::kTick;

  // slots: the configured number of visible slots, none for the default.
  explicit InventoryRig(std::optional<int> slots = std::nullopt, bool autohide = false,
                        platform::DeviceProfile device = {}) {
    CopyChapterAssetsWith(dir_.path() / "assets",
                          {"shared/interface/int_inventory", "interface/int_inventory_impl",
                           "shared/interface/int_button_lock", "interface/int_button_lock_impl"});
    platform_ = std::make_unique<platform::Platform>(
        TestPlatformOptions(dir_, {.device = std::move(device)}));
    if (slots) {
      const auto file = dir_.path() / "inventory_config.json";
      std::ofstream(file) << "{\"inventory\": {\"slots\": " << *slots << "}}";
      platform_->config().Load(file);
    }
    game::InstallGame(*platform_, {.content = false});
    RegisterFixtureChapter(platform_->modules(), journal_);
    AddPlayerProfile(platform_->profiles());
    platform_->Launch(game::paths::kCommon);
    platform_->Dispatch([&] {
      world().hubs().common.LoadCurrent();
      world().hubs().common.LevelSwitch("level1", std::nullopt);
    });
    platform_->Dispatch([&] {
      MakeItems();
      world().record().inventory_autohide = autohide;
      game::Interface& hud = world().hubs().interface;
      hud.WidgetAdd(game::InterfaceWidget_Inventory, {.z = 14});
      hud.ButtonLockAdd(std::nullopt);
      hud.InventoryAutoHideLoad();
    });
    platform_->RunUntilIdle(5.0);
  }

  platform::Platform& platform() { return *platform_; }
  platform::SceneGraph& scene() { return platform_->scene(); }
  game::World& world() { return *dynamic_cast<game::World*>(platform_->levels().Current()); }
  game::Interface& hud() { return world().hubs().interface; }
  game::InventoryWidget& bar() {
    return *world().FindAs<game::InventoryWidget>(game::InventoryWidget::kName);
  }
  ChapterJournal& journal() { return journal_; }
  void Run(const std::function<void()>& fn) { platform_->Dispatch(fn); }
  void Wait(double seconds) { platform_->Advance(seconds + kTick / 2.0); }

  // The player picks `object` up as the item (or only gets the item).
  void Add(const std::string& item, const std::optional<std::string>& object = std::nullopt,
           game::HudEndFn end = {}) {
    Run([&] { hud().InventoryItemAdd(item, {.object = object, .end = end}); });
  }
  void Remove(const std::string& item) { Run([&] { hud().InventoryItemRemove(item); }); }
  std::vector<std::string> Items() {
    std::vector<std::string> out;
    for (const game::InventoryEntry& e : bar().Entries()) out.push_back(e.name);
    return out;
  }
  // As the chapter's inventory scene binds it: a drop on `place` uses the item.
  void BindUse(const std::string& item, const std::string& place) {
    game::World* w = &world();
    scene().SetHandler(item, platform::InputEvent::Drop,
                       platform::Handler{platform_->lifetime().Current(),
                                         [w, item, place](const platform::Value& sender) {
                                           if (sender.value("target", "") == place)
                                             w->hubs().interface.InventoryItemRemove(item);
                                         }});
  }
  double BarY() { return scene().GetNum("obj_int_inventory", platform::Num::pos_y); }
  std::string ParentOf(const std::string& name) { return scene().ParentName(name); }
  int Sounds(std::string_view fragment) {
    int n = 0;
    for (const std::string& line : platform_->sound().Journal())
      if (line.find(fragment) != std::string::npos) ++n;
    return n;
  }
  int Cursor(std::string_view constant) {
    const auto& c = world().hubs().cmn.cursors;
    const auto it = c.find(std::string(constant));
    return it == c.end() ? -2 : it->second;
  }
  int CurrentCursor() { return platform_->cursors().Current(); }

  static inline const std::vector<std::string> kItems = {
      "inv_key", "inv_coin", "inv_letter", "inv_gear", "inv_vase",
      "inv_ring", "inv_medal", "inv_cup", "inv_pin"};

 private:
  void MakeItems() {
    for (const std::string& item : kItems) {
      scene().Create(platform::ObjectKind::Spr, item, platform::roots::kStorage);
      scene().SetParams(item, {{"width", 60}, {"height", 60}, {"drawoff_x", -30},
                               {"drawoff_y", -30}, {"input", true}});
    }
  }

  TempDir dir_;
  ChapterJournal journal_;
  std::unique_ptr<platform::Platform> platform_;
};

}  // namespace testing_support
