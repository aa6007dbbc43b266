#pragma once
// One room of a chapter (chapter 1 unless its start names another table) on
// the game's own assets, started as the chapter's first room in a stand-in
// for the chapter's start: the chapter's table run by StoryChapter with the
// HUD parts the room's steps reach and only the rooms the test loads, its
// real modules from its table, and stand-ins for the rooms next door.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/levels/common/chapter/register_chapter.h"
#include "game/levels/common/walkthrough_file.h"
#include "game/levels/level1/level1_table.h"
#include "game/shared/hubs.h"
#include "game/shared/interface/widget_ids.h"
#include "support/chapter_rig.h"
#include "support/room_rig.h"
#include "support/table_chapter.h"

namespace testing_support {

// A stand-in for a room next door: its root, nothing more.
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

struct RoomChapterStart {
  std::string first_room;
  std::vector<std::string> room_names;
  // HUD widgets beside the input lock and the composite window, with their z.
  std::vector<std::pair<std::string_view, int>> widgets;
  // The reset button of in-room puzzles.
  bool reset_button = false;
  // The mini task panel of a zone's small search.
  bool task_mini_panel = false;
  // A start parameter "exp" loads the expedition's stand-in first.
  bool expedition = false;
  // The chapter whose room it is: its name, progress type, inventory,
  // walkthrough and modules. It outlives the rig.
  const game::ChapterSpec* spec = &game::level1::Level1Spec();
};

// The chapter's table cut to the rooms the test loads, with the HUD parts
// the room's steps reach; no menu modules and no collectibles.
inline std::shared_ptr<game::ChapterSpec> RoomChapterTable(const RoomChapterStart& start) {
  auto spec = std::make_shared<game::ChapterSpec>(*start.spec);
  spec->start_room = start.first_room;
  spec->scenes = SceneRowsOf(start.room_names);
  spec->menu_modules.clear();
  spec->collectibles.clear();
  game::ChapterHudRows hud{.extras = LockAndDeployRows()};
  for (const auto& [widget, z] : start.widgets) hud.widgets.push_back({widget, z});
  if (start.reset_button) hud.extras.push_back({.add = &game::Interface::ButtonResetAdd});
  if (start.task_mini_panel)
    hud.extras.push_back({.add = &game::Interface::WidgetTaskMiniPanelAdd, .z = 11});
  spec->hud = std::move(hud);
  return spec;
}

// A start parameter "exp" plays the expedition's replay: the chapter runs
// under the progress type "exp".
class RoomChapterStandIn : public TableChapter {
 public:
  explicit RoomChapterStandIn(const RoomChapterStart& start)
      : TableChapter(RoomChapterTable(start)),
        expedition_(start.expedition),
        progress_type_(start.spec->progress_type) {}

  void Start(const std::optional<std::string>& param) override {
    if (expedition_ && param == "exp") world().LoadModule(ExpeditionStandIn::kPath);
    table().progress_type = param == "exp" ? "exp" : progress_type_;
    TableChapter::Start(std::nullopt);
  }

