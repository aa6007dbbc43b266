// A story chapter's start, as cases over the catalogue's chapters whose
// table tells what their start shows: the twelve steps in order, every row with a fresh entry, the
// modules in load order, the menu modules initialised and never loaded, the
// start items and counters of a new set, a finished composite item left
// out, the saved room entered, a puzzle piece of an earlier game, and a
// developer jump.
#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/levels/common/chapter/chapter_collectibles.h"
#include "game/levels/common/chapter/chapters.h"
#include "game/levels/common/chapter/story_chapter.h"
#include "game/levels/common/runs/composite_items.h"
#include "game/levels/common/walkthrough_file.h"
#include "game/shared/common/cheat_build.h"
#include "game/shared/interface/widgets/int_inventory/inventory_widget.h"
#include "game/shared/protocols.h"
#include "support/chapter/catalogue_chapters.h"
#include "support/chapter/chapter_facts.h"
#include "support/chapter/chapter_rig.h"
#include "support/chapter/chapter_spy.h"
#include "support/chapter/saved_game.h"
#include "support/chapter/stand_in_scene.h"
#include "support/chapter/story_start_steps.h"

namespace game {
namespace {

using testing_support::StartFacts;

using ::testing::Contains;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::Not;
using testing_support::ChapterJournal;
using testing_support::ChapterRig;
using testing_support::ChapterRigSetup;
using testing_support::ChapterSpyJournal;

// One chapter of the catalogue whose table tells what its start shows.
using ChapterStartCase = testing_support::CatalogueChapter;

// A chapter whose table names no saved room (chapter 1, all of whose
// modules are built) has its own chapter test.
std::vector<ChapterStartCase> ChapterStartCases() {
  std::vector<ChapterStartCase> cases;
  for (const testing_support::CatalogueChapter& chapter : testing_support::CatalogueChapters())
    if (!testing_support::FactsOf(*chapter.spec).start.saved_room.empty()) cases.push_back(chapter);
  return cases;
}

std::string CaseName(const ::testing::TestParamInfo<ChapterStartCase>& info) {
  return testing_support::CatalogueChapterName(info.param);
}

// The chapter's first puzzle piece; empty for none.
std::string FirstPiece(const ChapterSpec& spec) {
  for (const CollectibleRow& row : ChapterCollectibles(spec))
    if (!row.piece_events.empty()) return row.piece_events.front();
  return {};
}

// Stand-ins in the menu modules' places, so the journal shows their calls.
std::vector<testing_support::StandInRow> MenuStandIns(const ChapterSpec& spec) {
  std::vector<testing_support::StandInRow> rows;
  for (const std::string& name : spec.menu_modules)
    rows.push_back(
        {"assets/levels/menu/" + name + "/mod_" + name.substr(name.find('_') + 1), name});
  return rows;
}

class ChapterStartTest : public ::testing::TestWithParam<ChapterStartCase> {
 protected:
  const ChapterSpec& Spec() const { return *GetParam().spec; }
  const StartFacts& Facts() const { return testing_support::FactsOf(Spec()).start; }

  // The chapter on its assets, its modules registered as the install does,
  // and stand-ins for those not built yet.
  ChapterRigSetup Setup() const {
    const testing_support::CatalogueChapter chapter = GetParam();
    std::vector<std::filesystem::path> own;
    if (!chapter.own_assets.empty()) own.push_back(chapter.own_assets);
    return {.assets_root = HOG_SOURCE_ASSETS,
            .laid_over = own,
            .content = [chapter](platform::ModuleRegistry& registry,
                                 ChapterJournal&) { chapter.Register(registry); },
            .stand_ins = testing_support::StandInsOf(*chapter.spec),
            .chapters = testing_support::StoryOf(chapter),
            .chapter = *chapter.spec};
  }

