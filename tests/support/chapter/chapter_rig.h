#pragma once
// The game installed on a headless platform with one profile, started into
// the chapter the setup names: a table of the game's chapter catalogue (or
// a cut-down copy of one), or the fixture chapter. Restart() is the next run
// of the game on the same data folder. The assets are the fixture chapter's
// unless the setup names others: the game's own, or the game's own folders
// laid over the fixture chapter's. The chapter's modules are registered
// from its table unless the setup names other content; stand-ins take the
// place of the rooms, scenes and mini-games no module is registered for.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/game_install.h"
#include "game/interface/int_lock/lock_widget.h"
#include "game/shared/common/common_module.h"
#include "game/shared/hubs.h"
#include "game/shared/interface/widgets/int_inventory/inventory_widget.h"
#include "game/shared/module_paths.h"
#include "game/shared/room/room_module.h"
#include "game/shared/subroom/subroom_module.h"
#include "game/shared/world.h"
#include "platform/hit_test.h"
#include "platform/platform.h"
#include "support/chapter/fixture_assets.h"
#include "support/chapter/fixture_chapter.h"
#include "support/chapter/rig_chapter.h"
#include "support/chapter/stand_in_scene.h"
#include "support/platform/log_lines.h"
#include "support/platform/temp_dir.h"
#include "support/platform/test_platform_options.h"
#include "support/play/hand_drag.h"

namespace testing_support {

// What a chapter rig runs on.
struct ChapterRigSetup {
  // Empty: the fixture chapter's assets as they are.
  std::filesystem::path assets_root = {};
  // Folders and files of the game's assets laid over a copy of the fixture
  // chapter's (the copy becomes the assets root).
  std::vector<std::string> game_folders = {};
  // Folders laid over a copy of the assets root (the copy becomes the
  // assets root): a chapter that brings its own assets.
  std::vector<std::filesystem::path> laid_over = {};
  // Registers the chapter's modules; none: the chapter's own registration.
  std::function<void(platform::ModuleRegistry&, ChapterJournal&)> content = {};
  // Registered after the content, each only where its path is still free.
  std::vector<StandInRow> stand_ins = {};
  platform::DeviceProfile device = {};
  // The chapter's rows of the replay catalogue, added at every install.
  std::function<void(game::ReplayCatalogue&)> replays = {};
  // Registered before the game's own list, so these paths stand in its place.
  std::function<void(platform::ModuleRegistry&)> before_install = {};
  // The story chapters every world reads; none: the game's own catalogue.
  std::shared_ptr<const game::ChapterCatalogue> chapters = {};
  // The chapter Start switches into; no default.
  RigChapter chapter;
};

// What registers the setup's chapter: its content, or else the chapter's
// own registration.
inline std::function<void(platform::ModuleRegistry&, ChapterJournal&)> ContentOf(
    const ChapterRigSetup& setup) {
  if (setup.content) return setup.content;
  return [chapter = setup.chapter](platform::ModuleRegistry& registry, ChapterJournal& journal) {
    chapter.Register(registry, journal);
  };
}

// The fixture chapter on its own assets.
inline ChapterRigSetup FixtureChapterSetup(platform::DeviceProfile device = {}) {
  return {.device = std::move(device), .chapter = FixtureRigChapter()};
}

// A chapter on the game's own assets: its modules registered from its
// table, and stand-ins for those it does not build yet.
inline ChapterRigSetup GameAssetsSetup(const game::ChapterSpec& spec) {
  return {.assets_root = HOG_SOURCE_ASSETS, .stand_ins = StandInsOf(spec), .chapter = spec};
}

class ChapterRig {
 public:
  static constexpr double kTick = platform::Platform::kTick;

  // The chapter on the game's own assets (GameAssetsSetup).
  explicit ChapterRig(const game::ChapterSpec& spec) : ChapterRig(GameAssetsSetup(spec)) {}
  explicit ChapterRig(ChapterRigSetup setup) : setup_(std::move(setup)) {
    if (!setup_.game_folders.empty()) {
      LayAssets();
      setup_.assets_root = dir_.path() / "assets";
    }
    if (setup_.assets_root.empty())
      setup_.assets_root = std::filesystem::path(HOG_TEST_FIXTURES) / "chapter" / "assets";
    if (!setup_.laid_over.empty()) LayOver();
    if (!setup_.chapters) setup_.chapters = game::DefaultChapterCatalogue();
    FollowProgressType();
    Build();
  }

  // The run has gone on into another chapter (the story's next one, or the
  // bonus from the menu): its table and progress set are read from now on.
  // For a rig whose content registers every chapter the run reaches.
  void MoveInto(RigChapter chapter) {
    setup_.chapter = std::move(chapter);
    FollowProgressType();
  }

  // The next run of the game on the same data folder.
  void Restart() {
    platform_.reset();
    Build();
  }

