// Each chapter's walkthrough file against the rules the framework, the
// rules layer and the collectibles rely on, and against what the chapter's
// modules declare they set, start or test. Run over every chapter of the
// catalogue; what one chapter's story holds stands in its rules row.
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/levels/common/walkthrough_file.h"
#include "game/shared/content_check.h"
#include "platform/action_registry.h"
#include "platform/invoker.h"
#include "platform/lifetime.h"
#include "support/catalogue_chapters.h"
#include "support/temp_dir.h"

namespace game {
namespace {

using ::testing::IsEmpty;
using testing_support::CatalogueChapter;

// A row's event and place.
struct EventPlace {
  const char* event;
  const char* place;
};

// A row's prerequisites, by its place in the file (0 for the first row).
struct RowPrerequisites {
  std::size_t row;
  std::vector<std::string> prerequisites;
};

// What one chapter's story holds.
struct WalkthroughRules {
  std::string chapter;
  // The rows the file opens with, in story order.
  std::vector<EventPlace> story = {};
  std::vector<RowPrerequisites> prerequisites = {};
  // The rows of the puzzle pieces and collectible items.
  std::vector<std::string> collectibles = {};
  // Rows that stand at a place whatever their order: composite steps and
  // results in their item's window, collectibles in the room that holds them.
  std::vector<EventPlace> places = {};
};

WalkthroughRules Level1Rules() {
  return {
      .chapter = "level1",
      .story = {{"beg_level1", "rm_mediumsstudy"},
                {"opn_mediumsstudy", "rm_mediumsstudy"},
                {"clk_tutorialcheck", "rm_mediumsstudy"},
                {"get_keycard", "rm_mediumsstudy"},
                {"use_keycard", "rm_mediumsstudy"},
                {"get_allseeingball", "rm_mediumsstudy"},
                {"get_scrollofknowledge", "rm_mediumsstudy"},
                {"get_corks", "rm_mediumsstudy"},
                {"get_chamomile", "rm_mediumsstudy"},
                {"get_ipsedativesachet", "rm_mediumsstudy"},
                {"get_lavender", "rm_mediumsstudy"},
                {"get_melissa", "rm_mediumsstudy"},
                {"use_chamomile", "inv_ipsedativesachet"},
                {"use_lavender", "inv_ipsedativesachet"},
                {"use_melissa", "inv_ipsedativesachet"},
                {"get_sedative", "inv_ipsedativesachet"},
                {"see_ethan", "rm_mediumsstudy"},
                {"dlg_ethan1", "rm_mediumsstudy"},
                {"use_sedative", "rm_mediumsstudy"},
                {"dlg_ethan2", "rm_mediumsstudy"},
                {"get_ipenvelope", "rm_mediumsstudy"},
                {"win_ipenvelope", "inv_ipenvelope"},
                {"win_ipenvelope1", "inv_ipenvelope"},
                {"win_ipenvelope2", "inv_ipenvelope"},
                {"win_ipenvelope3", "inv_ipenvelope"},
                {"win_ipenvelope4", "inv_ipenvelope"},
                {"get_letter", "inv_ipenvelope"},
                {"get_treat", "rm_mediumsstudy"},
                {"use_letter", "rm_mediumsstudy"},
                {"use_scrollofknowledge", "rm_mediumsstudy"}},
      .prerequisites = {{0, {""}},
                        {12, {"get_ipsedativesachet", "get_chamomile"}},
                        {15, {"use_chamomile", "use_lavender", "use_melissa"}},
                        {18, {"get_sedative", "dlg_ethan1"}}},
      .collectibles = {"get_collect2_obj_1", "get_collect2_obj_2", "get_collect2_obj_3",
                       "get_collect2_obj_4", "get_collect2_obj_5", "get_collect2_obj_6",
                       "get_collect_item_1_1", "get_collect_item_1_2", "get_collect_item_1_3"},
      .places = {{"use_chamomile", "inv_ipsedativesachet"},
                 {"use_lavender", "inv_ipsedativesachet"},
                 {"use_melissa", "inv_ipsedativesachet"},
                 {"get_sedative", "inv_ipsedativesachet"},
                 {"win_ipenvelope", "inv_ipenvelope"},
                 {"win_ipenvelope1", "inv_ipenvelope"},
                 {"win_ipenvelope2", "inv_ipenvelope"},
                 {"win_ipenvelope3", "inv_ipenvelope"},
                 {"win_ipenvelope4", "inv_ipenvelope"},
                 {"get_letter", "inv_ipenvelope"},
                 {"use_corks", "inv_ipemptyvessels"},
                 {"use_allseeingbasis", "inv_ipemptyvessels"},
                 {"get_allseeingsolution", "inv_ipemptyvessels"},
                 {"use_casketkernel", "inv_ipritualbox"},
                 {"use_boxhandle", "inv_ipritualbox"},
                 {"get_magicturn", "inv_ipritualbox"},
                 {"use_alcohol", "inv_ipspellofpresence"},
                 {"use_silverneedle", "inv_ipspellofpresence"},
                 {"use_landmap", "inv_ipspellofpresence"},
                 {"get_eternalpresence", "inv_ipspellofpresence"},
                 {"use_thorns44", "inv_iplead"},
                 {"use_ceiling_hook", "inv_iplead"},
                 {"get_hanging_ball", "inv_iplead"},
                 {"get_collect2_obj_1", "rm_mediumsstudy"},
                 {"get_collect2_obj_2", "rm_abandonedhall"},
                 {"get_collect2_obj_3", "rm_castlekitchen"},
                 {"get_collect2_obj_4", "rm_spiritsroom"},
                 {"get_collect2_obj_5", "rm_basementcorridor"},
                 {"get_collect2_obj_6", "rm_torturechamber"},
                 {"get_collect_item_1_1", "rm_castlekitchen"},
                 {"get_collect_item_1_2", "rm_spiritsroom"},
                 {"get_collect_item_1_3", "rm_torturechamber"}},
  };
}

// The fixture's second chapter: the square's lantern, then the pharmacy.
WalkthroughRules SecondChapterRules() {
  return {.chapter = "level2",
          .story = {{"opn_villagesquare", "rm_villagesquare"},
                    {"get_lantern", "rm_villagesquare"},
                    {"use_lantern", "rm_villagesquare"},
                    {"opn_pharmacy", "rm_pharmacy"},
                    {"get_recipe", "rm_pharmacy"},
                    {"use_recipe", "rm_pharmacy"}},
          .prerequisites = {{0, {""}}, {3, {"use_lantern"}}}};
}

// A chapter without its row holds only the rules every chapter keeps.
WalkthroughRules RulesOf(const std::string& chapter) {
  for (WalkthroughRules rules : {Level1Rules(), SecondChapterRules()})
    if (rules.chapter == chapter) return rules;
  return {.chapter = chapter};
}

class ChapterWalkthroughTest : public ::testing::TestWithParam<CatalogueChapter> {
 protected:
  void SetUp() override {
    assets_ = testing_support::AssetsOf(dir_, GetParam());
    table_ = LoadWalkthroughFile(loader_, log_, {assets_, WalkthroughFileOf(GetParam().Name())});
  }

