// Chapter 1's shipped walkthrough file against the rules the framework, the
// rules layer and the collectibles rely on, and against what the chapter's
// modules declare they set, start or test.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/levels/common/walkthrough_file.h"
#include "game/levels/level1/level1_inv/level1_inv_module.h"
#include "support/level1_registration.h"
#include "game/shared/content_check.h"
#include "platform/action_registry.h"
#include "platform/invoker.h"
#include "platform/lifetime.h"
#include "support/level1_rig.h"
#include "support/temp_dir.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct ShippedWalkthrough {
  platform::Log log;
  platform::Lifetime lifetime;
  platform::Invoker invoker{lifetime, log};
  platform::SceneGraph scene{log};
  platform::ActionRegistry actions{invoker, log};
  platform::SceneLoader loader{scene, actions, invoker, log};
  WalkthroughTable table =
      LoadWalkthroughFile(loader, log, {HOG_SOURCE_ASSETS, WalkthroughFileOf("level1")});

  std::set<std::string> Events() const {
    std::set<std::string> out;
    for (const ProgressRow& row : table.rows) out.insert(row.event);
    return out;
  }
};

TEST(Level1WalkthroughTest, LoadsWithoutAFaultAndOpensAtTheStartRoom) {
  ShippedWalkthrough w;
  EXPECT_TRUE(w.table.Ok());
  EXPECT_THAT(w.log.Lines(), IsEmpty());
  ASSERT_FALSE(w.table.rows.empty());
  const ProgressRow& first = w.table.rows.front();
  EXPECT_EQ(first.event, "beg_level1");
  EXPECT_EQ(first.place, "rm_mediumsstudy");
  EXPECT_THAT(first.prerequisites, ElementsAre(""));
}

TEST(Level1WalkthroughTest, EveryPrerequisiteStandsInAnEarlierRow) {
  ShippedWalkthrough w;
  std::set<std::string> before;
  std::vector<std::string> late;
  for (const ProgressRow& row : w.table.rows) {
    for (const std::string& need : row.prerequisites)
      if (!need.empty() && !before.contains(need)) late.push_back(row.event + " <- " + need);
    before.insert(row.event);
  }
  EXPECT_THAT(late, IsEmpty());
}

// A row's event and place.
struct EventPlace {
  const char* event;
  const char* place;
};

TEST(Level1WalkthroughTest, TheFirstThirtyRowsStandInStoryOrder) {
  ShippedWalkthrough w;
  const std::vector<EventPlace> story = {
      {"beg_level1", "rm_mediumsstudy"},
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
      {"use_scrollofknowledge", "rm_mediumsstudy"},
  };
  ASSERT_GE(w.table.rows.size(), story.size());
  for (std::size_t i = 0; i < story.size(); ++i) {
    EXPECT_EQ(w.table.rows[i].event, story[i].event) << "row " << i + 1;
    EXPECT_EQ(w.table.rows[i].place, story[i].place) << "row " << i + 1;
  }
  EXPECT_THAT(w.table.rows[12].prerequisites, ElementsAre("get_ipsedativesachet", "get_chamomile"));
  EXPECT_THAT(w.table.rows[15].prerequisites,
              ElementsAre("use_chamomile", "use_lavender", "use_melissa"));
  EXPECT_THAT(w.table.rows[18].prerequisites, ElementsAre("get_sedative", "dlg_ethan1"));
}

TEST(Level1WalkthroughTest, HoldsTheRowsOfThePuzzlePiecesAndCollectibleItems) {
  ShippedWalkthrough w;
  const std::set<std::string> events = w.Events();
  std::vector<std::string> missing;
  for (int piece = 1; piece <= 6; ++piece) {
    const std::string e = "get_collect2_obj_" + std::to_string(piece);
    if (!events.contains(e)) missing.push_back(e);
  }
  for (int item = 1; item <= 3; ++item) {
    const std::string e = "get_collect_item_1_" + std::to_string(item);
    if (!events.contains(e)) missing.push_back(e);
  }
  EXPECT_THAT(missing, IsEmpty());
}

// Composite steps and results stand in their item's window; puzzle pieces
// and collectible items in the room that holds them (the map counts them
// per place). Order-free: only the place of each row is checked.
TEST(Level1WalkthroughTest, CompositeAndCollectibleRowsStandAtTheirPlaces) {
  ShippedWalkthrough w;
  const std::vector<EventPlace> places = {
      {"use_chamomile", "inv_ipsedativesachet"},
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
      {"get_collect_item_1_3", "rm_torturechamber"},
  };
  std::map<std::string, std::string> place_of;
  for (const ProgressRow& row : w.table.rows) place_of[row.event] = row.place;
  std::vector<std::string> wrong;
  for (const EventPlace& row : places) {
    auto it = place_of.find(row.event);
    const std::string found = it == place_of.end() ? "no row" : it->second;
    if (found != row.place) wrong.push_back(std::string(row.event) + " at " + found);
  }
  EXPECT_THAT(wrong, IsEmpty());
}

TEST(Level1WalkthroughTest, EveryEventTheChapterModulesDeclareHasARow) {
  ShippedWalkthrough w;
  testing_support::TempDir dir;
  const ContentCheckSetup setup{HOG_SOURCE_ASSETS, dir.path(),
                                testing_support::RegisterLevel1Modules};
  const std::set<std::string> events = w.Events();
  std::vector<std::string> missing;
  for (const std::string& e : DeclaredEvents(setup, "level1"))
    if (!events.contains(e)) missing.push_back(e);
  EXPECT_THAT(missing, IsEmpty());
}

// No dead rows: each row's event is one that some chapter module declares.
TEST(Level1WalkthroughTest, EveryRowIsAnEventAModuleDeclares) {
  testing_support::TempDir dir;
  ShippedWalkthrough w;
  const ContentCheckSetup setup{HOG_SOURCE_ASSETS, dir.path(),
                                testing_support::RegisterLevel1Modules};
  const std::vector<std::string> declared = DeclaredEvents(setup, "level1");
  const std::set<std::string> known(declared.begin(), declared.end());
  std::vector<std::string> dead;
  for (const ProgressRow& row : w.table.rows)
    if (!known.contains(row.event)) dead.push_back(row.event);
  EXPECT_THAT(dead, IsEmpty());
}

// Rule 4 both ways: each step and result of a composite item has a row in
// its window, and each row in a window is a step or the result of its item.
TEST(Level1WalkthroughTest, TheCompositeWindowRowsMatchTheInventoryModule) {
  testing_support::ChapterRig rig(testing_support::Level1RigSetup());
  rig.NewProfile();
  rig.Start();
  auto* inventory = rig.world().FindAs<level1::Level1InvModule>("level1_inv");
  ASSERT_NE(inventory, nullptr);
  ASSERT_EQ(inventory->deploy_inventory.size(), 6u);
  std::set<std::string> from_module;
  for (const auto& [item, entry] : inventory->deploy_inventory) {
    for (const std::string& step : entry.events) from_module.insert("inv_" + item + " " + step);
    from_module.insert("inv_" + item + " " + entry.result);
  }
  ShippedWalkthrough w;
  std::set<std::string> from_rows;
  for (const ProgressRow& row : w.table.rows)
    if (row.place.starts_with("inv_")) from_rows.insert(row.place + " " + row.event);
  EXPECT_EQ(from_rows, from_module);
}

}  // namespace
}  // namespace game