  // Makes a profile current with an empty saved record.
  void NewProfile(const std::string& name = "player") {
    platform::ProfileStore& store = platform_->profiles();
    store.Add(name);
    store.SetCurrent(name);
    store.SaveAll();
  }

  // Stores a saved record for the current profile.
  void Save(const game::ProfileRecord& record) {
    platform_->profiles().Record() = game::ProfileRecordToValue(record);
    platform_->profiles().SaveAll();
  }
  // The current profile's record as stored on disk.
  game::ProfileRecord Stored() {
    platform::ProfileStore store(platform_->log(), dir_.path() / "data" / "profiles");
    store.LoadCurrent();
    return game::ProfileRecordFromValue(store.Record(), platform_->log());
  }

  // Launches the game and switches into the chapter.
  void Start(const std::optional<std::string>& param = std::nullopt) {
    platform_->Launch(game::paths::kCommon);
    // As the menu does: the current profile is loaded before the chapter starts.
    platform_->Dispatch([&] {
      world().hubs().common.LoadCurrent();
      world().hubs().common.LevelSwitch(setup_.chapter.Name(), param);
    });
  }

  // A new profile, then the chapter started and its HUD settled.
  void Begin() {
    NewProfile();
    Launch();
  }
  // A new profile, the chapter started and run until nothing is pending.
  void BeginIdle() {
    NewProfile();
    Start();
    platform_->RunUntilIdle(10.0);
  }
  // The chapter started on the saved profile; the HUD settled.
  void Launch() {
    Start();
    Wait(2.0);
  }
  // The next run on the same data, from what was saved.
  void Reload() {
    Run([&] { hubs().common.SaveAll(); });
    Restart();
    Launch();
  }

  platform::Platform& platform() { return *platform_; }
  // The progress type of the chapter Start switches into, as its catalogue
  // entry has it, or its table for a chapter not in the catalogue.
  const std::string& ProgressType() const { return progress_type_; }
  // The table of the chapter Start switches into.
  const game::ChapterSpec& Table() const { return setup_.chapter.Spec(); }
  const std::filesystem::path& AssetsRoot() const { return setup_.assets_root; }
  // Where the profiles and settings of the runs lie.
  std::filesystem::path DataDir() const { return dir_.path() / "data"; }
  platform::SceneGraph& scene() { return platform_->scene(); }
  game::World& world() { return *dynamic_cast<game::World*>(platform_->levels().Current()); }
  game::Hubs& hubs() { return world().hubs(); }
  game::RoomModule& room() { return *world().FindAs<game::RoomModule>(game::RoomModule::kName); }
  game::SubroomModule& subroom() {
    return *world().FindAs<game::SubroomModule>(game::SubroomModule::kName);
  }
  game::ProgressSet& progress() { return world().record().progress[progress_type_]; }
  ChapterJournal& journal() { return journal_; }
  const ChapterJournal& journal() const { return journal_; }
  std::vector<std::string> Inventory() {
    auto* inventory = world().FindAs<FixtureInventory>(FixtureInventory::kName);
    return inventory ? inventory->items : std::vector<std::string>{};
  }

