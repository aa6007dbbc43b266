// Chapter 1's start on the game's own assets: the twelve steps in order,
// the walkthrough entries, the HUD's z orders, the replay of saved
// composite steps before the plus markers, and the refusal of a faulty
// walkthrough file with the saved record left as it was.
#include "game/levels/common/chapter/story_chapter.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/levels/level1/level1_inv/level1_inv_module.h"
#include "game/levels/level1/level1_table.h"
#include "game/shared/hubs.h"
#include "game/shared/interface/widgets/int_inventory/inventory_widget.h"
#include "support/chapter/bad_walkthroughs.h"
#include "support/chapter/chapter_rig.h"
#include "support/chapter/chapter_spy.h"
#include "support/platform/folder_bytes.h"
#include "support/chapter/story_start_steps.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using testing_support::ChapterJournal;
using testing_support::ChapterRig;
using testing_support::ChapterRigSetup;
using testing_support::ChapterSpyJournal;
using testing_support::FolderBytes;
using testing_support::StoryStartSteps;

// A menu chapter that only notes its start.
class MenuStandIn : public ChapterModule {
 public:
  explicit MenuStandIn(ChapterJournal& journal) : ChapterModule("menu"), journal_(journal) {}
  void Start(const std::optional<std::string>&) override { journal_.Add("menu.Start", 0.0); }

 private:
  // Held by reference, so the journal must outlive the module.
  ChapterJournal& journal_;
};

// The chapter's content with the spy in the chapter module's place.
std::function<void(platform::ModuleRegistry&, ChapterJournal&)> SpyContent(ChapterSpyJournal& spy) {
  // The spy is captured by reference and used whenever the module is built, so it must outlive the
  // rig; the tests declare it first for that reason. Order counts too: the spy takes the chapter's
  // path before RegisterChapterModules runs, as a later registration of the same path is refused.
  return [&spy](platform::ModuleRegistry& registry, ChapterJournal& journal) {
    registry.Register(ChapterModulePath(level1::Level1Spec()), [&spy] {
      return std::make_unique<testing_support::ChapterSpy>(spy, level1::Level1Spec());
    });
    registry.Register("assets/levels/menu/mod_menu",
                      [&journal] { return std::make_unique<MenuStandIn>(journal); });
    // The study's stand-in too: these tests watch the chapter start, not the room.
    testing_support::RegisterStandIns(registry, journal,
                                      {testing_support::StandInsOf(level1::Level1Spec())[0]});
    // Its chapter line is refused: the spy stands there.
    RegisterChapterModules(registry, level1::Level1Spec());
  };
}

// Keeps the setup on the game's own assets and replaces only the content, so the steps run on real
// data while the spy records them.
ChapterRigSetup SpySetup(ChapterSpyJournal& spy) {
  ChapterRigSetup setup = testing_support::GameAssetsSetup(level1::Level1Spec());
  setup.content = SpyContent(spy);
  return setup;
}

// Event names in row order, duplicates included, so a comparison with progress_names checks order
// as well as content.
std::vector<std::string> WalkthroughEvents(ChapterRig& rig) {
  std::vector<std::string> events;
  for (const ProgressRow& row : rig.world().game().progress_names_room) events.push_back(row.event);
  return events;
}

// Names in the order the bar holds them. With no inventory widget the result is empty, the same as
// for an empty bar.
std::vector<std::string> BarItems(ChapterRig& rig) {
  std::vector<std::string> out;
  if (auto* bar = rig.world().FindAs<InventoryWidget>(InventoryWidget::kName))
    for (const InventoryEntry& e : bar->Entries()) out.push_back(e.name);
  return out;
}