  // The chapter module's spy in its place, and the menu modules' stand-ins.
  ChapterRigSetup SpySetup() {
    ChapterRigSetup setup = Setup();
    const ChapterSpec* spec = GetParam().spec;
    ChapterSpyJournal* spy = &spy_;
    const auto content = setup.content;
    setup.content = [spec, spy, content](platform::ModuleRegistry& registry,
                                         ChapterJournal& journal) {
      registry.Register(ChapterModulePath(*spec), [spy, spec] {
        return std::make_unique<testing_support::ChapterSpy>(*spy, *spec);
      });
      content(registry, journal);
    };
    const std::vector<testing_support::StandInRow> menu = MenuStandIns(Spec());
    ChapterJournal* menu_journal = &menu_journal_;
    setup.before_install = [menu, menu_journal](platform::ModuleRegistry& registry) {
      for (const testing_support::StandInRow& row : menu)
        registry.Register(row.path, [row, menu_journal] {
          return std::make_unique<testing_support::StandInScene>(row, *menu_journal);
        });
    };
    return setup;
  }

  std::vector<std::string> ExpectedSteps(const std::string& jump) const {
    return testing_support::StoryStartSteps(Spec(), jump);
  }

  // A record of the chapter in its progress type.
  ProfileRecord Saved() const {
    ProfileRecord record;
    ProgressSet& set = record.progress[Spec().progress_type];
    set.common.chapter = Spec().name;
    set.common.gamestart = true;
    return record;
  }

  static std::vector<std::string> Calls(const ChapterJournal& journal, const std::string& call) {
    std::vector<std::string> out;
    for (const std::string& line : journal.Texts())
      if (line.ends_with("." + call)) out.push_back(line.substr(0, line.size() - call.size() - 1));
    return out;
  }

