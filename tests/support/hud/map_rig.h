#pragma once
// The game on a small chapter with the map: the few rooms and the small
// walkthrough a chapter's test row declares for its map screen (chapter 1's
// first three rooms with hint records and a puzzle-piece row, the kitchen's
// opening closing the study for good; another chapter's first rooms of its
// screen, its rooms opened in turn), the real map layouts, the input lock
// and, when asked, a stand-in puzzle screen. Each room reports its visit
// from PreOpen and its opening from its "opn_" handler, as chapter rooms do.
// Any chapter can stand on its map screen's rooms (MapScreenChapter).
// Restart() is the next run on the same data folder.
#include <filesystem>
#include <fstream>
#include <map>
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
#include "support/chapter/catalogue_chapters.h"
#include "support/chapter/chapter_test_row.h"
#include "support/chapter/fixture_assets.h"
#include "support/chapter/table_chapter.h"
#include "support/platform/player_profile.h"
#include "support/platform/temp_dir.h"
#include "support/platform/test_platform_options.h"

namespace testing_support {

// A fixture chapter: its rooms, the first entered at the start, and its
// walkthrough.
struct MapFixtureChapter {
  std::string name;
  std::vector<std::string> rooms;
  std::vector<MapFixtureRow> rows;
  std::string progress_type = "std";
  // The opened room -> the rooms its opening closes for good.
  std::map<std::string, std::vector<std::string>> closes = {};
};

struct MapRigSetup {
  platform::DeviceProfile device = {};
  bool bonus_room = false;         // the puzzle screen's module exists
  bool report_visits = true;       // the rooms call VisitMapRoom
  std::string look_layout = {};    // another layout of the look under tests/fixtures/map
  std::string chapter = "level1";  // a chapter whose test row declares its map screen
  // Another chapter than the one its test row sets up, named `chapter`.
  std::optional<MapFixtureChapter> fixture = std::nullopt;
  bool game_texts = false;                      // the game's text table, not the fixture's
  std::vector<std::string> removed_texts = {};  // left out of the rig's text table
};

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

// The progress type of a chapter of the tests' catalogue; "std" for any
// other.
inline std::string ProgressTypeOf(const std::string& name) {
  for (const CatalogueChapter& chapter : CatalogueChapters())
    if (chapter.Name() == name) return chapter.spec->progress_type;
  return "std";
}

// The chapter as its test row sets up its map screen: the row's rooms and
// walkthrough, or else its screen's rooms; none without a map screen.
inline std::optional<MapFixtureChapter> MapFixtureChapterOf(const std::string& name) {
  const ChapterTestRow* row = FindChapterTestRow(name);
  if (!row || row->map.screen == 0) return std::nullopt;
  const ChapterMapRow& map = row->map;
  MapFixtureChapter chapter = MapScreenChapter(name, map.screen, ProgressTypeOf(name));
  if (!map.rooms.empty()) chapter.rooms = map.rooms;
  if (!map.rows.empty()) chapter.rows = map.rows;
  chapter.closes = map.closes;
  return chapter;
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
    const auto closed = chapter_.closes.find(bare);
    const std::vector<std::string> locks =
        closed == chapter_.closes.end() ? std::vector<std::string>{} : closed->second;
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
    chapter_ = setup_.fixture ? *setup_.fixture
                              : MapFixtureChapterOf(setup_.chapter).value_or(MapFixtureChapter{});
    // A chapter whose row declares no map screen stands on the first
    // screen, so what its test expects of its own screen fails.
    if (chapter_.name.empty()) chapter_ = MapScreenChapter(setup_.chapter, 1, "std");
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
