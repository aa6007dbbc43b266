#pragma once
// One room of a chapter on the game's own assets, started as its set-up
// says: first in a stand-in for the chapter's start, where the room and its
// real companions load with a stand-in for every other module of the
// chapter, or in the chapter's own start. The chapter's table gives the
// modules, their kinds and paths, the HUD and the progress type; a room's
// set-up (in its test folder) holds only the room's own facts.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/interface/int_map_impl/map_look.h"
#include "game/levels/common/chapter/chapters.h"
#include "game/levels/common/chapter/register_chapter.h"
#include "game/levels/common/chapter/story_hud.h"
#include "game/shared/hubs.h"
#include "platform/release_notices.h"
#include "support/chapter/chapter_rig.h"
#include "support/chapter/chapter_stand_in.h"
#include "support/room/room_rig.h"
#include "support/chapter/table_chapter.h"

namespace testing_support {

// A stand-in for a module next door: its root, nothing more.
class NeighbourStandIn : public game::SceneModule {
 public:
  explicit NeighbourStandIn(std::string name) : SceneModule(std::move(name)) {}
  bool Init() override {
    platform::SceneGraph& scene = world().platform().scene();
    if (!scene.Exists(Name()))
      scene.Create(platform::ObjectKind::Obj, Name(), platform::roots::kLevel);
    return true;
  }
};

// How a run of a room's tests starts.
enum class RoomStart {
  // The room first in a stand-in for the chapter's start.
  StandIn,
  // The chapter's own start.
  OwnChapter,
};

using Registration = std::function<void(platform::ModuleRegistry&, ChapterJournal&)>;
using RecordEdit = std::function<void(game::ProfileRecord&)>;

// A room's own facts; the rest comes from its chapter's table.
struct RoomSetup {
  // The chapter whose room it is (no default); it outlives the rig.
  const game::ChapterSpec& chapter;
  std::string room = {};
  RoomStart start = RoomStart::StandIn;
  // The chapter's modules beside the room that load for real in a stand-in
  // start; every other module of the chapter stands in.
  std::vector<std::string> real = {};
  // Further registrations (the next chapter) and the assets they bring:
  // folders laid over, and in a stand-in start the game's own folders.
  Registration more = {};
  std::vector<std::filesystem::path> laid_over = {};
  std::vector<std::string> more_folders = {};
  // The seconds a launch waits for the room to settle, and those of a new
  // game's entry sequence (its intro, its opening zoom or video).
  double settle = 2.0;
  double entrance = 0.0;
  // A new game does not start here: a run begins on a saved game standing
  // in the room with these events done (how it was reached).
  bool saved_game = false;
  std::vector<std::string> reached_by = {};
  // Items the player brings: shown without a picture to fly from, and the wait after.
  bool give_without_picture = false;
  double give_settle = 1.0;
  // The alpha read of an object that is gone.
  double gone_alpha = 0.0;
  // Saved before a quit, as the player's own leaving does.
  bool save_on_quit = false;
};

// The chapter after this one as the game installs it, with the folder of
// its assets for a stand-in start.
inline Registration NextChapterModules(const game::ChapterSpec& spec) {
  return [next = NextChapterOf(spec)](platform::ModuleRegistry& registry, ChapterJournal&) {
    if (next && next->spec) game::RegisterChapterModules(registry, *next->spec);
  };
}
inline std::vector<std::string> NextChapterFolders(const game::ChapterSpec& spec) {
  const game::ChapterEntry* next = NextChapterOf(spec);
  if (!next) return {};
  return {"levels/" + next->name};
}

// The chapter's row of a module; null for a module not in its table.
inline const game::SceneModuleRow* SceneRowIn(const game::ChapterSpec& spec,
                                              std::string_view module) {
  for (const game::SceneModuleRow& row : spec.scenes)
    if (game::SceneModuleName(row) == module) return &row;
  return nullptr;
}

// The chapter's HUD (its table's rows, or the whole story HUD) but the new
// task's dialog, which waits for a click that a room's own tests do not make.
inline game::ChapterHudRows RoomTestHud(const game::ChapterSpec& spec) {
  const game::StoryHudRows& story = game::StoryHud();
  game::ChapterHudRows hud = spec.hud.value_or(
      game::ChapterHudRows{.widgets = {story.widgets.begin(), story.widgets.end()},
                           .extras = {story.extras.begin(), story.extras.end()}});
  std::erase_if(hud.extras, [](const game::HudExtraRow& row) {
    return row.add == &game::Interface::DialogTaskAdd;
  });
  return hud;
}

// The chapter's table started in the room, with no menu modules.
inline std::shared_ptr<game::ChapterSpec> RoomChapterTable(const RoomSetup& setup) {
  auto spec = std::make_shared<game::ChapterSpec>(setup.chapter);
  spec->start_room = setup.room;
  spec->menu_modules.clear();
  spec->hud = RoomTestHud(setup.chapter);
  return spec;
}

// A start parameter "exp" plays the expedition's replay: the chapter runs
// under the progress type "exp".
class RoomChapterStandIn : public TableChapter {
 public:
  explicit RoomChapterStandIn(const RoomSetup& setup)
      : TableChapter(RoomChapterTable(setup)), progress_type_(setup.chapter.progress_type) {}

