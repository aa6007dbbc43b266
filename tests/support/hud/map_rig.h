#pragma once
// The game on a small chapter with the map: three rooms named as chapter 1's
// first three (or, as "level2", two of chapter 2's from the village square;
// as "level3", two of chapter 3's from the castle wall; as "levelext", two
// of the bonus chapter's from the castle village),
// the real map layouts, the input lock and, when asked, a stand-in puzzle
// screen. Each room reports its visit from PreOpen and its opening from its
// "opn_" handler, as chapter rooms do; the kitchen's opening closes the study
// for good. Chapter 1's walkthrough holds hint records and a puzzle-piece
// row; chapter 2's opens its six rooms in turn. Any other chapter can stand
// on its map screen's rooms (MapScreenChapter). Restart() is the next run on
// the same data folder.
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/game_install.h"
#include "game/interface/int_map_impl/map_look.h"
#include "game/interface/int_map_impl/map_rooms.h"
#include "game/shared/hubs.h"
#include "game/shared/interface/widget_ids.h"
#include "game/shared/interface/widgets/int_map/map_widget.h"
#include "game/shared/module_paths.h"
#include "game/shared/room/room_module.h"
#include "game/shared/world.h"
#include "platform/platform.h"
#include "support/chapter/fixture_assets.h"
#include "support/chapter/table_chapter.h"
#include "support/platform/player_profile.h"
#include "support/platform/temp_dir.h"
#include "support/platform/test_platform_options.h"

