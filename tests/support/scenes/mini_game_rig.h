#pragma once
// A chapter's mini-games in a small chapter over the game's own assets: the
// chapter's table run by StoryChapter with the real HUD parts a mini-game
// uses (lock, inventory, hint and skip buttons, info panel with its reset
// button), its inventory and mini-game modules and stand-in owner rooms
// with the entry gates, as the rows of the chapter the rig is given say.
// Replays run through the real mystery room of the menu world
// (replay_rig.h).
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "game/levels/common/chapter/chapter_table.h"
#include "game/levels/common/mini_game/mini_game_module.h"
#include "game/shared/hubs.h"
#include "game/shared/interface/widget_ids.h"
#include "game/shared/interface/widgets/int_inventory/inventory_widget.h"
#include "platform/hit_test.h"
#include "support/chapter/chapter_rig.h"
#include "support/chapter/rig_chapter.h"
#include "support/chapter/table_chapter.h"

namespace testing_support {

struct MiniGameRow {
  const char* event;
  const char* place;
};

// A room that holds a mini-game's gate, and the game without its prefix.
struct MiniGameOwner {
  std::string room;
  std::string game;
};

// The game's record, as its chapter's module holds it; none when no
// chapter of the catalogue holds the game.
inline std::optional<game::MiniGameRecord> MiniGameRecordOf(std::string_view module) {
  for (const game::SceneModuleRow& scene : GameChapterHolding(module).scenes) {
    if (game::SceneModuleName(scene) != module || !scene.factory) continue;
    const std::unique_ptr<platform::Module> made = scene.factory();
    if (const auto* mini = dynamic_cast<const game::MiniGameModule*>(made.get()))
      return mini->record();
  }
  return std::nullopt;
}

// A game's names as its chapter's module records them: its win event, its
// way back, the room that way leads to and the gate from there into it.
struct MiniGameNames {
  std::string win;
  std::string exit;
  std::string room;
  std::string gate;
};

// None when no chapter of the catalogue holds the game.
inline MiniGameNames MiniGameNamesOf(std::string_view module) {
  const std::optional<game::MiniGameRecord> r = MiniGameRecordOf(module);
  if (!r) return {};
  return {game::MiniGameWinEvent(*r), game::MiniGameExitGate(*r), r->owner_room,
          game::MiniGameEntryGate(*r)};
}

// What a chapter's mini-games stand in: the chapter's table (its inventory
// and mini-game modules), the room its stand-in starts in, the owner rooms
// and the walkthrough rows of the games' wins and what they give.
struct MiniGameChapterRows {
  // A table of the catalogue: it outlives the rig.
  const game::ChapterSpec& spec;
  std::string start_room;
  std::vector<MiniGameOwner> owners;
  std::vector<MiniGameRow> rows;
  // More HUD widgets (the map button, the character dialogue) for a game
  // that uses them.
  std::vector<std::string_view> more_widgets = {};
  // More asset folders the games need (the message boxes' dialogs).
  std::vector<std::string> folders = {};
};

// What one game's rig adds to its chapter's rows.
struct OneGameExtras {
  std::vector<std::string_view> more_widgets = {};
  std::vector<std::string> folders = {};
};

// An owner room: its root and the gate into its game, made in code.
class MiniGameOwnerRoom : public game::SceneModule {
 public:
  MiniGameOwnerRoom(std::string name, std::string game, ChapterJournal& journal)
      : SceneModule(std::move(name)), game_(std::move(game)), journal_(journal) {}
  bool Init() override {
    platform::Platform& p = world().platform();
    platform::SceneGraph& scene = p.scene();
    if (!scene.Exists(Name()))
      scene.Create(platform::ObjectKind::Obj, Name(), platform::roots::kLevel);
    const std::string gate = "gmg_" + Name().substr(3) + "_" + game_;
    if (game_.empty() || scene.Exists(gate)) return true;
    platform::Object* g = scene.Create(platform::ObjectKind::Obj, gate, Name());
    for (auto [n, v] : {std::pair{platform::Num::pos_x, 512.0},
                        {platform::Num::pos_y, 384.0},
                        {platform::Num::width, 100.0},
                        {platform::Num::height, 100.0},
                        {platform::Num::input, 1.0}})
      scene.SetNum(*g, n, v);
    game::World* w = &world();
    const std::string target = "mg_" + game_;
    scene.SetHandler(gate, platform::InputEvent::MouseDown,
                     platform::Handler{p.lifetime().Current(), [w, target](const platform::Value&) {
                                         w->hubs().common.GotoRoom(target, {.fade = true});
                                       }});
    return true;
  }
  bool Open() override {
    journal_.Add(Name() + ".Open", world().platform().Now());
    return true;
  }