  std::set<std::string> Events() const {
    std::set<std::string> out;
    for (const ProgressRow& row : table_.rows) out.insert(row.event);
    return out;
  }
  std::vector<std::string> Declared() {
    const CatalogueChapter chapter = GetParam();
    const ContentCheckSetup setup{
        assets_, dir_.path() / "data",
        [chapter](platform::ModuleRegistry& registry) { chapter.Register(registry); }};
    return DeclaredEvents(setup, chapter.Name());
  }

  testing_support::TempDir dir_;
  std::filesystem::path assets_;
  platform::Log log_;
  platform::Lifetime lifetime_;
  platform::Invoker invoker_{lifetime_, log_};
  platform::SceneGraph scene_{log_};
  platform::ActionRegistry actions_{invoker_, log_};
  platform::SceneLoader loader_{scene_, actions_, invoker_, log_};
  WalkthroughTable table_;
};

TEST_P(ChapterWalkthroughTest, LoadsWithoutAFaultAndOpensAtTheStartRoom) {
  EXPECT_TRUE(table_.Ok());
  EXPECT_THAT(log_.Lines(), IsEmpty());
  ASSERT_FALSE(table_.rows.empty());
  const ProgressRow& first = table_.rows.front();
  EXPECT_EQ(first.place, GetParam().spec->start_room);
  const WalkthroughRules rules = RulesOf(GetParam().Name());
  if (!rules.story.empty()) {
    EXPECT_EQ(first.event, rules.story.front().event);
  }
}

TEST_P(ChapterWalkthroughTest, EveryPrerequisiteStandsInAnEarlierRow) {
  std::set<std::string> before;
  std::vector<std::string> late;
  for (const ProgressRow& row : table_.rows) {
    for (const std::string& need : row.prerequisites)
      if (!need.empty() && !before.contains(need)) late.push_back(row.event + " <- " + need);
    before.insert(row.event);
  }
  EXPECT_THAT(late, IsEmpty());
}

TEST_P(ChapterWalkthroughTest, TheStoryRowsStandInStoryOrder) {
  const WalkthroughRules rules = RulesOf(GetParam().Name());
  ASSERT_GE(table_.rows.size(), rules.story.size());
  for (std::size_t i = 0; i < rules.story.size(); ++i) {
    EXPECT_EQ(table_.rows[i].event, rules.story[i].event) << "row " << i + 1;
    EXPECT_EQ(table_.rows[i].place, rules.story[i].place) << "row " << i + 1;
  }
  for (const RowPrerequisites& row : rules.prerequisites) {
    ASSERT_LT(row.row, table_.rows.size());
    EXPECT_EQ(table_.rows[row.row].prerequisites, row.prerequisites) << "row " << row.row + 1;
  }
}

TEST_P(ChapterWalkthroughTest, HoldsTheRowsOfThePuzzlePiecesAndCollectibleItems) {
  const std::set<std::string> events = Events();
  std::vector<std::string> missing;
  for (const std::string& e : RulesOf(GetParam().Name()).collectibles)
    if (!events.contains(e)) missing.push_back(e);
  // What the chapter's table says its rooms hold has its rows too.
  for (const CollectibleRow& row : GetParam().spec->collectibles) {
    if (!row.item_event.empty() && !events.contains(row.item_event))
      missing.push_back(row.item_event);
    for (const std::string& piece : row.piece_events)
      if (!events.contains(piece)) missing.push_back(piece);
  }
  EXPECT_THAT(missing, IsEmpty());
}

// Order-free: only the place of each row is checked (the map counts the
// collectibles per place).
TEST_P(ChapterWalkthroughTest, CompositeAndCollectibleRowsStandAtTheirPlaces) {
  std::map<std::string, std::string> place_of;
  for (const ProgressRow& row : table_.rows) place_of[row.event] = row.place;
  std::vector<std::string> wrong;
  for (const EventPlace& row : RulesOf(GetParam().Name()).places) {
    auto it = place_of.find(row.event);
    const std::string found = it == place_of.end() ? "no row" : it->second;
    if (found != row.place) wrong.push_back(std::string(row.event) + " at " + found);
  }
  EXPECT_THAT(wrong, IsEmpty());
}

TEST_P(ChapterWalkthroughTest, EveryEventTheChapterModulesDeclareHasARow) {
  const std::set<std::string> events = Events();
  std::vector<std::string> missing;
  for (const std::string& e : Declared())
    if (!events.contains(e)) missing.push_back(e);
  EXPECT_THAT(missing, IsEmpty());
}

// No dead rows: each row's event is one that some chapter module declares.
TEST_P(ChapterWalkthroughTest, EveryRowIsAnEventAModuleDeclares) {
  const std::vector<std::string> declared = Declared();
  const std::set<std::string> known(declared.begin(), declared.end());
  std::vector<std::string> dead;
  for (const ProgressRow& row : table_.rows)
    if (!known.contains(row.event)) dead.push_back(row.event);
  EXPECT_THAT(dead, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Catalogue, ChapterWalkthroughTest,
                         ::testing::ValuesIn(testing_support::CatalogueChapters()),
                         [](const ::testing::TestParamInfo<CatalogueChapter>& info) {
                           return testing_support::CatalogueChapterName(info.param);
                         });

}  // namespace
}  // namespace game
