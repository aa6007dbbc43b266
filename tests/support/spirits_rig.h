#pragma once
// The spirits room on the game's own assets, entered as a chapter 1 start
// in that room: the HUD parts its steps reach, the chapter's inventory and
// walkthrough file, and stand-ins for the rooms and the stash it leads to.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/levels/common/walkthrough_file.h"
#include "game/levels/level1/level1_inv/level1_inv_module.h"
#include "game/levels/level1/level1_modules.h"
#include "game/levels/level1/rm_spiritsroom/spiritsroom.h"
#include "game/shared/interface/widget_ids.h"
#include "game/shared/interface/widgets/int_inventory/inventory_widget.h"
#include "platform/hit_test.h"
#include "support/chapter_rig.h"

namespace testing_support {

class SpiritsNeighbour : public game::SceneModule {
 public:
  explicit SpiritsNeighbour(std::string name) : SceneModule(std::move(name)) {}
  bool Init() override {
    platform::SceneGraph& scene = world().platform().scene();
    if (!scene.Exists(Name()))
      scene.Create(platform::ObjectKind::Obj, Name(), platform::roots::kLevel);
    return true;
  }
};

class SpiritsChapter : public game::ChapterModule {
 public:
  SpiritsChapter() : ChapterModule("level1") {}

  void Start(const std::optional<std::string>&) override {
    game::World& w = world();
    game::Interface& hud = w.hubs().interface;
    w.record().inventory_autohide = false;
    hud.LockAdd();
    hud.DeployInvAdd(10);
    hud.WidgetAdd(game::InterfaceWidget_Inventory, 14, std::nullopt);
    hud.WidgetAdd(game::InterfaceWidget_BlackBarText, 20, std::nullopt);
    hud.InventoryAutoHideLoad();
    game::ChapterDescription& game = w.game();
    game.room_names = {"rm_spiritsroom", "rm_castlekitchen", "rm_basementcorridor", "mg_mgstash"};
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
    w.hubs().common.LevelLoad("level1", "std", "rm_spiritsroom", std::nullopt, std::nullopt);
    w.hubs().common_impl.DeployInvRelationsCreate();
  }
};

inline void RegisterSpiritsChapter(platform::ModuleRegistry& registry, ChapterJournal&) {
  registry.Register(std::string(kFixtureChapterPath),
                    [] { return std::make_unique<SpiritsChapter>(); });
  for (const char* room : {"rm_castlekitchen", "rm_basementcorridor", "mg_mgstash"}) {
    const std::string name = room;
    const std::string bare = name.substr(name.find('_') + 1);
    registry.Register("assets/levels/level1/" + name + "/mod_" + bare,
                      [name] { return std::make_unique<SpiritsNeighbour>(name); });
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
    Start(std::nullopt);
    Wait(2.0);
  }
  void Quit() {
    platform().Close();
    Restart();
    Launch();
  }

  game::level1::SpiritsRoom& spirits() {
    return *world().FindAs<game::level1::SpiritsRoom>("rm_spiritsroom");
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
  bool IsDone(const std::string& event) {
    auto it = progress().events.find(event);
    return it != progress().events.end() && it->second.done == 1;
  }
  // Events set done as the player did them, without their steps.
  void Did(std::initializer_list<const char*> events) {
    for (const char* e : events) Fire(e);
    Wait(1.0);
  }
  // An item brought from another room.
  void Give(const std::string& item) {
    Run([&] { hubs().interface.InventoryItemAdd(item, std::nullopt, std::nullopt, {}); });
    Wait(1.0);
  }
  std::optional<std::string> CurrentRoom() { return hubs().common.GetCurrentRoom(); }
  bool Exists(const std::string& object) { return scene().Exists(object); }
  double Num(const std::string& object, platform::Num n) { return scene().GetNum(object, n); }
  double Alpha(const std::string& object) { return Num(object, platform::Num::alp); }
  bool Click(const std::string& object, double settle = 0.5) {
    const bool clicked = platform().Click(object);
    Wait(settle);
    return clicked;
  }
  void OpenZone(const std::string& zone) { Click("gzz_spiritsroom_" + zone, 1.5); }
  void CloseZone() {
    Run([&] { hubs().common.CloseSubRoom(); });
    Wait(1.5);
  }
  std::optional<std::string> OpenZoneName() { return hubs().common.GetCurrentSubRoom(); }
  int Sounds(std::string_view fragment) {
    int n = 0;
    for (const std::string& line : platform().sound().Journal())
      if (line.find(fragment) != std::string::npos) ++n;
    return n;
  }
  bool Drop(const std::string& item, const std::string& target, double settle = 0.0) {
    const platform::Object* from = scene().Find(item);
    const platform::Object* to = scene().Find(target);
    if (!from || !to) return false;
    const platform::Vec2 a = platform::InputAreaCentre(scene(), *from);
    const platform::Vec2 b = platform::InputAreaCentre(scene(), *to);
    platform::InputSystem& input = platform().input();
    input.MouseMove(a);
    input.MouseDown(a);
    constexpr int kSteps = 10;
    for (int i = 1; i <= kSteps; ++i) {
      input.MouseMove({a.x + (b.x - a.x) * i / kSteps, a.y + (b.y - a.y) * i / kSteps});
      Wait(0.05);
    }
    Wait(0.3);
    const bool dragged = input.Dragging();
    input.MouseUp(b);
    if (input.Dragging()) {
      input.MouseDown(b);
      input.MouseUp(b);
    }
    if (settle > 0.0) Wait(settle);
    return dragged;
  }
};

}  // namespace testing_support