 private:
  std::string game_;
  ChapterJournal& journal_;
};

// The chapter's table cut to the owner rooms and its mini-games, with the
// HUD parts a mini-game uses; no menu modules and no collectibles.
inline std::shared_ptr<game::ChapterSpec> MiniGameChapterTable(const MiniGameChapterRows& rows) {
  auto spec = std::make_shared<game::ChapterSpec>(rows.spec);
  spec->start_room = rows.start_room;
  spec->scenes.clear();
  for (const MiniGameOwner& owner : rows.owners) spec->scenes.push_back(SceneRowOf(owner.room));
  // A row without a factory is a game not built yet.
  for (const game::SceneModuleRow& scene : rows.spec.scenes)
    if (scene.kind == game::SceneKind::MiniGame && scene.factory) spec->scenes.push_back(scene);
  // The scenes that the rooms' gates name stand in, so that the gates lead somewhere.
  for (const game::SceneModuleRow& scene : rows.spec.scenes)
    if (scene.kind == game::SceneKind::HiddenObject)
      spec->scenes.push_back({scene.kind, scene.name});
  spec->menu_modules.clear();
  game::ChapterHudRows hud{.widgets = game::StoryHudWidgets(
                               {game::InterfaceWidget_Inventory, game::InterfaceWidget_BtnHint,
                                game::InterfaceWidget_BtnSkip, game::InterfaceWidget_InfoPanel}),
                           .extras = LockAndDeployRows()};
  for (std::string_view id : rows.more_widgets)
    hud.widgets.push_back(game::StoryHudWidgets({id}).front());
  hud.extras.push_back({.add = &game::Interface::ButtonResetAdd});
  for (const game::HudWidgetRow& row : game::StoryHud().widgets)
    if (std::find(rows.more_widgets.begin(), rows.more_widgets.end(), row.id) !=
        rows.more_widgets.end())
      hud.widgets.push_back(row);
  spec->hud = std::move(hud);
  return spec;
}

// The games' walkthrough rows, for the chapter's walkthrough file.
inline std::vector<game::ProgressRow> MiniGameWalkthrough(const MiniGameChapterRows& rows) {
  std::vector<game::ProgressRow> out;
  for (const MiniGameRow& row : rows.rows) out.push_back({row.event, row.place, {""}});
  return out;
}

// A start parameter is never a developer jump here.
class MiniGameChapter : public TableChapter {
 public:
  explicit MiniGameChapter(const MiniGameChapterRows& rows)
      : TableChapter(MiniGameChapterTable(rows)) {}
  void Start(const std::optional<std::string>&) override { TableChapter::Start(std::nullopt); }
};

inline void RegisterMiniGameChapter(platform::ModuleRegistry& registry, ChapterJournal& journal,
                                    const MiniGameChapterRows& rows) {
  ChapterJournal* j = &journal;
  const game::ChapterSpec& spec = rows.spec;
  // The inventory module and the games alone: this small chapter stands in
  // for the real chapter module and rooms of the chapter's own list.
  registry.Register(game::InventoryModulePath(spec), spec.inventory.factory);
  for (const game::SceneModuleRow& scene : spec.scenes)
    if (scene.kind == game::SceneKind::MiniGame && scene.factory)
      registry.Register(game::SceneModulePath(spec, scene), scene.factory);
  registry.Register(game::ChapterModulePath(spec),
                    [rows] { return std::make_unique<MiniGameChapter>(rows); });
  for (const game::SceneModuleRow& scene : spec.scenes) {
    if (scene.kind != game::SceneKind::HiddenObject) continue;
    const std::string name = game::SceneModuleName(scene);
    registry.Register(game::SceneModulePath(spec, scene),
                      [name, j] { return std::make_unique<MiniGameOwnerRoom>(name, "", *j); });
  }
  for (const MiniGameOwner& owner : rows.owners) {
    const std::string name = owner.room;
    const std::string g = owner.game;
    const game::SceneModuleRow room{.kind = game::SceneKind::Room, .name = name.substr(3)};
    registry.Register(game::SceneModulePath(spec, room),
                      [name, g, j] { return std::make_unique<MiniGameOwnerRoom>(name, g, *j); });
  }
}

class MiniGameRig : public ChapterRig {
  static std::vector<std::string> GameFolders(const MiniGameChapterRows& rows) {
    std::vector<std::string> folders = {"interface", "shared/interface", "levels/" + rows.spec.name,
                                        "strings.json"};
    folders.insert(folders.end(), rows.folders.begin(), rows.folders.end());
    return folders;
  }