  ChapterSpyJournal spy_;
  ChapterJournal menu_journal_;
};

TEST_P(ChapterStartTest, ANewSetRunsTheStepsAndOpensTheStartRoomWithTheStartItems) {
  std::vector<std::string> at_load;
  // The start items stand in the bar before the load, none of them flying.
  std::vector<std::string> bar_at_load;
  int flights_at_load = -1;
  spy_.at_step = [&](const std::string& step, World& w) {
    if (!step.starts_with("LevelLoad")) return;
    const ChapterDescription& g = w.game();
    at_load.push_back(fmt::format("rooms {} rows {} names {} relations {}", g.room_names.size(),
                                  g.progress_names_room.size(), g.progress_names.size(),
                                  g.relations ? g.relations->size() : 99));
    if (auto* bar = w.FindAs<InventoryWidget>(InventoryWidget::kName)) {
      for (const InventoryEntry& e : bar->Entries()) bar_at_load.push_back(e.name);
      flights_at_load = bar->FlightsUnderWay();
    }
  };
  ChapterRig rig(SpySetup());
  rig.NewProfile();
  rig.Start();
  rig.Wait(2.0);

  EXPECT_THAT(spy_.steps, ElementsAreArray(ExpectedSteps("-")));
  const ChapterDescription& g = rig.world().game();
  const std::size_t rows = g.progress_names_room.size();
  EXPECT_THAT(at_load, ElementsAreArray({fmt::format("rooms {} rows {} names {} relations 0",
                                                     Spec().scenes.size(), rows, rows)}));
  std::vector<std::string> not_fresh;
  for (const std::string& event : g.progress_names) {
    auto it = rig.progress().events.find(event);
    const auto& opened = Facts().start_room_sets;
    if (std::find(opened.begin(), opened.end(), event) != opened.end()) continue;
    if (it == rig.progress().events.end() || it->second.done != 0 || it->second.start != 0)
      not_fresh.push_back(event);
  }
  EXPECT_THAT(not_fresh, IsEmpty());

  // The chapter's modules in load order, then the menu modules; only the
  // chapter's are loaded.
  // The journal hears the stand-ins of the modules not built yet.
  std::vector<std::string> modules;
  std::vector<std::string> stand_ins;
  for (const SceneModuleRow& row : Spec().scenes) {
    modules.push_back(SceneModuleName(row));
    if (!row.factory) stand_ins.push_back(SceneModuleName(row));
  }
  EXPECT_THAT(Calls(rig.journal(), "Init"), ElementsAreArray(stand_ins));
  EXPECT_THAT(Calls(rig.journal(), "Load"), ElementsAreArray(stand_ins));
  EXPECT_THAT(Calls(menu_journal_, "Init"), ElementsAreArray(Spec().menu_modules));
  EXPECT_THAT(Calls(menu_journal_, "Load"), IsEmpty());
  EXPECT_EQ(g.room_names, modules);
  ASSERT_TRUE(g.relations.has_value());
  for (const std::string& name : modules) EXPECT_TRUE(g.relations->contains(name)) << name;
  auto* chapter = rig.world().FindAs<StoryChapter>(Spec().name);
  ASSERT_NE(chapter, nullptr);
  EXPECT_THAT(chapter->menu_moduls(), ElementsAreArray(Spec().menu_modules));

  EXPECT_EQ(rig.hubs().common.GetCurrentRoom(), std::optional<std::string>(Spec().start_room));
  if (Facts().start_room_sets.empty()) {
    EXPECT_THAT(rig.journal().Texts(), Contains(Spec().start_room + ".Open"));
  }
  const std::vector<std::string>& start_items =
      testing_support::FactsOf(Spec()).walkthrough.start_items;
  EXPECT_THAT(rig.Items(), ElementsAreArray(start_items));
  EXPECT_THAT(bar_at_load, ElementsAreArray(start_items));
  EXPECT_EQ(flights_at_load, 0);
  EXPECT_EQ(rig.LogCount("FATAL ERROR"), 0);
  if (Facts().counter.empty()) return;
  // The counter shows 0 of its parts.
  const platform::Object* count = rig.scene().Find("txt_inv_" + Facts().counter + "_count");
  ASSERT_NE(count, nullptr);
  EXPECT_EQ(count->Get(platform::Str::text_p1), "0");
  EXPECT_EQ(count->Get(platform::Str::text_p2), std::to_string(Facts().parts));
}

// The same start for every chapter of the catalogue, those without saved
// start facts too.
class ChapterStartOfEveryChapterTest : public ChapterStartTest {};

// The HUD's widgets of every chapter stand at the same depths. Without a
// z: the text dialogs and the guide take the count so far, the window 664,
// and the adders' widgets 0.
TEST_P(ChapterStartOfEveryChapterTest, TheThirtyFiveWidgetsLieAtTheirZ) {
  ChapterRig rig(Setup());
  rig.NewProfile();
  rig.Start();
  rig.Wait(1.0);
  const std::vector<std::pair<std::string, int>> expected = {
      {"int_pause", 10000000},
      {"int_button_menu", 15},
      {"int_button_hint", 15},
      {"int_button_skip", 15},
      {"int_infopanel", 12},
      {"int_inventory", 14},
      {"int_taskpanel", 12},
      {"int_itempanel", 11},
      {"int_effects", 15},
      {"int_button_map", 15},
      {"int_dialog_ho", 16},
      {"int_frame_subroom", 8},
      {"int_popup", 30},
      {"int_blackbartext", 1480},
      {"int_dialog", 15},
      {"int_dialog_video", 26},
      {"int_dialog_character", 26},
      {"int_strategy_guide", 18},
      {"int_window", 664},
      {"int_tutorial", 27},
      {"int_map", 26},
      {"int_button_guide", 16},
      {"int_button_lock", 0},
      {"int_button_task", 0},
      {"int_button_reset", 0},
      {"int_button_cd", 0},
      {"int_lock", 1490},
      {"int_dialog_hint", 0},
      {"int_dialog_task", 20},
      {"int_deploy_inv", 10},
      {"int_taskminipanel", 11},
      {"int_cluepopup", 20},
      {"int_button_collectibles2", 25},
      {"int_button_collectibles", 25},
      {"int_achievements", 25},
  };
  std::vector<std::pair<std::string, int>> seen;
  for (const auto& [widget, z] : expected) {
    // The window widget draws its windows in a layer of its own.
    const std::string layer = widget == "int_window" ? "int_window_hub" : widget;
    const bool there = rig.world().Has(widget) && rig.scene().Exists(layer);
    seen.push_back(
        {widget, there ? static_cast<int>(rig.scene().GetNum(layer, platform::Num::pos_z)) : -1});
  }
  EXPECT_THAT(seen, ElementsAreArray(expected));
}

// Both ways, for each composite item the inventory module holds: each step
// and the result has a row in the item's window, and each row there, or
// naming one of its events, is one of them.
TEST_P(ChapterStartOfEveryChapterTest, TheCompositeWindowRowsMatchTheInventoryModule) {
  ChapterRig rig(Setup());
  rig.NewProfile();
  rig.Start();
  auto* inventory = rig.world().FindAs<LevelInventoryModule>(Spec().inventory.name);
  ASSERT_NE(inventory, nullptr);
  if (inventory->deploy_inventory.empty()) GTEST_SKIP() << "the chapter has no composite item";
  std::set<std::string> from_module;
  std::set<std::string> windows;
  std::set<std::string> module_events;
  for (const auto& [item, entry] : inventory->deploy_inventory) {
    windows.insert("inv_" + item);
    for (const std::string& step : entry.events) {
      from_module.insert("inv_" + item + " " + step);
      module_events.insert(step);
    }
    from_module.insert("inv_" + item + " " + entry.result);
    module_events.insert(entry.result);
  }
  std::set<std::string> from_rows;
  for (const ProgressRow& row : testing_support::ChapterRows(rig))
    if (windows.contains(row.place) || module_events.contains(row.event))
      from_rows.insert(row.place + " " + row.event);
  EXPECT_EQ(from_rows, from_module);
}

TEST_P(ChapterStartTest, ASavedRoomIsEnteredInsteadOfTheStartRoom) {
  ChapterRig rig(Setup());
  rig.NewProfile();
  ProfileRecord record = Saved();
  record.progress[Spec().progress_type].common.currentroom = Facts().saved_room;
  rig.Save(record);
  rig.Start();
  rig.Wait(2.0);
  EXPECT_EQ(rig.hubs().common.GetCurrentRoom(), std::optional<std::string>(Facts().saved_room));
  // The start room never opened: what its first opening sets is not done.
  for (const std::string& event : Facts().start_room_sets)
    EXPECT_FALSE(rig.hubs().cmn.IsEventDone(event)) << event;
}

TEST_P(ChapterStartTest, ACompositeItemWithAllItsRowsDoneIsLeftOutOfTheBar) {
  if (Facts().composite.empty()) GTEST_SKIP() << "the chapter has no composite item at its start";
  ChapterRig rig(Setup());
  rig.NewProfile();
  ProfileRecord record = Saved();
  for (const std::string& event : Facts().composite_rows)
    record.progress[Spec().progress_type].events[event].done = 1;
  rig.Save(record);
  rig.Start();
  rig.Wait(2.0);
  EXPECT_THAT(rig.Items(), Not(Contains(Facts().composite)));
}

// A saved run with composite steps done: the load replays them, so that
// when the plus markers are set the composite stands in the bar with its
// replayed picture and its used part gone, and its next step's sources,
// done too, light its plus.
TEST_P(ChapterStartTest, ASavedRunReplaysItsCompositeStepsBeforeThePlusMarkersAreSet) {
  const std::vector<std::string>& built = testing_support::FactsOf(Spec()).saved.composites_built;
  if (built.empty() || Facts().composite.empty())
    GTEST_SKIP() << "the chapter saves no composite steps done";
  const std::string& composite = Facts().composite;
  struct Seen {
    std::string parent;
    std::string picture;
    std::vector<std::string> bar;
  };
  std::optional<Seen> at_plus;
  spy_.at_step = [&](const std::string& step, World& w) {
    if (step != "DeployInvRelationsCreate") return;
    platform::SceneGraph& scene = w.platform().scene();
    Seen seen{.parent = scene.ParentName(composite),
              .picture = scene.GetParam(composite, "res").dump(),
              .bar = {}};
    if (auto* bar = w.FindAs<InventoryWidget>(InventoryWidget::kName))
      for (const InventoryEntry& e : bar->Entries()) seen.bar.push_back(e.name);
    at_plus = seen;
  };
  ChapterRig rig(SpySetup());
  rig.NewProfile();
  platform::Platform& p = rig.platform();
  const WalkthroughTable table =
      LoadWalkthroughFile(p.loader(), p.log(), {p.AssetsRoot(), WalkthroughFileOf(Spec().name)});
  ASSERT_TRUE(table.Ok());
  const auto next = std::find_if(Facts().composite_rows.begin(), Facts().composite_rows.end(),
                                 [&](const std::string& e) {
                                   return std::find(built.begin(), built.end(), e) == built.end();
                                 });
  ASSERT_NE(next, Facts().composite_rows.end());
  ProfileRecord record = Saved();
  ProgressSet& set = record.progress[Spec().progress_type];
  set.common.currentroom = Facts().saved_room;
  for (const std::string& event : built) set.events[event].done = 1;
  for (const ProgressRow& row : table.rows)
    if (row.event == *next)
      for (const std::string& parent : row.prerequisites) set.events[parent].done = 1;
  rig.Save(record);
  rig.Start();
  rig.Wait(2.0);

  ASSERT_TRUE(at_plus.has_value());
  EXPECT_THAT(at_plus->parent, ::testing::StartsWith(CompositeItems::kSlotPrefix));
  EXPECT_THAT(at_plus->bar, Contains(composite));
  for (const std::string& event : built) {
    if (!event.starts_with("use_")) continue;
    EXPECT_THAT(at_plus->bar, Not(Contains("inv_" + event.substr(4))));
  }
  // Nothing of the replay is left for later: the picture then is the one shown.
  EXPECT_EQ(at_plus->picture, rig.scene().GetParam(composite, "res").dump());
  EXPECT_EQ(rig.scene().GetParam(composite + "_plus", "res").dump(),
            platform::Value(CompositeItems::kPlusImage).dump());
  EXPECT_EQ(rig.scene().GetNum(composite + "_plus_add", platform::Num::visible), 1.0);
}

TEST_P(ChapterStartTest, APuzzlePieceTakenInAnEarlierGameIsDoneAtTheStart) {
  const std::string piece = FirstPiece(Spec());
  if (piece.empty()) GTEST_SKIP() << "the chapter has no puzzle piece";
  ChapterRig rig(Setup());
  rig.NewProfile();
  ProfileRecord record;
  record.collectibles2 = platform::Value{{piece, {{"done", true}}}};
  rig.Save(record);
  rig.Start();
  rig.Wait(2.0);
  EXPECT_TRUE(rig.IsDone(piece));
}

TEST_P(ChapterStartTest, ADeveloperJumpRestartsTheChapterInItsStartRoom) {
  platform::DeviceProfile cheats;
  cheats.cheat_build = true;
  ChapterRigSetup setup = SpySetup();
  setup.device = cheats;
  ChapterRig rig(setup);
  if (!IsCheatBuild(rig.platform())) GTEST_SKIP() << "developer jumps exist in cheat builds only";
  rig.NewProfile();
  ProfileRecord record = Saved();
  ProgressSet& set = record.progress[Spec().progress_type];
  for (const std::string& event : Facts().composite_rows) set.events[event].done = 1;
  set.common.currentroom = Facts().saved_room;
  rig.Save(record);
  // The cheat build's jump keys follow the chapter catalogue.
  const std::string key =
      std::to_string(testing_support::StoryOf(GetParam())->OrderOf(Spec().name));
  rig.Start(key);
  rig.Wait(2.0);
  EXPECT_THAT(spy_.steps, ElementsAreArray(ExpectedSteps(key)));
  for (const std::string& event : Facts().composite_rows) EXPECT_FALSE(rig.IsDone(event));
  EXPECT_EQ(rig.hubs().common.GetCurrentRoom(), std::optional<std::string>(Spec().start_room));
}

INSTANTIATE_TEST_SUITE_P(Catalogue, ChapterStartTest, ::testing::ValuesIn(ChapterStartCases()),
                         CaseName);
INSTANTIATE_TEST_SUITE_P(Catalogue, ChapterStartOfEveryChapterTest,
                         ::testing::ValuesIn(testing_support::CatalogueChapters()), CaseName);

}  // namespace
}  // namespace game