TEST(Level1ChapterTest, ANewProfileRunsTheTwelveStepsInOrder) {
  ChapterSpyJournal spy;
  std::vector<std::string> at_load;
  // Set before Start, because the values wanted are those at the moment of the load; later steps
  // change them, as the relations grow from 0 to 12.
  spy.at_step = [&at_load](const std::string& step, World& w) {
    if (!step.starts_with("LevelLoad")) return;
    // Steps 3 and 4 are done before the load.
    const ChapterDescription& g = w.game();
    at_load.push_back(fmt::format("rooms {}", g.room_names.size()));
    at_load.push_back(
        fmt::format("rows {} names {}", g.progress_names_room.size(), g.progress_names.size()));
    // 99 marks relations that were never set, to tell them from a set but empty collection, which
    // gives the expected 0.
    at_load.push_back(fmt::format("relations {}", g.relations ? g.relations->size() : 99));
    auto* inv = w.FindAs<level1::Level1InvModule>("level1_inv");
    // A missing inventory module reads as 0 composites and so fails against the expected 6.
    at_load.push_back(fmt::format("composites {}", inv ? inv->deploy_inventory.size() : 0));
  };
  ChapterRig rig(SpySetup(spy));
  rig.NewProfile();
  rig.Start();
  rig.Wait(2.0);

  EXPECT_THAT(spy.steps, ElementsAreArray(StoryStartSteps(level1::Level1Spec(), "-")));
  const std::size_t rows = WalkthroughEvents(rig).size();
  // The row count is taken from the walkthrough itself, so adding rows there does not break the
  // test; the rooms and composites are fixed numbers and must be updated with the data.
  EXPECT_THAT(at_load, ElementsAre("rooms 12", fmt::format("rows {} names {}", rows, rows),
                                   "relations 0", "composites 6"));

  // Every row has a fresh entry, nothing was replayed, and the study opened.
  const ChapterDescription& g = rig.world().game();
  EXPECT_EQ(g.progress_names, WalkthroughEvents(rig));
  // Names are collected rather than asserted one by one, so a failure lists every event at fault.
  // A missing entry counts as not fresh, and is tested first so that the end iterator is never
  // read.
  std::vector<std::string> not_fresh;
  for (const std::string& event : g.progress_names) {
    auto it = rig.progress().events.find(event);
    if (it == rig.progress().events.end() || it->second.done != 0 || it->second.start != 0)
      not_fresh.push_back(event);
  }
  EXPECT_THAT(not_fresh, IsEmpty());
  EXPECT_EQ(rig.hubs().common.GetCurrentRoom(), std::optional<std::string>("rm_mediumsstudy"));
  EXPECT_THAT(rig.journal().Texts(), Contains("rm_mediumsstudy.Open"));
  ASSERT_TRUE(g.relations.has_value());
  EXPECT_EQ(g.relations->size(), 12u);
  auto* chapter = rig.world().FindAs<StoryChapter>("level1");
  ASSERT_NE(chapter, nullptr);
  EXPECT_THAT(chapter->menu_moduls(),
              ElementsAre("rm_credits", "rm_collectibles2", "rm_collectibles", "rm_achievements"));
  EXPECT_EQ(rig.LogCount("FATAL ERROR"), 0);
}

TEST(Level1ChapterTest, AJumpIdGoesToTheLoadUnchanged) {
  ChapterSpyJournal spy;
  ChapterRig rig(SpySetup(spy));
  rig.NewProfile();
  rig.Start("3");
  rig.Wait(1.0);
  EXPECT_THAT(spy.steps, Contains("LevelLoad level1 std rm_mediumsstudy 3 "
                                  "rm_credits,rm_collectibles2,rm_collectibles,rm_achievements"));
  // The line above may match anywhere in the list; the exact count also catches a step added or
  // dropped elsewhere in the start.
  EXPECT_EQ(spy.steps.size(), 43u);
}