  // Runs fn as an outermost callback of the current world.
  void Run(const std::function<void()>& fn) { platform_->Dispatch(fn); }
  void GotoRoom(const std::string& room) {
    Run([&] { hubs().common.GotoRoom(room, {.fade = true}); });
  }
  void GotoSubRoom(const std::string& zone) {
    Run([&] { hubs().common.GotoSubRoom(zone, std::nullopt); });
  }
  // The player does the event: it is done and its handlers fire.
  void Fire(const std::string& event) {
    Run([&] {
      hubs().cmn.SetEventDone(event);
      hubs().cmn.CallEventHandler(event, {});
    });
  }
  void Wait(double seconds) { platform_->Advance(seconds + kTick / 2.0); }
  // As the main menu does once the intro hands over: the game starts, the
  // saved profile is loaded, and Play on a run begun offers the choice, whose
  // Play the player clicks. False when the choice shows no Play button.
  bool PlayFromChoice() {
    platform_->Launch(game::paths::kCommon);
    Wait(1.0);
    Run([&] {
      hubs().common.LoadCurrent();
      hubs().common.MenuPlay();
    });
    Wait(1.0);
    return platform_->Click("spr_dialog_playchoice_" + progress_type_ + "_button_play");
  }
  // As a player drags: pressed on the item in the bar, moved over a few
  // frames, released on the middle of the target. Then `settle` seconds.
  bool Drop(const std::string& item, const std::string& target, double settle = 0.0) {
    return InjectorDrag(*this, item, target, {.settle = settle});
  }
  // The items of the real inventory bar, in bar order.
  std::vector<std::string> Items() {
    std::vector<std::string> out;
    if (auto* bar = world().FindAs<game::InventoryWidget>(game::InventoryWidget::kName))
      for (const game::InventoryEntry& e : bar->Entries()) out.push_back(e.name);
    return out;
  }
  bool Has(const std::string& item) {
    const std::vector<std::string> items = Items();
    return std::find(items.begin(), items.end(), item) != items.end();
  }
  // Done in the chapter's progress set.
  bool IsDone(const std::string& event) {
    auto it = progress().events.find(event);
    return it != progress().events.end() && it->second.done == 1;
  }
  // The fixture walkthrough's events done, in walkthrough order.
  std::vector<std::string> DoneFixtureEvents() {
    std::vector<std::string> done;
    for (const FixtureEvent& row : kFixtureWalkthrough)
      if (IsDone(row.event)) done.push_back(row.event);
    return done;
  }
  // The event's entry in the current progress set.
  game::ProgressEntry& Entry(const std::string& event) {
    game::ProfileRecord& r = world().record();
    return r.progress[r.currentprogress].events[event];
  }
  bool Input(const std::string& object) {
    return scene().GetNum(object, platform::Num::input) != 0.0;
  }
  // The input lock's plain layer is off.
  bool InputFree() {
    const std::string layer(game::LockWidget::kLayer);
    return scene().GetNum(layer, platform::Num::input) == 0.0 ||
           scene().GetNum(layer, platform::Num::visible) == 0.0;
  }
  // Lines of the sound journal that hold the fragment.
  int Sounds(std::string_view fragment) {
    int n = 0;
    for (const std::string& line : platform().sound().Journal())
      if (line.find(fragment) != std::string::npos) ++n;
    return n;
  }
  // Whether a click on the object's middle would reach it now.
  bool Reachable(const std::string& object) {
    const platform::Object* o = scene().Find(object);
    if (!o || !platform::TakesInput(scene(), *o)) return false;
    return platform::HitTest(scene(), platform::InputAreaCentre(scene(), *o)) == object;
  }
  // The skip button and the info panel's reset button, as the player sees them.
  bool SkipShown() { return Reachable("obj_int_button_skip_button"); }
  bool PanelShown() { return Reachable("obj_int_button_reset_impl"); }
  // Clicks through a dialogue's phrases as a player reads them.
  void Talk(int phrases) {
    for (int i = 0; i < phrases; ++i) {
      platform().Click("obj_int_dialog_character_input");
      Wait(3.0);
    }
    Wait(2.0);
  }
  int LogCount(std::string_view fragment) const {
    return test_support::CountLogLines(platform_->log(), fragment);
  }

 private:
  void FollowProgressType() {
    const game::ChapterEntry* entry = setup_.chapters->Find(setup_.chapter.Name());
    progress_type_ = entry ? entry->progress_type : setup_.chapter.Spec().progress_type;
    if (progress_type_.empty()) progress_type_ = "std";
  }

  void Build() {
    platform_ = std::make_unique<platform::Platform>(
        TestPlatformOptions(dir_, {.assets_root = setup_.assets_root, .device = setup_.device}));
    if (setup_.before_install) setup_.before_install(platform_->modules());
    std::shared_ptr<game::ReplayCatalogue> replays =
        game::InstallGame(*platform_, {.content = false, .chapters = setup_.chapters});
    if (setup_.replays) setup_.replays(*replays);
    if (setup_.content)
      setup_.content(platform_->modules(), journal_);
    else
      setup_.chapter.Register(platform_->modules(), journal_);
    RegisterStandIns(platform_->modules(), journal_, setup_.stand_ins);
  }

  void LayAssets() {
    namespace fs = std::filesystem;
    constexpr auto kCopy = fs::copy_options::recursive | fs::copy_options::overwrite_existing;
    const fs::path to = dir_.path() / "assets";
    CopyChapterAssetsWith(to, {});
    for (const std::string& name : setup_.game_folders) {
      const fs::path from = fs::path(HOG_SOURCE_ASSETS) / name;
      if (fs::is_regular_file(from)) {
        fs::copy_file(from, to / name, fs::copy_options::overwrite_existing);
        continue;
      }
      fs::create_directories(to / name);
      fs::copy(from, to / name, kCopy);
    }
  }

  void LayOver() {
    namespace fs = std::filesystem;
    constexpr auto kCopy = fs::copy_options::recursive | fs::copy_options::overwrite_existing;
    const fs::path to = dir_.path() / "assets";
    if (setup_.assets_root != to) {
      fs::create_directories(to);
      fs::copy(setup_.assets_root, to, kCopy);
      setup_.assets_root = to;
    }
    for (const fs::path& from : setup_.laid_over) fs::copy(from, to, kCopy);
  }

  TempDir dir_;
  ChapterRigSetup setup_;
  std::string progress_type_ = "std";
  ChapterJournal journal_;
  std::unique_ptr<platform::Platform> platform_;
};

}  // namespace testing_support
