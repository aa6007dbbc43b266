#pragma once
// Chapter 1's hidden-object scenes on the chapter's real scene data, in a
// small stand-in chapter: the HUD parts a scene needs (input lock,
// inventory bar, task and item panels, effects, completion dialog),
// stand-ins for the exit rooms not registered yet and walkthrough rows for
// the scenes' wins. The progress type is "std"; replays run through the real
// mystery room of the menu world (level1_replay_rig.h). Or in the chapter's
// own start, where the real rooms hold the scenes' gates.
#include <memory>
#include <string>
#include <vector>

#include "game/interface/int_lock/lock_widget.h"
#include "support/level1_registration.h"
#include "game/shared/interface/widget_ids.h"
#include "game/shared/interface/widgets/int_inventory/inventory_widget.h"
#include "support/chapter_rig.h"
#include "support/composite_rig.h"
#include "support/level1_rig.h"

namespace testing_support {

struct HoSceneRigSetup {
  std::string prg_type = "std";
  // Chapter 1's own start, HUD and rooms, whose gates lead into the scenes;
  // otherwise the small stand-in chapter below.
  bool own_chapter = false;
};

struct HoSceneRow {
  std::string event;
  std::string place;
  std::vector<std::string> prerequisites;
};

// Each scene's win stands behind its room's opening, as the provisional
// walkthrough rows have it.
inline const std::vector<HoSceneRow> kHoSceneRows = {
    {"opn_mediumsstudy", "rm_mediumsstudy", {""}},
    {"win_homediumagatha", "rm_mediumsstudy", {"opn_mediumsstudy"}},
    {"opn_abandonedhall", "rm_abandonedhall", {""}},
    {"win_hospiritsvictim", "rm_abandonedhall", {"opn_abandonedhall"}},
    {"opn_basementcorridor", "rm_basementcorridor", {""}},
    {"get_thorns34", "rm_basementcorridor", {"opn_basementcorridor"}},
    {"use_grandfathersportrait", "rm_basementcorridor", {"opn_basementcorridor"}},
    {"use_ancestorsportrait", "rm_basementcorridor", {"opn_basementcorridor"}},
    {"use_raysportrait", "rm_basementcorridor", {"opn_basementcorridor"}},
    {"win_hofamilyhistory", "rm_basementcorridor", {"opn_basementcorridor"}},
};
inline const std::vector<std::string> kHoSceneRooms = {"rm_mediumsstudy",     "rm_abandonedhall",
                                                       "rm_basementcorridor", "ho_homediumagatha",
                                                       "ho_hospiritsvictim",  "ho_hofamilyhistory"};

class HoSceneChapter : public game::ChapterModule {
 public:
  HoSceneChapter(ChapterJournal& journal, HoSceneRigSetup setup)
      : ChapterModule("level1"), journal_(journal), setup_(std::move(setup)) {}

  void Start(const std::optional<std::string>&) override {
    game::World& w = world();
    game::Interface& hud = w.hubs().interface;
    w.record().inventory_autohide = false;
    hud.LockAdd();
    hud.WidgetAdd(game::InterfaceWidget_Inventory, {.z = 14});
    hud.WidgetAdd(game::InterfaceWidget_Effects, {.z = 15});
    hud.WidgetAdd(game::InterfaceWidget_DialogHo, {.z = 16});
    hud.WidgetAdd(game::InterfaceWidget_TaskPanel, {.z = 12});
    hud.WidgetAdd(game::InterfaceWidget_ItemPanel, {.z = 11});
    hud.InventoryAutoHideLoad();
    game::ChapterDescription& game = w.game();
    game.room_names = kHoSceneRooms;
    for (const HoSceneRow& row : kHoSceneRows) {
      game.progress_names.push_back(row.event);
      game.progress_names_room.push_back({row.event, row.place, row.prerequisites});
    }
    game.relations.emplace();
    w.hubs().common.LevelLoad("level1", setup_.prg_type, "rm_mediumsstudy", {});
  }

 private:
  ChapterJournal& journal_;
  HoSceneRigSetup setup_;
};

inline void RegisterHoSceneChapter(platform::ModuleRegistry& registry, ChapterJournal& journal,
                                   const HoSceneRigSetup& setup) {
  ChapterJournal* j = &journal;
  RegisterLevel1Modules(registry);
  registry.Register(std::string(kFixtureChapterPath),
                    [j, setup] { return std::make_unique<HoSceneChapter>(*j, setup); });
  for (const char* room : {"rm_mediumsstudy", "rm_abandonedhall", "rm_basementcorridor"}) {
    const std::string name = room;
    registry.Register("assets/levels/level1/" + name + "/mod_" + name.substr(3),
                      [name, j] { return std::make_unique<StandInRoom>(name, *j); });
  }
}

class HoSceneRig : public ChapterRig {
 public:
  static constexpr const char* kBarClickArea = "obj_int_blackbartext_transpanent";

  explicit HoSceneRig(HoSceneRigSetup setup = {})
      : ChapterRig(setup.own_chapter ? Level1RigSetup() : StandInSetup(setup)) {}

  void Begin() {
    NewProfile();
    Launch();
  }
  // The chapter started on the saved profile; the HUD settled.
  void Launch() {
    Start();
    Wait(2.0);
  }
  void Reload() {
    Run([&] { hubs().common.SaveAll(); });
    Restart();
    Launch();
  }
  // Into the scene, the fade-in over.
  void Enter(const std::string& scene) {
    GotoRoom(scene);
    Wait(2.0);
  }
  // Through the gate as the player clicks it, the fade-in over.
  bool EnterThrough(const std::string& gate) {
    const bool clicked = platform().Click(gate);
    Wait(2.0);
    return clicked;
  }
  // A shown black-bar text clicked away, as the player reads it before the
  // search goes on.
  void ReadBar() {
    const platform::Object* bar = scene().Find(kBarClickArea);
    if (!bar || !platform::TakesInput(scene(), *bar)) return;
    platform().Click(kBarClickArea);
    Wait(0.5);
  }
  bool Click(const std::string& object) { return platform().Click(object); }
  double Alpha(const std::string& object) {
    return scene().GetNum(object, platform::Num::alp, -1.0);
  }

 private:
  static ChapterRigSetup StandInSetup(const HoSceneRigSetup& setup) {
    return {.game_folders = {"interface", "shared/interface", "levels/level1", "strings.json"},
            .content = [setup](platform::ModuleRegistry& r, ChapterJournal& j) {
              RegisterHoSceneChapter(r, j, setup);
            }};
  }
};

}  // namespace testing_support