 private:
  bool expedition_;
  std::string progress_type_;
};

struct RoomChapterSetup {
  RoomChapterStart start;
  // Rooms, scenes and games next door, by module name: stand-ins take their
  // places ahead of the chapter's own modules.
  std::vector<std::string> neighbours = {};
  // Further registrations (the next chapter's table).
  std::function<void(platform::ModuleRegistry&, ChapterJournal&)> more = {};
  // The assets those bring, laid over the rig's.
  std::vector<std::filesystem::path> laid_over = {};
};

inline std::function<void(platform::ModuleRegistry&, ChapterJournal&)> RoomChapterContent(
    RoomChapterSetup setup) {
  return [setup = std::move(setup)](platform::ModuleRegistry& registry, ChapterJournal& journal) {
    const RoomChapterStart start = setup.start;
    const game::ChapterSpec& spec = *start.spec;
    registry.Register(game::ChapterModulePath(spec),
                      [start] { return std::make_unique<RoomChapterStandIn>(start); });
    const std::string folder = "assets/levels/" + spec.name + "/";
    for (const std::string& name : setup.neighbours)
      registry.Register(folder + name + "/mod_" + name.substr(name.find('_') + 1),
                        [name] { return std::make_unique<StudyNeighbour>(name); });
    if (setup.start.expedition) {
      ChapterJournal* j = &journal;
      registry.Register(ExpeditionStandIn::kPath,
                        [j] { return std::make_unique<ExpeditionStandIn>(*j); });
    }
    if (setup.more) setup.more(registry, journal);
    game::RegisterChapterModules(registry, spec);
  };
}

inline ChapterRigSetup RoomChapterRigSetup(RoomChapterSetup setup) {
  std::vector<std::filesystem::path> laid_over = setup.laid_over;
  const std::string chapter_folder = "levels/" + setup.start.spec->name;
  return {.game_folders = {"interface", "shared/interface", chapter_folder, "strings.json"},
          .laid_over = std::move(laid_over),
          .content = RoomChapterContent(setup),
          .chapter = *setup.start.spec};
}

// The player's moves and the reads of one room's tests.
class RoomChapterRig : public ChapterRig {
 public:
  explicit RoomChapterRig(const RoomChapterSetup& setup)
      : RoomChapterRig(RoomChapterRigSetup(setup), setup.start.first_room) {}
  // Another start of the chapter, standing in `room`.
  RoomChapterRig(ChapterRigSetup setup, const std::string& room)
      : ChapterRig(std::move(setup)), gates_("gzz_" + room.substr(room.find('_') + 1) + "_") {}
  // Tests hold the one room rig through this base.
  virtual ~RoomChapterRig() = default;

  void Begin() {
    NewProfile();
    Launch();
  }
  // A saved game of chapter 1 standing in `room` with these events done;
  // `edit` may change the record further before it is stored.
  void BeginSavedIn(const std::string& room, std::initializer_list<const char*> done,
                    const std::function<void(game::ProfileRecord&)>& edit = {}) {
    NewProfile();
    game::ProfileRecord record;
    record.currentprogress = "std";
    game::ProgressSet& set = record.progress["std"];
    set.common.chapter = "level1";
    set.common.currentroom = room;
    for (const char* e : done) set.events[e].done = 1;
    if (edit) edit(record);
    Save(record);
    Start();
    Wait(3.0);
  }
  void Launch(const std::optional<std::string>& param = std::nullopt) {
    Start(param);
    Wait(2.0);
  }
  // The next run on the same save, back in the room.
  void Quit() {
    platform().Close();
    Restart();
    Launch();
  }
  bool IsStarted(const std::string& event) {
    auto it = progress().events.find(event);
    return it != progress().events.end() && it->second.start > 0;
  }
  void Did(std::initializer_list<const char*> events) {
    for (const char* e : events) Fire(e);
    Wait(1.0);
  }
  // Items the player brings from other rooms, taken there: a use step's
  // prerequisites name the get step of its item.
  void Give(std::initializer_list<const char*> items) {
    Run([&] {
      for (const char* item : items) {
        hubs().interface.InventoryItemAdd(item, {.object = ""});
        MarkTaken(item);
      }
    });
    Wait(1.0);
  }
  void MarkTaken(std::string_view item) {
    const std::string event = "get_" + std::string(item.substr(item.find('_') + 1));
    if (progress().events.count(event) != 0) hubs().cmn.SetEventDone(event);
  }
  bool Exists(const std::string& object) { return scene().Exists(object); }
  double Num(const std::string& object, platform::Num n) { return scene().GetNum(object, n); }
  double Alpha(const std::string& object) { return Num(object, platform::Num::alp); }
  bool Click(const std::string& object, double settle = 0.5) {
    const bool clicked = platform().Click(object);
    Wait(settle);
    return clicked;
  }
  void OpenZone(const std::string& zone) { Click(gates_ + zone, 3.0); }
  void CloseZone() {
    Run([&] { hubs().common.CloseSubRoom(); });
    Wait(1.5);
  }
  std::optional<std::string> OpenZoneName() { return hubs().common.GetCurrentSubRoom(); }
  std::string CurrentRoom() { return hubs().common.GetCurrentRoom().value_or(""); }

 private:
  std::string gates_;
};

}  // namespace testing_support
