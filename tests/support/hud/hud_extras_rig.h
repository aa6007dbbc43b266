#pragma once
// The HUD extras on a fixture room: the game installed over its own widget
// layouts, a menu world whose start loads the current profile, lays out the
// room "rm_terrace" (its two loupe views, the magnifier's spot and rune, a
// zoom zone "zz_shelf" with three objects to find and the room-view parts
// that mirror them) and a hidden-object scene "ho_desk", adds the input
// lock, the inventory, the completion dialog and the composite window, and
// puts the room on screen. The room module notes its operations and the
// handlers of the shelf search. Restart() is the next run on the same data.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/game_install.h"
#include "game/shared/hubs.h"
#include "game/shared/interface/widget_ids.h"
#include "game/shared/module_paths.h"
#include "game/shared/protocols.h"
#include "game/shared/room/room_module.h"
#include "game/shared/world.h"
#include "platform/platform.h"
#include "support/framework/framework_rig.h"
#include "support/platform/log_lines.h"
#include "support/platform/player_profile.h"
#include "support/platform/temp_dir.h"
#include "support/platform/test_platform_options.h"

namespace testing_support {

// The terrace: its magnifier event and the shelf search's operation.
class TerraceRoom : public game::SceneModule {
 public:
  static constexpr std::string_view kPath = "tests/hud_extras/rm_terrace";
  static constexpr const char* kLoupeEvent = "use_wondermagnifier_2";
  static constexpr const char* kSearch = "get_shelf";
  explicit TerraceRoom(Journal& journal) : SceneModule("rm_terrace"), journal_(journal) {}
  bool Init() override {
    world().hubs().cmn.AddSubscriber(
        kSearch, [this] { journal_.Add("handler get_shelf"); }, std::string("rm_terrace"));
    return true;
  }

 protected:
  void Loaded() override {
    DefineOperation(kLoupeEvent, [this](const platform::Value&) {
      journal_.Add("operation use_wondermagnifier_2");
      world().hubs().cmn.SetEventDone(kLoupeEvent);
    });
    DefineOperation(kSearch,
                    [this](const platform::Value&) { journal_.Add("operation get_shelf"); });
  }

 private:
  Journal& journal_;
};

class DeskScene : public game::SceneModule {
 public:
  static constexpr std::string_view kPath = "tests/hud_extras/ho_desk";
  DeskScene() : SceneModule("ho_desk") {}
};

class HudExtrasRig {
 public:
  static constexpr double kTick = platform::Platform::kTick;
  static constexpr std::string_view kRoom = "rm_terrace";

  HudExtrasRig() {
    Build();
    AddPlayerProfile(platform_->profiles());
    Launch();
  }

  // The next run of the game on the same data folder.
  void Restart() {
    platform_.reset();
    Build();
    Launch();
  }

  platform::Platform& platform() { return *platform_; }
  platform::SceneGraph& scene() { return platform_->scene(); }
  game::World& world() { return *dynamic_cast<game::World*>(platform_->levels().Current()); }
  game::Hubs& hubs() { return world().hubs(); }
  game::Interface& hud() { return world().hubs().interface; }
  Journal& journal() { return journal_; }
  game::ProgressEntry& Entry(const std::string& event) {
    return world().record().progress["std"].events[event];
  }
  void Run(const std::function<void()>& fn) { platform_->Dispatch(fn); }
  void Wait(double seconds) { platform_->Advance(seconds + kTick / 2.0); }
  double Num(std::string_view object, platform::Num n) { return scene().GetNum(object, n); }
  std::string Text(std::string_view object) {
    const platform::Value v = scene().GetParam(object, "text");
    return v.is_string() ? v.get<std::string>() : std::string();
  }
  bool Locked() { return Num("obj_int_lock", platform::Num::input) != 0.0; }
  int LogCount(std::string_view fragment) const {
    return test_support::CountLogLines(platform_->log(), fragment);
  }
  int Sounded(std::string_view part) const {
    int n = 0;
    for (const std::string& line : platform_->sound().Journal())
      if (line.find(part) != std::string::npos) ++n;
    return n;
  }
  void ShowOnScreen(const std::string& room) {
    Run([&] {
      if (auto* rooms = world().FindAs<game::RoomModule>(game::RoomModule::kName))
        rooms->Switch(room);
    });
  }

 private:
  void Build() {
    platform_ = FurnishedMenuPlatform(
        dir_, {}, journal_,
        [this](game::World& w, const std::optional<std::string>&) { Furnish(w); });
    platform_->modules().Register(std::string(TerraceRoom::kPath),
                                  [this] { return std::make_unique<TerraceRoom>(journal_); });
    platform_->modules().Register(std::string(DeskScene::kPath),
                                  [] { return std::make_unique<DeskScene>(); });
  }

  void Launch() { LaunchSettled(*platform_); }

  void Furnish(game::World& w) {
    w.hubs().common.LoadCurrent();
    const std::filesystem::path fixtures = std::filesystem::path(HOG_TEST_FIXTURES) / "hud_extras";
    platform::Platform& p = w.platform();
    p.loader().LoadFile(fixtures / "rm_terrace" / "scene.json", platform::roots::kLevel);
    p.scene().Create(platform::ObjectKind::Obj, "ho_desk", platform::roots::kLevel);
    w.LoadModule(std::string(TerraceRoom::kPath));
    w.LoadModule(std::string(DeskScene::kPath));
    if (auto* room = w.FindAs<TerraceRoom>("rm_terrace")) room->Init();
    game::Interface& hud = w.hubs().interface;
    hud.LockAdd();
    hud.WidgetAdd(game::InterfaceWidget_Inventory, {.z = 14});
    hud.WidgetAdd(game::InterfaceWidget_DialogHo, {.z = 16});
    hud.DeployInvAdd(30);
    game::ProfileRecord& record = w.record();
    record.currentprogress = "std";
    w.hubs().prg.current = "std";
    game::ProgressSet& set = record.progress["std"];
    set.common.chapter = "level1";
    for (const char* event : {TerraceRoom::kLoupeEvent, TerraceRoom::kSearch}) set.events[event];
    if (auto* rooms = w.FindAs<game::RoomModule>(game::RoomModule::kName))
      rooms->Switch(std::string(kRoom));
  }

  TempDir dir_;
  Journal journal_;
  std::unique_ptr<platform::Platform> platform_;
};

}  // namespace testing_support