namespace testing_support {

struct MapFixtureRow {
  std::string event;
  std::string place;
  std::vector<std::string> prerequisites;
  bool hint;
};

// A fixture chapter: its rooms, the first entered at the start, and its
// walkthrough.
struct MapFixtureChapter {
  std::string name;
  std::vector<std::string> rooms;
  std::vector<MapFixtureRow> rows;
  std::string progress_type = "std";
};

struct MapRigSetup {
  platform::DeviceProfile device = {};
  bool bonus_room = false;         // the puzzle screen's module exists
  bool report_visits = true;       // the rooms call VisitMapRoom
  std::string look_layout = {};    // another layout of the look under tests/fixtures/map
  std::string chapter = "level1";  // or "level2", "level3", "levelext"
  // Another chapter than the four above, named `chapter`.
  std::optional<MapFixtureChapter> fixture = std::nullopt;
  bool game_texts = false;                      // the game's text table, not the fixture's
  std::vector<std::string> removed_texts = {};  // left out of the rig's text table
};

inline const MapFixtureChapter& MapFixtureLevel1() {
  static const MapFixtureChapter chapter = {
      "level1",
      {"rm_mediumsstudy", "rm_abandonedhall", "rm_castlekitchen"},
      {
          {"opn_mediumsstudy", "rm_mediumsstudy", {""}, false},
          {"get_candle", "rm_mediumsstudy", {"opn_mediumsstudy"}, true},
          {"opn_abandonedhall", "rm_abandonedhall", {"get_candle"}, false},
          {"get_collect2_obj_1", "rm_abandonedhall", {""}, false},
          {"use_candle", "rm_abandonedhall", {"opn_abandonedhall"}, true},
          {"opn_castlekitchen", "rm_castlekitchen", {"use_candle"}, false},
          {"get_spoon", "rm_castlekitchen", {"opn_castlekitchen"}, true},
      }};
  return chapter;
}

inline const MapFixtureChapter& MapFixtureLevel2() {
  static const MapFixtureChapter chapter = {
      "level2",
      {"rm_villagesquare", "rm_pharmacy"},
      {
          {"opn_villagesquare", "rm_villagesquare", {""}, false},
          {"opn_pharmacy", "rm_pharmacy", {"opn_villagesquare"}, false},
          {"opn_theresasroom", "rm_theresasroom", {"opn_pharmacy"}, false},
          {"opn_forest2", "rm_forest2", {"opn_theresasroom"}, false},
          {"opn_crypt2", "rm_crypt2", {"opn_forest2"}, false},
          {"opn_treehouse", "rm_treehouse", {"opn_crypt2"}, false},
      }};
  return chapter;
}

inline const MapFixtureChapter& MapFixtureLevel3() {
  static const MapFixtureChapter chapter = {
      "level3",
      {"rm_castlewall", "rm_plunderershall"},
      {
          {"opn_castlewall", "rm_castlewall", {""}, false},
          {"opn_plunderershall", "rm_plunderershall", {"opn_castlewall"}, false},
          {"opn_rheasroom", "rm_rheasroom", {"opn_plunderershall"}, false},
          {"opn_mediumsroom3", "rm_mediumsroom3", {"opn_rheasroom"}, false},
          {"opn_tower", "rm_tower", {"opn_mediumsroom3"}, false},
          {"opn_skysquare", "rm_skysquare", {"opn_tower"}, false},
      }};
  return chapter;
}

inline const MapFixtureChapter& MapFixtureLevelext() {
  static const MapFixtureChapter chapter = {
      "levelext",
      {"rm_castlevillage", "rm_pharmacyhall"},
      {
          {"opn_castlevillage", "rm_castlevillage", {""}, false},
          {"opn_pharmacyhall", "rm_pharmacyhall", {"opn_castlevillage"}, false},
          {"opn_privateroom", "rm_privateroom", {"opn_pharmacyhall"}, false},
          {"opn_stashofancestors", "rm_stashofancestors", {"opn_privateroom"}, false},
          {"opn_armory", "rm_armory", {"opn_stashofancestors"}, false},
          {"opn_astralground", "rm_astralground", {"opn_armory"}, false},
          {"opn_timelessness", "rm_timelessness", {"opn_astralground"}, false},
          {"opn_hideout", "rm_hideout", {"opn_timelessness"}, false},
          {"opn_brokenastralsquare", "rm_brokenastralsquare", {"opn_hideout"}, false},
      },
      "ext"};
  return chapter;
}

// A chapter on one screen of the map: its rooms opened in the map's order,
// the first entered at the start and the only one built.
inline MapFixtureChapter MapScreenChapter(const std::string& name, int screen,
                                          const std::string& progress_type) {
  MapFixtureChapter chapter{.name = name, .rooms = {}, .rows = {}, .progress_type = progress_type};
  std::string before;
  for (const game::MapRoomRow& row : game::kMapRooms) {
    if (row.screen != screen) continue;
    const std::string room = "rm_" + std::string(row.room);
    if (chapter.rooms.empty()) chapter.rooms.push_back(room);
    const std::string opened = "opn_" + std::string(row.room);
    chapter.rows.push_back({opened, room, {before}, false});
    before = opened;
  }
  return chapter;
}

inline const MapFixtureChapter& MapFixtureChapterOf(const std::string& name) {
  if (name == "levelext") return MapFixtureLevelext();
  if (name == "level3") return MapFixtureLevel3();
  return name == "level2" ? MapFixtureLevel2() : MapFixtureLevel1();
}

class MapFixtureRoom : public game::SceneModule {
 public:
  MapFixtureRoom(std::string name, const MapFixtureChapter& chapter, bool report_visits)
      : SceneModule(std::move(name)), chapter_(chapter), report_visits_(report_visits) {}

  bool Init() override {
    game::World& w = world();
    const std::string bare = Name().substr(3);
    for (const MapFixtureRow& row : chapter_.rows) {
      if (!row.hint || row.place != Name()) continue;
      game::HintRecord record;
      record.type = "get";
      record.room = Name();
      w.hubs().common_impl.AddHintRecord(row.event, record);
    }
    const std::vector<std::string> locks = Name() == "rm_castlekitchen"
                                               ? std::vector<std::string>{"mediumsstudy"}
                                               : std::vector<std::string>{};
    w.hubs().cmn.AddSubscriber(
        "opn_" + bare,
        [&w, bare, locks] {
          w.hubs().common_impl.SetMapRoomVisited(bare);
          for (const std::string& room : locks) w.hubs().common_impl.LockMapRoom(room, true);
        },
        std::nullopt);
    return true;
  }
  bool PreOpen() override {
    if (report_visits_) world().hubs().common_impl.VisitMapRoom(Name().substr(3));
    return true;
  }

