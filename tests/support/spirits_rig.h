#pragma once
// The spirits room on the game's own assets, started as the chapter's first
// room in a stand-in for chapter 1's start: the HUD parts its steps reach,
// the chapter's inventory module, the walkthrough file's rows, the real
// stash mini-game, and stand-ins for the kitchen and the basement corridor.
#include <memory>
#include <string>
#include <vector>

#include "game/levels/level1/rm_spiritsroom/spiritsroom.h"
#include "support/study_rig.h"

namespace testing_support {

class SpiritsChapter : public game::ChapterModule {
 public:
  SpiritsChapter() : ChapterModule("level1") {}

  void Start(const std::optional<std::string>& param) override {
    game::World& w = world();
    game::Interface& hud = w.hubs().interface;
    w.record().inventory_autohide = false;
    hud.LockAdd();
    hud.DeployInvAdd(10);
    hud.WidgetAdd(game::InterfaceWidget_Inventory, 14, std::nullopt);
    hud.WidgetAdd(game::InterfaceWidget_BlackBarText, 20, std::nullopt);
    hud.WidgetAdd(game::InterfaceWidget_Tutorial, 28, std::nullopt);
    hud.InventoryAutoHideLoad();
    game::ChapterDescription& game = w.game();
    game.room_names = {"rm_castlekitchen", "rm_spiritsroom", "rm_basementcorridor", "mg_mgstash"};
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
    w.hubs().common.LevelLoad("level1", param == "exp" ? "exp" : "std", "rm_spiritsroom",
                              std::nullopt, std::nullopt);
    w.hubs().common_impl.DeployInvRelationsCreate();
  }
};

inline void RegisterSpiritsChapter(platform::ModuleRegistry& registry, ChapterJournal&) {
  registry.Register(std::string(kFixtureChapterPath),
                    [] { return std::make_unique<SpiritsChapter>(); });
  for (const char* place : {"rm_castlekitchen", "rm_basementcorridor"}) {
    const std::string name = place;
    registry.Register("assets/levels/level1/" + name + "/mod_" + name.substr(name.find('_') + 1),
                      [name] { return std::make_unique<StudyNeighbour>(name); });
  }
  game::RegisterLevel1Modules(registry);
}

class SpiritsRig : public ChapterRig {
 public:
  SpiritsRig()
      : ChapterRig(ChapterRigSetup{
            .game_folders = {"interface", "shared/interface", "levels/level1", "strings.json"},
            .content = RegisterSpiritsChapter}) {}

  void Begin() {
    NewProfile();
    Launch();
  }
  void Launch() {
    Start();
    Wait(2.0);
  }
  // The next run on the same save, back in the room.
  void Quit() {
    platform().Close();
    Restart();
    Launch();
  }

  game::level1::SpiritsRoom* room() {
    return world().FindAs<game::level1::SpiritsRoom>(game::level1::SpiritsRoom::kRoom);
  }
  bool IsDone(const std::string& event) {
    auto it = progress().events.find(event);
    return it != progress().events.end() && it->second.done == 1;
  }
  void Did(std::initializer_list<const char*> events) {
    for (const char* e : events) Fire(e);
    Wait(1.0);
  }
  void Give(std::initializer_list<const char*> items) {
    Run([&] {
      for (const char* item : items) hubs().interface.InventoryItemAdd(item, "", std::nullopt, {});
    });
    Wait(1.0);
  }
  std::vector<std::string> Items() {
    std::vector<std::string> out;
    if (auto* bar = world().FindAs<game::InventoryWidget>(game::InventoryWidget::kName))
      for (const game::InventoryEntry& e : bar->Entries()) out.push_back(e.name);
    return out;
  }
  bool Has(const std::string& item) {
    const auto items = Items();
    return std::find(items.begin(), items.end(), item) != items.end();
  }
  bool Exists(const std::string& object) { return scene().Exists(object); }
  double Num(const std::string& object, platform::Num n) { return scene().GetNum(object, n); }
  double Alpha(const std::string& object) { return Num(object, platform::Num::alp); }
  bool Click(const std::string& object, double settle = 0.5) {
    const bool clicked = platform().Click(object);
    Wait(settle);
    return clicked;
  }
  void OpenZone(const std::string& zone) { Click("gzz_spiritsroom_" + zone, 3.0); }
  void CloseZone() {
    Run([&] { hubs().common.CloseSubRoom(); });
    Wait(1.5);
  }
  std::optional<std::string> OpenZoneName() { return hubs().common.GetCurrentSubRoom(); }
  std::string CurrentRoom() { return hubs().common.GetCurrentRoom().value_or(""); }
  int Sounds(std::string_view fragment) {
    int n = 0;
    for (const std::string& line : platform().sound().Journal())
      if (line.find(fragment) != std::string::npos) ++n;
    return n;
  }
};

}  // namespace testing_support