  void Start(const std::optional<std::string>& param) override {
    if (param == "exp") world().LoadModule(ExpeditionStandIn::kPath);
    table().progress_type = param == "exp" ? "exp" : progress_type_;
    TableChapter::Start(std::nullopt);
  }

 private:
  std::string progress_type_;
};

// The stand-in start: the chapter's stand-in, a stand-in in the place of
// every module but the room and its real companions, then the chapter's own.
inline Registration RoomStandInContent(const RoomSetup& setup) {
  return [setup](platform::ModuleRegistry& registry, ChapterJournal& journal) {
    const game::ChapterSpec& spec = setup.chapter;
    registry.Register(game::ChapterModulePath(spec),
                      [setup] { return std::make_unique<RoomChapterStandIn>(setup); });
    for (const game::SceneModuleRow& row : spec.scenes) {
      const std::string name = game::SceneModuleName(row);
      if (name == setup.room || std::ranges::find(setup.real, name) != setup.real.end()) continue;
      registry.Register(game::SceneModulePath(spec, row),
                        [name] { return std::make_unique<NeighbourStandIn>(name); });
    }
    ChapterJournal* j = &journal;
    registry.Register(ExpeditionStandIn::kPath,
                      [j] { return std::make_unique<ExpeditionStandIn>(*j); });
    if (setup.more) setup.more(registry, journal);
    game::RegisterChapterModules(registry, spec);
  };
}

// The chapter's own start: its modules, then what the room adds.
inline Registration RoomOwnChapterContent(const RoomSetup& setup) {
  return [setup](platform::ModuleRegistry& registry, ChapterJournal& journal) {
    if (setup.more) setup.more(registry, journal);
    game::RegisterChapterModules(registry, setup.chapter);
  };
}

inline ChapterRigSetup RoomChapterRigSetup(const RoomSetup& setup) {
  const game::ChapterSpec& spec = setup.chapter;
  if (setup.start == RoomStart::OwnChapter)
    return {.assets_root = HOG_SOURCE_ASSETS,
            .laid_over = setup.laid_over,
            .content = RoomOwnChapterContent(setup),
            .chapter = spec};
  std::vector<std::string> folders = {"interface", "shared/interface", "levels/" + spec.name,
                                      "strings.json"};
  folders.insert(folders.end(), setup.more_folders.begin(), setup.more_folders.end());
  return {.game_folders = folders,
          .laid_over = setup.laid_over,
          .content = RoomStandInContent(setup),
          .chapter = spec};
}

// The player's moves and the reads of one room's tests.
class RoomChapterRig : public ChapterRig {
 public:
  explicit RoomChapterRig(RoomSetup setup)
      : ChapterRig(RoomChapterRigSetup(setup)), setup_(std::move(setup)) {
    const game::SceneModuleRow* row = SceneRowIn(setup_.chapter, setup_.room);
    gates_ = "gzz_" + (row ? row->name : setup_.room) + "_";
  }

  const std::string& room_name() const { return setup_.room; }
  // The room's module as its own type.
  template <typename Room>
  Room* As() {
    return world().FindAs<Room>(setup_.room);
  }