 private:
  const MapFixtureChapter& chapter_;
  bool report_visits_;
};

// The puzzle screen as the bonus rooms behave: it gives the input back when
// it opens, and its close brings the hidden widgets back.
class MapBonusRoom : public game::SceneModule {
 public:
  MapBonusRoom() : SceneModule("rm_collectibles2") {}
  bool Init() override { return true; }
  bool Open() override {
    world().hubs().common_impl.Lock(false);
    return true;
  }
  bool Close() override {
    const std::optional<std::string> current = world().hubs().common.GetCurrentRoom();
    if (current && *current != Name()) world().hubs().common_impl.ExitBonusRm();
    return true;
  }
};

// A chapter of the fixture's rooms with the input lock and the map; the
// puzzle screen's menu module when it exists. It has no inventory module.
inline std::shared_ptr<game::ChapterSpec> MapChapterTable(const MapFixtureChapter& chapter,
                                                          bool bonus_room) {
  auto spec = std::make_shared<game::ChapterSpec>(game::ChapterSpec{
      .name = chapter.name,
      .progress_type = chapter.progress_type,
      .start_room = chapter.rooms.front(),
      .scenes = SceneRowsOf(chapter.rooms),
      .hud = game::ChapterHudRows{.widgets = game::StoryHudWidgets({game::InterfaceWidget_Map}),
                                  .extras = {{.plain = &game::Interface::LockAdd}}}});
  if (bonus_room) spec->menu_modules = {"rm_collectibles2"};
  return spec;
}

inline std::vector<game::ProgressRow> MapProgressRows(const MapFixtureChapter& chapter) {
  std::vector<game::ProgressRow> out;
  for (const MapFixtureRow& row : chapter.rows)
    out.push_back({row.event, row.place, row.prerequisites});
  return out;
}

class MapRig {
 public:
  static constexpr double kTick = platform::Platform::kTick;

