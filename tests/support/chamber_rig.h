#pragma once
// The torture chamber on the game's own assets, started as the chapter's
// first room in a stand-in for chapter 1's start: the HUD parts its steps and
// its puzzle reach, the chapter's inventory module, the walkthrough file's
// rows, the real turning mechanism, a stand-in for the basement corridor,
// and a stand-in chapter 2 that notes its start in the journal.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/levels/level1/rm_torturechamber/torturechamber.h"
#include "platform/release_notices.h"
#include "support/study_rig.h"

namespace testing_support {

class ChamberChapter : public game::ChapterModule {
 public:
  ChamberChapter() : ChapterModule("level1") {}

  void Start(const std::optional<std::string>& param) override {
    game::World& w = world();
    game::Interface& hud = w.hubs().interface;
    w.record().inventory_autohide = false;
    hud.LockAdd();
    hud.DeployInvAdd(10);
    hud.WidgetAdd(game::InterfaceWidget_Inventory, 14, std::nullopt);
    hud.WidgetAdd(game::InterfaceWidget_BtnHint, 15, std::nullopt);
    hud.WidgetAdd(game::InterfaceWidget_BtnSkip, 15, std::nullopt);
    hud.WidgetAdd(game::InterfaceWidget_InfoPanel, 12, std::nullopt);
    hud.ButtonResetAdd(std::nullopt);
    hud.WidgetAdd(game::InterfaceWidget_BlackBarText, 20, std::nullopt);
    hud.WidgetAdd(game::InterfaceWidget_DialogVideo, 26, std::nullopt);
    hud.WidgetAdd(game::InterfaceWidget_Tutorial, 28, std::nullopt);
    hud.InventoryAutoHideLoad();
    game::ChapterDescription& game = w.game();
    game.room_names = {"rm_basementcorridor", "rm_torturechamber", "mg_mgturningmechanism"};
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
    w.hubs().common.LevelLoad("level1", param == "exp" ? "exp" : "std", "rm_torturechamber",
                              std::nullopt, std::nullopt);
    w.hubs().common_impl.DeployInvRelationsCreate();
  }
};

// Chapter 2 as far as the chamber's end needs it: its start, noted.
class ChamberNextChapter : public game::ChapterModule {
 public:
  explicit ChamberNextChapter(ChapterJournal& journal)
      : ChapterModule("level2"), journal_(journal) {}
  void Start(const std::optional<std::string>&) override {
    game::ProfileRecord& record = world().record();
    const game::ProgressCommon& common = record.progress[record.currentprogress].common;
    journal_.Add("level2.Start " + common.chapter + " " + common.currentroom.value_or(""),
                 world().platform().Now());
  }

 private:
  ChapterJournal& journal_;
};

inline void RegisterChamberChapter(platform::ModuleRegistry& registry, ChapterJournal& journal) {
  ChapterJournal* j = &journal;
  registry.Register(std::string(kFixtureChapterPath),
                    [] { return std::make_unique<ChamberChapter>(); });
  registry.Register("assets/levels/level1/rm_basementcorridor/mod_basementcorridor",
                    [] { return std::make_unique<StudyNeighbour>("rm_basementcorridor"); });
  registry.Register("assets/levels/level2/mod_level2",
                    [j] { return std::make_unique<ChamberNextChapter>(*j); });
  game::RegisterLevel1Modules(registry);
}

class ChamberRig : public ChapterRig {
 public:
  static constexpr double kEntrance = 2.0;

  ChamberRig()
      : ChapterRig(ChapterRigSetup{
            .game_folders = {"interface", "shared/interface", "levels/level1", "strings.json"},
            .content = RegisterChamberChapter}) {}

  void Begin() {
    NewProfile();
    Launch();
  }
  void Launch() {
    Start();
    Wait(2.0);
    releases_ = 0;
    platform().bus().Subscribe(
        std::string(platform::notices::kReleaseUnused),
        [this](const platform::Value&) { ++releases_; }, platform::kPlatformOwner);
  }
  // The next run on the same save, back in the chamber.
  void Quit() {
    platform().Close();
    Restart();
    Launch();
  }
  int Releases() const { return releases_; }
  int Switches() const {
    const auto texts = journal().With({"level2.Start"});
    return static_cast<int>(texts.size());
  }
  bool IsDone(const std::string& event) {
    auto it = progress().events.find(event);
    return it != progress().events.end() && it->second.done == 1;
  }
  game::ProgressEntry& Entry(const std::string& event) { return progress().events[event]; }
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
  void OpenZone(const std::string& zone) { Click("gzz_torturechamber_" + zone, 3.0); }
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
  // Every charge the skip button waits for, then its press.
  bool PressSkip() {
    Run([&] { hubs().interface.ButtonSkipReload(0.0, std::nullopt); });
    Wait(0.5);
    return Click("obj_int_button_skip_button");
  }
  bool PressReset() { return Click("obj_int_button_reset_impl"); }

 private:
  int releases_ = 0;
};

}  // namespace testing_support
