#pragma once
// The medium's study on the game's own assets, in a stand-in for the
// chapter start of chapter 1: the HUD parts the study's steps reach, the
// chapter's inventory module, and walkthrough rows for the study's events
// from the chapter's walkthrough file.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/levels/common/walkthrough_file.h"
#include "game/levels/level1/level1_inv/level1_inv_module.h"
#include "game/levels/level1/level1_modules.h"
#include "game/levels/level1/rm_mediumsstudy/mediumsstudy.h"
#include "game/shared/interface/widget_ids.h"
#include "game/shared/interface/widgets/int_inventory/inventory_widget.h"
#include "platform/hit_test.h"
#include "support/chapter_rig.h"
#include "support/level1_rig.h"

namespace testing_support {

// A stand-in for a room the study leads to.
class StudyNeighbour : public game::SceneModule {
 public:
  explicit StudyNeighbour(std::string name) : SceneModule(std::move(name)) {}
  bool Init() override {
    platform::SceneGraph& scene = world().platform().scene();
    if (!scene.Exists(Name()))
      scene.Create(platform::ObjectKind::Obj, Name(), platform::roots::kLevel);
    return true;
  }
};

class StudyChapter : public game::ChapterModule {
 public:
  StudyChapter() : ChapterModule("level1") {}

  // A start parameter "exp" plays the expedition's replay.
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
    game.room_names = {"rm_mediumsstudy", "rm_abandonedhall"};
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
    w.hubs().common.LevelLoad("level1", param == "exp" ? "exp" : "std", "rm_mediumsstudy",
                              std::nullopt, std::nullopt);
    w.hubs().common_impl.DeployInvRelationsCreate();
  }
};

// The stand-ins first: they take the places of the chapter's own modules.
inline void RegisterStudyChapter(platform::ModuleRegistry& registry, ChapterJournal&) {
  registry.Register(std::string(kFixtureChapterPath),
                    [] { return std::make_unique<StudyChapter>(); });
  registry.Register("assets/levels/level1/rm_abandonedhall/mod_abandonedhall",
                    [] { return std::make_unique<StudyNeighbour>("rm_abandonedhall"); });
  game::RegisterLevel1Modules(registry);
}

class StudyRig : public ChapterRig {
 public:
  static constexpr double kIntroSeconds = 7.0;

  // The chapter's own start by default; the stand-in chapter for what it
  // cannot start (the expedition's progress type).
  explicit StudyRig(bool own_chapter = true)
      : ChapterRig(own_chapter ? Level1RigSetup()
                               : ChapterRigSetup{.game_folders = {"interface", "shared/interface",
                                                                  "levels/level1", "strings.json"},
                                                 .content = RegisterStudyChapter}) {}

  void Begin() {
    NewProfile();
    Launch();
  }
  void Launch(const std::optional<std::string>& param = std::nullopt) {
    Start(param);
    Wait(2.0);
  }
  // Past the intro, the new task's dialog clicked away as the player does.
  void PastIntro() {
    Wait(kIntroSeconds);
    if (const platform::Object* o = scene().Find("obj_int_dialog_task");
        o && scene().EffectivelyVisible(*o))
      Click("obj_int_dialog_task", 2.0);
  }
  void Quit() {
    platform().Close();
    Restart();
    Launch();
  }

  game::level1::MediumsStudy& study() {
    return *world().FindAs<game::level1::MediumsStudy>("rm_mediumsstudy");
  }
  // Events set done as the player did them, without their steps.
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
  void OpenZone(const std::string& zone) { Click("gzz_mediumsstudy_" + zone, 3.0); }
  void CloseZone() {
    Run([&] { hubs().common.CloseSubRoom(); });
    Wait(1.5);
  }
  std::optional<std::string> OpenZoneName() { return hubs().common.GetCurrentSubRoom(); }
};

}  // namespace testing_support
