#pragma once
// The workshop room of the pattern's tests in a small chapter run by
// StoryChapter from its own table: the real inventory bar, input lock, zone
// switcher and services, the fixture's scene data (tests/fixtures/rooms)
// over the fixture chapter's assets, and the workshop's walkthrough rows. The journal keeps every
// deletion with the inventory at that moment, so tests can read the order of handlers.
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/shared/hubs.h"
#include "game/shared/interface/widget_ids.h"
#include "game/shared/interface/widgets/int_inventory/inventory_widget.h"
#include "platform/hit_test.h"
#include "support/chapter/chapter_rig.h"
#include "support/chapter/table_chapter.h"
#include "support/room/workshop_room.h"

namespace testing_support {

// A second room, for what waits until a room's next entry.
class HallRoom : public game::RoomBase {
 public:
  static constexpr const char* kPath = "assets/levels/level1/rm_hall/mod_hall";
  HallRoom() : RoomBase("rm_hall") {}

 protected:
  game::RoomSpec Describe() override { return {.room = "rm_hall"}; }
};

// The expedition's replay of a finished room, as a journal line.
class ExpeditionStandIn : public game::SceneModule {
 public:
  static constexpr const char* kPath = "tests/rooms/rm_expedition";
  explicit ExpeditionStandIn(ChapterJournal& journal) : SceneModule("rm_expedition") {
    DefineOperation("LoadHandlers", [this, &journal](const platform::Value&) {
      journal.Add("rm_expedition.LoadHandlers", world().platform().Now());
    });
  }
};

// A chapter of the workshop and the hall with the HUD parts the rooms'
// steps reach. It has no inventory module.
inline std::shared_ptr<game::ChapterSpec> WorkshopChapterTable() {
  return std::make_shared<game::ChapterSpec>(game::ChapterSpec{
      .name = "level1",
      .progress_type = "std",
      .start_room = "rm_workshop",
      .scenes = SceneRowsOf({"rm_workshop", "rm_hall"}),
      .hud = game::ChapterHudRows{.widgets = {{game::InterfaceWidget_Inventory, 14},
                                              {game::InterfaceWidget_BlackBarText, 20},
                                              {game::InterfaceWidget_DialogVideo, 26}},
                                  .extras = {{.plain = &game::Interface::LockAdd}}}});
}

inline std::vector<game::ProgressRow> WorkshopProgressRows() {
  std::vector<game::ProgressRow> out;
  for (const WorkshopRow& row : kWorkshopRows)
    out.push_back({row.event, "rm_workshop", row.prerequisites});
  return out;
}

class WorkshopChapter : public TableChapter {
 public:
  explicit WorkshopChapter(ChapterJournal& journal)
      : TableChapter(WorkshopChapterTable()), journal_(journal) {}

  // A start parameter "exp" plays the expedition's replay, "exp_alone" that
  // replay without the expedition module: the chapter runs under "exp".
  void Start(const std::optional<std::string>& param) override {
    game::World& w = world();
    if (param == "exp") w.LoadModule(ExpeditionStandIn::kPath);
    table().progress_type = param && param->starts_with("exp") ? "exp" : "std";
    w.platform().scene().AddDeleteListener([this, &w](platform::Object& o) {
      journal_.Add("delete " + o.Name() + Holding(w), w.platform().Now());
    });
    TableChapter::Start(std::nullopt);
  }

 private:
  // " [items]" of the bar at this moment.
  static std::string Holding(game::World& w) {
    std::string out = " [";
    if (auto* bar = w.FindAs<game::InventoryWidget>(game::InventoryWidget::kName))
      for (const game::InventoryEntry& e : bar->Entries()) out += e.name + " ";
    return out + "]";
  }
  ChapterJournal& journal_;
};

inline void RegisterWorkshopChapter(platform::ModuleRegistry& registry, ChapterJournal& journal,
                                    const WorkshopTweak& tweak = {}) {
  ChapterJournal* j = &journal;
  registry.Register(std::string(kFixtureChapterPath),
                    [j] { return std::make_unique<WorkshopChapter>(*j); });
  registry.Register(WorkshopRoom::kPath,
                    [j, tweak] { return std::make_unique<WorkshopRoom>(*j, tweak); });
  registry.Register(HallRoom::kPath, [] { return std::make_unique<HallRoom>(); });
  registry.Register(ExpeditionStandIn::kPath,
                    [j] { return std::make_unique<ExpeditionStandIn>(*j); });
}

// The assets: the fixture chapter's, the HUD's and the workshop's.
struct WorkshopAssets {
  WorkshopAssets() {
    namespace fs = std::filesystem;
    constexpr auto kCopy = fs::copy_options::recursive | fs::copy_options::overwrite_existing;
    CopyChapterAssetsWith(root(), {"interface", "shared/interface"});
    fs::copy_file(fs::path(HOG_SOURCE_ASSETS) / "strings.json", root() / "strings.json",
                  fs::copy_options::overwrite_existing);
    fs::copy(fs::path(HOG_TEST_FIXTURES) / "rooms" / "assets", root(), kCopy);
    WriteWalkthrough(root(), "level1", WorkshopProgressRows());
  }
  std::filesystem::path root() const { return dir.path() / "assets"; }
  TempDir dir;
};

class RoomRig : private WorkshopAssets, public ChapterRig {
 public:
  // `tweak` changes the workshop's rows for a form the test tries.
  explicit RoomRig(const WorkshopTweak& tweak = {})
      : ChapterRig(ChapterRigSetup{
            .assets_root = WorkshopAssets::root(),
            .content =
                [tweak](platform::ModuleRegistry& registry, ChapterJournal& journal) {
                  RegisterWorkshopChapter(registry, journal, tweak);
                },
            .chapter = WorkshopChapterTable()}) {}

  void Begin() {
    NewProfile();
    Launch();
  }
  void Launch(const std::optional<std::string>& param = std::nullopt) {
    Start(param);
    Wait(2.0);
  }
  // Quits as the player does (the closing notice saves) and starts again.
  void Quit() {
    platform().Close();
    Restart();
    Launch();
  }

  WorkshopRoom& workshop() { return *world().FindAs<WorkshopRoom>("rm_workshop"); }
  bool Exists(const std::string& object) { return scene().Exists(object); }
  double Alpha(const std::string& object) { return scene().GetNum(object, platform::Num::alp); }
  bool Click(const std::string& object, double settle = 0.5) {
    const bool clicked = platform().Click(object);
    Wait(settle);
    return clicked;
  }
  void OpenZone(const std::string& gate) { Click(gate, 1.5); }
  void CloseZone() {
    Run([&] { hubs().common.CloseSubRoom(); });
    Wait(1.5);
  }
  std::optional<std::string> OpenZoneName() { return hubs().common.GetCurrentSubRoom(); }
};

}  // namespace testing_support