  explicit MapRig(MapRigSetup setup = {}) : setup_(std::move(setup)) {
    namespace fs = std::filesystem;
    const fs::path assets = dir_.path() / "assets";
    CopyChapterAssetsWith(assets, {"interface", "shared/interface"});
    const fs::path fixtures = fs::path(HOG_TEST_FIXTURES) / "map";
    fs::copy(fixtures / "assets", assets,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    if (!setup_.look_layout.empty())
      fs::copy_file(fixtures / setup_.look_layout, assets / "interface/int_map_impl/scene.json",
                    fs::copy_options::overwrite_existing);
    chapter_ = setup_.fixture ? *setup_.fixture : MapFixtureChapterOf(setup_.chapter);
    const MapFixtureChapter& chapter = chapter_;
    if (setup_.game_texts)
      fs::copy_file(fs::path(HOG_SOURCE_ASSETS) / "strings.json", assets / "strings.json",
                    fs::copy_options::overwrite_existing);
    if (!setup_.removed_texts.empty()) LeaveOutTexts(assets / "strings.json");
    WriteWalkthrough(assets, chapter.name, MapProgressRows(chapter));
    // The rows' rooms beyond the few built here are the chapter's by their
    // folders, as a walkthrough's places must be.
    for (const game::ProgressRow& row : MapProgressRows(chapter))
      fs::create_directories(assets / "levels" / chapter.name / row.place);
    Build();
  }

  void Restart() {
    platform_.reset();
    Build();
  }

  void NewProfile(int gamemode = 0) { AddPlayerProfile(platform_->profiles(), gamemode); }

  void Start() {
    platform_->Launch(game::paths::kCommon);
    Run([&] {
      world().hubs().common.LoadCurrent();
      world().hubs().common.LevelSwitch(setup_.chapter, std::nullopt);
    });
    Wait(2.0);
  }

  platform::Platform& platform() { return *platform_; }
  platform::SceneGraph& scene() { return platform_->scene(); }
  game::World& world() { return *dynamic_cast<game::World*>(platform_->levels().Current()); }
  game::Hubs& hubs() { return world().hubs(); }
  game::MapLook& look() { return *world().FindAs<game::MapLook>(game::MapLook::kName); }
  game::MapWidget& map() { return *world().FindAs<game::MapWidget>(game::MapWidget::kName); }
  game::ProgressSet& progress() { return world().record().progress[chapter_.progress_type]; }
  std::string RoomOnScreen() {
    const auto* room = world().FindAs<game::RoomModule>(game::RoomModule::kName);
    return room ? room->GetCurrent() : std::string();
  }

  void Run(const std::function<void()>& fn) { platform_->Dispatch(fn); }
  void Wait(double seconds) { platform_->Advance(seconds + kTick / 2.0); }
  void Fire(const std::string& event) {
    Run([&] {
      hubs().cmn.SetEventDone(event);
      hubs().cmn.CallEventHandler(event, {});
    });
  }
  void GotoRoom(const std::string& room) {
    Run([&] { hubs().common.GotoRoom(room, {.fade = true}); });
    Wait(2.0);
  }
  // The map button's click, and the map's opening fade.
  void OpenMap() {
    Run([&] { hubs().common_impl.ButtonMap_Click(); });
    Wait(game::MapLook::kFadeTime);
  }
  bool Click(std::string_view object) { return platform_->injector().Click(object); }
  void Save() {
    Run([&] { world().hubs().common.SaveAll(); });
  }
  double Num(std::string_view object, platform::Num n) { return scene().GetNum(object, n, -1.0); }
  bool Shown(std::string_view object) { return Num(object, platform::Num::visible) == 1.0; }
  // Drawn: it and every object above it are shown.
  bool Seen(std::string_view object) {
    const platform::Object* o = scene().Find(object);
    return o && scene().EffectivelyVisible(*o);
  }

 private:
  void Build() {
    platform_ =
        std::make_unique<platform::Platform>(TestPlatformOptions(dir_, {.device = setup_.device}));
    game::InstallGame(*platform_, {.content = false});
    platform::ModuleRegistry& registry = platform_->modules();
    const bool bonus = setup_.bonus_room;
    const MapFixtureChapter* chapter = &chapter_;
    const std::string folder = "assets/levels/" + chapter->name + "/";
    registry.Register(folder + "mod_" + chapter->name, [chapter, bonus] {
      return std::make_unique<TableChapter>(MapChapterTable(*chapter, bonus));
    });
    for (const std::string& room : chapter->rooms) {
      const bool visits = setup_.report_visits;
      registry.Register(folder + room + "/mod_" + room.substr(3), [room, chapter, visits] {
        return std::make_unique<MapFixtureRoom>(room, *chapter, visits);
      });
    }
    if (bonus)
      registry.Register("assets/levels/menu/rm_collectibles2/mod_collectibles2",
                        [] { return std::make_unique<MapBonusRoom>(); });
  }

  void LeaveOutTexts(const std::filesystem::path& file) {
    platform::Value table = platform::Value::parse(std::ifstream(file));
    for (const std::string& id : setup_.removed_texts) table.erase(id);
    std::ofstream(file) << table.dump(1);
  }

  MapRigSetup setup_;
  MapFixtureChapter chapter_;
  TempDir dir_;
  std::unique_ptr<platform::Platform> platform_;
};

}  // namespace testing_support