  // A new game; in a room a new game does not start in, a saved game
  // standing there with these events done beside those that reached it.
  void Begin(std::initializer_list<const char*> done = {}, const RecordEdit& edit = {}) {
    Begin(std::vector<std::string>(done.begin(), done.end()), edit);
  }
  // The same from a table's row, which cannot keep an initializer list.
  void Begin(const std::vector<std::string>& done, const RecordEdit& edit = {}) {
    if (setup_.saved_game) return BeginSaved(done, edit);
    NewProfile();
    Launch();
  }
  // A new game in the room, past its entry sequence.
  void Enter() {
    Begin();
    Wait(setup_.entrance);
  }
  // A saved game of the chapter standing in the room with these events done
  // beside those that reached it; `edit` may change the record further.
  void BeginSaved(std::initializer_list<const char*> done, const RecordEdit& edit = {}) {
    BeginSaved(std::vector<std::string>(done.begin(), done.end()), edit);
  }
  void BeginSaved(const std::vector<std::string>& done, const RecordEdit& edit = {}) {
    NewProfile();
    const game::ChapterSpec& spec = setup_.chapter;
    game::ProfileRecord record;
    record.currentprogress = spec.progress_type;
    game::ProgressSet& set = record.progress[spec.progress_type];
    set.common.chapter = spec.name;
    set.common.currentroom = setup_.room;
    for (const std::string& e : setup_.reached_by) set.events[e].done = 1;
    for (const std::string& e : done) set.events[e].done = 1;
    if (edit) edit(record);
    Save(record);
    Start();
    Wait(3.0);
  }
  void Launch(const std::optional<std::string>& param = std::nullopt) {
    Start(param);
    Wait(setup_.settle);
    releases_ = 0;
    platform().bus().Subscribe(
        std::string(platform::notices::kReleaseUnused),
        [this](const platform::Value&) { ++releases_; }, platform::kPlatformOwner);
  }
  // The next run on the same save, back in the room.
  void Quit() {
    if (setup_.save_on_quit) Run([&] { hubs().common.SaveAll(); });
    platform().Close();
    Restart();
    Launch();
  }
  // Events done as other rooms leave them, then a new run on that save.
  void Reached(const std::vector<std::string>& done) {
    Run([&] {
      for (const std::string& e : done) hubs().cmn.SetEventDone(e);
      hubs().common.SaveAll();
    });
    Quit();
  }
  // The room again after a trip to `room`, as its exit leads there and back.
  void Visit(const std::string& room, const std::string& back) {
    Run([&] { hubs().cmn.GotoRoom(room, {}); });
    Wait(1.5);
    Run([&] { hubs().cmn.GotoRoom(back, {}); });
    Wait(1.5);
  }
  // Past the room's entry, the new task's dialog clicked away as the player does.
  void PastIntro() {
    Wait(setup_.entrance);
    if (const platform::Object* o = scene().Find("obj_int_dialog_task");
        o && scene().EffectivelyVisible(*o))
      Click("obj_int_dialog_task", 2.0);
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
        const std::optional<std::string> picture =
            setup_.give_without_picture ? std::nullopt : std::optional<std::string>("");
        hubs().interface.InventoryItemAdd(item, {.object = picture});
        MarkTaken(item);
      }
    });
    Wait(setup_.give_settle);
  }
  // An item into the bar, its get step left undone: a replay then rebuilds
  // this room alone, whatever the walkthrough's order of the other rooms' rows.
  void Bring(const std::string& item) {
    Run([&] { hubs().interface.InventoryItemAdd(item, {.object = ""}); });
    Wait(1.0);
  }
  void MarkTaken(std::string_view item) {
    const std::string event = "get_" + std::string(item.substr(item.find('_') + 1));
    if (progress().events.count(event) != 0) hubs().cmn.SetEventDone(event);
  }

  bool Exists(const std::string& object) { return scene().Exists(object); }
  double Num(const std::string& object, platform::Num n) { return scene().GetNum(object, n); }
  double Alpha(const std::string& object) {
    return scene().GetNum(object, platform::Num::alp, setup_.gone_alpha);
  }
  // Takes a click: both its input and its subtree on.
  bool Takes(const std::string& object) {
    const platform::Object* o = scene().Find(object);
    return o && o->Flag(platform::Num::input) && o->Flag(platform::Num::active);
  }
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

  // Unused resources released since the last launch.
  int Releases() const { return releases_; }
  // Switches into the next chapter.
  int Switches() {
    const game::ChapterEntry* next = NextChapterOf(setup_.chapter);
    return next ? LogCount("-> common.Start('" + next->name + "'") : 0;
  }
  // Sound journal lines that hold both fragments.
  int SoundLines(std::string_view a, std::string_view b) {
    int n = 0;
    for (const std::string& line : platform().sound().Journal())
      if (line.find(a) != std::string::npos && line.find(b) != std::string::npos) ++n;
    return n;
  }
  // Sounds and music started, and stopped, whose path holds the fragment.
  int Plays(std::string_view fragment) { return SoundsOf("play ", fragment); }
  int Stops(std::string_view fragment) { return SoundsOf("stop ", fragment); }
  // Every charge the skip button waits for, then its press.
  bool PressSkip() {
    Run([&] { hubs().interface.ButtonSkipReload(0.0, std::nullopt); });
    Wait(0.5);
    return Click("obj_int_button_skip_button");
  }
  bool PressReset() { return Click("obj_int_button_reset_impl"); }
  // The map's lock on a room, by its short name; false without the map.
  bool MapLocked(std::string_view room) {
    const auto* look = world().FindAs<game::MapLook>(game::MapLook::kName);
    const game::MapRoomState* state = look ? look->Room(room) : nullptr;
    return state && state->lock;
  }

 private:
  int SoundsOf(std::string_view verb, std::string_view fragment) {
    int n = 0;
    for (const std::string& line : platform().sound().Journal())
      if (line.starts_with(verb) && line.find(fragment) != std::string::npos) ++n;
    return n;
  }

  RoomSetup setup_;
  std::string gates_;
  int releases_ = 0;
};

}  // namespace testing_support
