// A story chapter's start on the game's own assets, as cases over the
// catalogue: the twelve steps in order, every row with a fresh entry, the
// modules in load order, the menu modules initialised and never loaded, the
// start items and counters of a new set, a finished composite item left
// out, the saved room entered, a puzzle piece of an earlier game, and a
// developer jump.
#include <algorithm>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/levels/common/chapter/chapters.h"
#include "game/levels/common/chapter/story_chapter.h"
#include "game/levels/level2/level2_table.h"
#include "game/shared/common/cheat_build.h"
#include "game/shared/interface/widgets/int_inventory/inventory_widget.h"
#include "support/chapter_rig.h"
#include "support/chapter_spy.h"
#include "support/stand_in_scene.h"
#include "support/story_start_steps.h"

namespace game {
namespace {

using ::testing::Contains;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::Not;
using testing_support::ChapterJournal;
using testing_support::ChapterRig;
using testing_support::ChapterRigSetup;
using testing_support::ChapterSpyJournal;

// What one chapter's start shows.
struct ChapterStartCase {
  const ChapterSpec* spec;
  ChapterRigSetup (*setup)();
  std::vector<std::string> start_items;
  // A counted item and its parts.
  std::string counter;
  int parts;
  // A composite item that the bar shows at the start, and its rows.
  std::string composite;
  std::vector<std::string> composite_rows;
  // A room other than the start room, and a puzzle piece of the chapter.
  std::string saved_room;
  std::string piece;
  // What a built start room sets at its first opening.
  std::vector<std::string> start_room_sets = {};
};

std::vector<ChapterStartCase> ChapterStartCases() {
  // Chapter 1, whose modules are all built, has its own chapter test.
  return {{.spec = &level2::Level2Spec(),
           .setup = [] { return testing_support::GameAssetsSetup(level2::Level2Spec()); },
           .start_items = {"inv_potionofallseeing", "inv_iprightglove"},
           .counter = "stainedglasspart66",
           .parts = 6,
           .composite = "inv_iprightglove",
           .composite_rows = {"use_leftglove", "use_ballpen2", "get_submissivemark"},
           .saved_room = "rm_treehouse",
           .piece = "get_collect2_obj_7",
           .start_room_sets = {"beg_level2", "opn_villagesquare"}}};
}

void PrintTo(const ChapterStartCase& c, std::ostream* out) { *out << c.spec->name; }

std::string CaseName(const ::testing::TestParamInfo<ChapterStartCase>& info) {
  return info.param.spec->name;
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

  // The chapter module's spy in its place, and the menu modules' stand-ins.
  ChapterRigSetup SpySetup() {
    ChapterRigSetup setup = GetParam().setup();
    const ChapterSpec* spec = GetParam().spec;
    ChapterSpyJournal* spy = &spy_;
    const auto content = testing_support::ContentOf(setup);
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
    const auto& opened = GetParam().start_room_sets;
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
  if (GetParam().start_room_sets.empty()) {
    EXPECT_THAT(rig.journal().Texts(), Contains(Spec().start_room + ".Open"));
  }
  EXPECT_THAT(rig.Items(), ElementsAreArray(GetParam().start_items));
  EXPECT_THAT(bar_at_load, ElementsAreArray(GetParam().start_items));
  EXPECT_EQ(flights_at_load, 0);
  // The counter shows 0 of its parts.
  const platform::Object* count = rig.scene().Find("txt_inv_" + GetParam().counter + "_count");
  ASSERT_NE(count, nullptr);
  EXPECT_EQ(count->Get(platform::Str::text_p1), "0");
  EXPECT_EQ(count->Get(platform::Str::text_p2), std::to_string(GetParam().parts));
  EXPECT_EQ(rig.LogCount("FATAL ERROR"), 0);
}

TEST_P(ChapterStartTest, ASavedRoomIsEnteredInsteadOfTheStartRoom) {
  ChapterRig rig(GetParam().setup());
  rig.NewProfile();
  ProfileRecord record = Saved();
  record.progress[Spec().progress_type].common.currentroom = GetParam().saved_room;
  rig.Save(record);
  rig.Start();
  rig.Wait(2.0);
  EXPECT_EQ(rig.hubs().common.GetCurrentRoom(), std::optional<std::string>(GetParam().saved_room));
  // The start room never opened: what its first opening sets is not done.
  for (const std::string& event : GetParam().start_room_sets)
    EXPECT_FALSE(rig.hubs().cmn.IsEventDone(event)) << event;
}

TEST_P(ChapterStartTest, ACompositeItemWithAllItsRowsDoneIsLeftOutOfTheBar) {
  ChapterRig rig(GetParam().setup());
  rig.NewProfile();
  ProfileRecord record = Saved();
  for (const std::string& event : GetParam().composite_rows)
    record.progress[Spec().progress_type].events[event].done = 1;
  rig.Save(record);
  rig.Start();
  rig.Wait(2.0);
  EXPECT_THAT(rig.Items(), Not(Contains(GetParam().composite)));
}

TEST_P(ChapterStartTest, APuzzlePieceTakenInAnEarlierGameIsDoneAtTheStart) {
  ChapterRig rig(GetParam().setup());
  rig.NewProfile();
  ProfileRecord record;
  record.collectibles2 = platform::Value{{GetParam().piece, {{"done", true}}}};
  rig.Save(record);
  rig.Start();
  rig.Wait(2.0);
  EXPECT_TRUE(rig.IsDone(GetParam().piece));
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
  for (const std::string& event : GetParam().composite_rows) set.events[event].done = 1;
  set.common.currentroom = GetParam().saved_room;
  rig.Save(record);
  // The cheat build's jump keys follow the chapter catalogue.
  const std::string key = std::to_string(DefaultChapterCatalogue()->OrderOf(Spec().name));
  rig.Start(key);
  rig.Wait(2.0);
  EXPECT_THAT(spy_.steps, ElementsAreArray(ExpectedSteps(key)));
  for (const std::string& event : GetParam().composite_rows) EXPECT_FALSE(rig.IsDone(event));
  EXPECT_EQ(rig.hubs().common.GetCurrentRoom(), std::optional<std::string>(Spec().start_room));
}

INSTANTIATE_TEST_SUITE_P(Catalogue, ChapterStartTest, ::testing::ValuesIn(ChapterStartCases()),
                         CaseName);

}  // namespace
}  // namespace game