TEST(Level1ChapterTest, ASavedRunReplaysFinishedCompositeStepsBeforeTheMarkers) {
  ChapterSpyJournal spy;
  ChapterRig rig(SpySetup(spy));
  rig.NewProfile();
  rig.Start();
  rig.Wait(2.0);
  // The vessels half built; the sachet built and its sedative taken.
  for (const char* event : {"get_ipemptyvessels", "get_corks", "get_allseeingbasis", "use_corks",
                            "get_ipsedativesachet", "get_chamomile", "get_lavender", "get_melissa",
                            "use_chamomile", "use_lavender", "use_melissa", "get_sedative"})
    rig.progress().events[event].done = 1;
  // The events were marked directly in the progress, without giving or using an item, so what the
  // bar holds after the restart has to come from the replay of this save.
  rig.Run([&] { rig.hubs().common.SaveAll(); });

  spy.steps.clear();
  std::vector<std::string> bar_at_markers;
  // Set only after the first start, so the bar is recorded for the restarted run alone. The
  // callback sees it before the markers' step has done its work, which is why the finished sachet
  // is still listed.
  spy.at_step = [&](const std::string& step, World&) {
    if (step == "DeployInvRelationsCreate") bar_at_markers = BarItems(rig);
  };
  rig.Restart();
  rig.Start();
  rig.Wait(2.0);

  // The replay took the used parts and gave the result; the finished sachet
  // is still there for the markers, which take it away.
  EXPECT_THAT(bar_at_markers, ElementsAre("inv_ipsedativesachet", "inv_sedative",
                                          "inv_ipemptyvessels", "inv_allseeingbasis"));
  // The corks and the three herbs have both their get and use events done, so they are gone. The
  // basis was taken but not used, so it stays beside the vessels.
  EXPECT_THAT(BarItems(rig),
              ElementsAre("inv_sedative", "inv_ipemptyvessels", "inv_allseeingbasis"));
  std::vector<std::string> without_entry;
  for (const std::string& event : rig.world().game().progress_names)
    if (!rig.progress().events.contains(event)) without_entry.push_back(event);
  // The reload must keep an entry for every walkthrough event, not just for the twelve marked
  // done.
  EXPECT_THAT(without_entry, IsEmpty());
  // The vessels' second step waits on nothing more: the marker says so.
  EXPECT_EQ(rig.scene().GetNum("inv_ipemptyvessels_plus_add", platform::Num::visible), 1.0);
}

TEST(Level1ChapterTest, AFaultyWalkthroughRefusesTheChapterAndLeavesTheSaveAsItWas) {
  for (const testing_support::BadWalkthrough& bad : testing_support::BadWalkthroughs()) {
    SCOPED_TRACE(bad.label);
    ChapterSpyJournal spy;
    ChapterRigSetup setup{
        .game_folders = {"interface", "shared/interface", "levels/level1", "strings.json"},
        .content = SpyContent(spy),
        .stand_ins = testing_support::StandInsOf(level1::Level1Spec()),
        .chapter = level1::Level1Spec()};
    ChapterRig rig(setup);
    const fs::path file = rig.AssetsRoot() / "levels/level1/walkthrough.json";
    // Removed in every case: a case without text tests the missing file. Otherwise the temporary
    // stream writes the faulty text and closes at the end of its statement, so the file is
    // complete before Start reads it.
    fs::remove(file);
    if (bad.text) std::ofstream(file) << *bad.text;
    rig.NewProfile();
    ProfileRecord saved;
    saved.progress["std"].common.chapter = "level1";
    saved.progress["std"].events["get_keycard"].done = 1;
    rig.Save(saved);
    // Taken after Save and before Start, so any change the refused start makes to the profile
    // files shows up in the comparison at the end.
    const auto before = FolderBytes(rig.DataDir() / "profiles");

    rig.Start();
    rig.Wait(1.0);
    EXPECT_EQ(rig.LogCount(bad.trace), 1);
    // The refusal has to come before the first step, not part way through the start.
    EXPECT_THAT(spy.steps, IsEmpty());
    // An exact match: the menu starts twice and nothing else is noted, so no room was opened.
    EXPECT_THAT(rig.journal().Texts(), ElementsAre("menu.Start", "menu.Start"));
    EXPECT_EQ(rig.world().FindAs<level1::Level1InvModule>("level1_inv"), nullptr);
    EXPECT_EQ(FolderBytes(rig.DataDir() / "profiles"), before);
  }
}

}  // namespace
}  // namespace game
