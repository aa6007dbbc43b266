#pragma once
// The abandoned hall on the game's own assets, started as the chapter's
// first room in a stand-in for chapter 1's start: the HUD parts its steps
// reach, the chapter's inventory module, the walkthrough file's rows, and
// stand-ins for the lock game, the spirits' victim scene and the kitchen.
#include <memory>
#include <string>
#include <vector>

#include "game/levels/level1/rm_abandonedhall/abandonedhall.h"
#include "support/study_rig.h"

namespace testing_support {

class HallChapter : public game::ChapterModule {
 public:
  HallChapter() : ChapterModule("level1") {}

  void Start(const std::optional<std::string>& param) override {
    game::World& w = world();
    game::Interface& hud = w.hubs().interface;
    w.record().inventory_autohide = false;
    hud.LockAdd();
    hud.DeployInvAdd(10);
    hud.WidgetAdd(game::InterfaceWidget_Inventory, 14, std::nullopt);
    hud.WidgetAdd(game::InterfaceWidget_BlackBarText, 20, std::nullopt);
    hud.WidgetAdd(game::InterfaceWidget_DialogVideo, 26, std::nullopt);
    hud.WidgetAdd(game::InterfaceWidget_DialogCharacter, 27, std::nullopt);
    hud.WidgetAdd(game::InterfaceWidget_Tutorial, 28, std::nullopt);
    hud.InventoryAutoHideLoad();
    game::ChapterDescription& game = w.game();
    game.room_names = {"rm_mediumsstudy", "rm_abandonedhall", "rm_castlekitchen", "mg_mglock",
                       "ho_hospiritsvictim"};
    const game::WalkthroughTable rows = game::LoadWalkthroughFile(
        w.platform().loader(), w.log(),
        {.assets_root = w.platform().AssetsRoot(), .file = game::WalkthroughFileOf("level1")});
    for (const game::ProgressRow& row : rows.rows) {
      game.progress_names.push_back(row.event);
      game.progress_names_room.push_back(row);
    }
    game.relations.emplace();
    if (auto* inv = dynamic_cast<game::LevelInventoryModule*>(
            w.LoadModule(game::level1::Level1InvModule::kPath)))
      inv->Init();
    w.hubs().common.LevelLoad("level1", param == "exp" ? "exp" : "std", "rm_abandonedhall",
                              std::nullopt, std::nullopt);
    w.hubs().common_impl.DeployInvRelationsCreate();
  }
};

inline void RegisterHallChapter(platform::ModuleRegistry& registry, ChapterJournal&) {
  registry.Register(std::string(kFixtureChapterPath),
                    [] { return std::make_unique<HallChapter>(); });
  for (const char* place : {"ho_hospiritsvictim", "mg_mglock", "rm_castlekitchen"}) {
    const std::string name = place;
    registry.Register("assets/levels/level1/" + name + "/mod_" + name.substr(name.find('_') + 1),
                      [name] { return std::make_unique<StudyNeighbour>(name); });
  }
  game::RegisterLevel1Modules(registry);
}

class HallRig : public ChapterRig {
 public:
  static constexpr double kEntrance = 3.0;

  HallRig()
      : ChapterRig(ChapterRigSetup{
            .game_folders = {"interface", "shared/interface", "levels/level1", "strings.json"},
            .content = RegisterHallChapter}) {}

  void Begin() {
    NewProfile();
    Launch();
  }
  void Launch(const std::optional<std::string>& param = std::nullopt) {
    Start(param);
    Wait(2.0);
  }
  // The next run on the same save, back in the hall.
  void Quit() {
    platform().Close();
    Restart();
    Launch();
  }
  void Did(std::initializer_list<const char*> events) {
    for (const char* e : events) Fire(e);
    Wait(1.0);
  }
  bool Exists(const std::string& object) { return scene().Exists(object); }
  double Num(const std::string& object, platform::Num n) { return scene().GetNum(object, n); }
  double Alpha(const std::string& object) { return Num(object, platform::Num::alp); }
  bool Click(const std::string& object, double settle = 0.5) {
    const bool clicked = platform().Click(object);
    Wait(settle);
    return clicked;
  }
  void OpenZone(const std::string& zone) { Click("gzz_abandonedhall_" + zone, 3.0); }
  void CloseZone() {
    Run([&] { hubs().common.CloseSubRoom(); });
    Wait(1.5);
  }
  std::optional<std::string> OpenZoneName() { return hubs().common.GetCurrentSubRoom(); }
  std::string CurrentRoom() { return hubs().common.GetCurrentRoom().value_or(""); }
};

}  // namespace testing_support