 public:
  explicit MiniGameRig(const MiniGameChapterRows& rows)
      : ChapterRig(ChapterRigSetup{
            .game_folders = GameFolders(rows),
            .content =
                [rows](platform::ModuleRegistry& registry, ChapterJournal& journal) {
                  RegisterMiniGameChapter(registry, journal, rows);
                },
            .chapter = rows.spec}) {
    WriteWalkthrough(AssetsRoot(), rows.spec.name, MiniGameWalkthrough(rows));
  }

  void Begin(const std::optional<std::string>& type = std::nullopt) {
    NewProfile();
    Launch(type);
  }
  void Launch(const std::optional<std::string>& type = std::nullopt) {
    Start(type);
    Wait(2.0);
  }
  void Reload() {
    Run([&] { hubs().common.SaveAll(); });
    Restart();
    Launch();
  }
  // Through the owner room's gate, as the player enters.
  void Enter(const std::string& room) {
    GotoRoom(room);
    Wait(2.0);
  }
  void Leave(const std::string& exit_gate) {
    Click(exit_gate);
    Wait(2.0);
  }
  bool Click(const std::string& object) { return platform().Click(object); }
  // Pressed on the object, moved over a few frames, released on the middle
  // of the target's drawn bounds (or of `at`): the one drag gesture.
  bool DragTo(const std::string& object, platform::Vec2 to) {
    const platform::Object* from = scene().Find(object);
    if (!from) return false;
    InjectorPointer<MiniGameRig> hand{*this};
    DragBetween(hand, platform().input(), platform::InputAreaCentre(scene(), *from), to,
                {.hold = 0.0});
    return true;
  }
  platform::Vec2 Centre(const std::string& object) {
    const auto bounds = scene().DrawnBounds(object);
    if (!bounds) return {};
    return {bounds->x + bounds->w / 2.0, bounds->y + bounds->h / 2.0};
  }
  std::string Room() { return room().GetCurrent(); }
  bool HasItem(const std::string& item) {
    const auto items = Items();
    return std::find(items.begin(), items.end(), item) != items.end();
  }
  double Num(const std::string& object, platform::Num n) { return scene().GetNum(object, n); }
  bool Exists(const std::string& object) { return scene().Exists(object); }
  // Every charge the skip button waits for, then its press.
  bool PressSkip() {
    Run([&] { hubs().interface.ButtonSkipReload(0.0, std::nullopt); });
    Wait(0.5);
    return Click("obj_int_button_skip_button");
  }
  bool PressReset() { return Click("obj_int_button_reset_impl"); }
};

}  // namespace testing_support
