#pragma once
// The castle kitchen on the game's own assets, started as the chapter's
// first room in a stand-in for chapter 1's start: the HUD parts its steps
// reach, the chapter's inventory module, the walkthrough file's rows, the
// expedition's stand-in, and stand-ins for the hall and the spirits room.
#include <memory>
#include <string>
#include <vector>

#include "game/levels/level1/rm_castlekitchen/castlekitchen.h"
#include "support/room_rig.h"
#include "support/study_rig.h"

namespace testing_support {

class KitchenChapter : public game::ChapterModule {
 public:
  KitchenChapter() : ChapterModule("level1") {}

  void Start(const std::optional<std::string>& param) override {
    game::World& w = world();
    game::Interface& hud = w.hubs().interface;
    w.record().inventory_autohide = false;
    hud.LockAdd();
    hud.DeployInvAdd(10);
    hud.WidgetAdd(game::InterfaceWidget_Inventory, 14, std::nullopt);
    hud.WidgetAdd(game::InterfaceWidget_BlackBarText, 20, std::nullopt);
    hud.WidgetAdd(game::InterfaceWidget_DialogVideo, 26, std::nullopt);
    hud.WidgetAdd(game::InterfaceWidget_Tutorial, 28, std::nullopt);
    hud.InventoryAutoHideLoad();
    game::ChapterDescription& game = w.game();
    game.room_names = {"rm_abandonedhall", "rm_castlekitchen", "rm_spiritsroom"};
    const game::WalkthroughTable rows = game::LoadWalkthroughFile(
        w.platform().loader(), w.log(),
        {.assets_root = w.platform().AssetsRoot(), .file = game::WalkthroughFileOf("level1")});
    for (const game::ProgressRow& row : rows.rows) {
      game.progress_names.push_back(row.event);
      game.progress_names_room.push_back(row);
    }
    game.relations.emplace();
    if (param == "exp") w.LoadModule(ExpeditionStandIn::kPath);
    if (auto* inv = dynamic_cast<game::LevelInventoryModule*>(
            w.LoadModule(game::level1::Level1InvModule::kPath)))
      inv->Init();
    w.hubs().common.LevelLoad("level1", param == "exp" ? "exp" : "std", "rm_castlekitchen",
                              std::nullopt, std::nullopt);
    w.hubs().common_impl.DeployInvRelationsCreate();
  }
};

inline void RegisterKitchenChapter(platform::ModuleRegistry& registry, ChapterJournal& journal) {
  registry.Register(std::string(kFixtureChapterPath),
                    [] { return std::make_unique<KitchenChapter>(); });
  for (const char* place : {"rm_abandonedhall", "rm_spiritsroom"}) {
    const std::string name = place;
    registry.Register("assets/levels/level1/" + name + "/mod_" + name.substr(name.find('_') + 1),
                      [name] { return std::make_unique<StudyNeighbour>(name); });
  }
  ChapterJournal* j = &journal;
  registry.Register(ExpeditionStandIn::kPath,
                    [j] { return std::make_unique<ExpeditionStandIn>(*j); });
  game::RegisterLevel1Modules(registry);
}

class KitchenRig : public ChapterRig {
 public:
  static constexpr double kStep = 4.0;

  KitchenRig()
      : ChapterRig(ChapterRigSetup{
            .game_folders = {"interface", "shared/interface", "levels/level1", "strings.json"},
            .content = RegisterKitchenChapter}) {}

  void Begin() {
    NewProfile();
    Launch();
  }
  void Launch(const std::optional<std::string>& param = std::nullopt) {
    Start(param);
    Wait(2.0);
  }
  // The next run on the same save, back in the kitchen.
  void Quit() {
    platform().Close();
    Restart();
    Launch();
  }
  game::level1::CastleKitchen& kitchen() {
    return *world().FindAs<game::level1::CastleKitchen>("rm_castlekitchen");
  }
  game::ProgressEntry& Entry(const std::string& event) { return progress().events[event]; }
  bool IsDone(const std::string& event) {
    auto it = progress().events.find(event);
    return it != progress().events.end() && it->second.done == 1;
  }
  bool IsStarted(const std::string& event) {
    auto it = progress().events.find(event);
    return it != progress().events.end() && it->second.start > 0;
  }
  void Did(std::initializer_list<const char*> events) {
    for (const char* e : events) Fire(e);
    Wait(1.0);
  }
  // Items the player brings from other rooms.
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
  void OpenZone(const std::string& zone) { Click("gzz_castlekitchen_" + zone, 3.0); }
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
  // Sound journal lines that hold both fragments.
  int SoundLines(std::string_view a, std::string_view b) {
    int n = 0;
    for (const std::string& line : platform().sound().Journal())
      if (line.find(a) != std::string::npos && line.find(b) != std::string::npos) ++n;
    return n;
  }
};

}  // namespace testing_support
