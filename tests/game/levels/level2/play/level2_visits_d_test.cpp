// Chapter 2's visits 11 to 13 played by input and the clock from a saved
// game in which everything before the tree house is done: the nest box,
// the crypt's signs, guards, stained glass and relief, the symbol pairs
// with a reload part-way, and the outro's switch to chapter 3.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/levels/level2/play/visit_11_treehouse_nest_box.h"
#include "game/levels/level2/play/visit_12_crypt_relief.h"
#include "game/levels/level2/play/visit_13_treehouse_outro.h"
#include "support/level2_play.h"
#include "support/play_reload_compare.h"
#include "support/play_script_runner.h"

namespace {
// Apart from the other visits' tests, which share their unity file.
namespace last_visits {

using testing_support::PlayRig;
using testing_support::PlayScriptRunner;

constexpr const char* kFirstRow = "get_dentiststongs";
constexpr const char* kLastRow = "see_outro2";

std::string Lines(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) out += "\n  " + line;
  return out;
}

// These visits' rows, which end the walkthrough's course of play.
std::vector<std::string> OwnRows(PlayRig& rig) {
  const std::vector<std::string> all = testing_support::WalkthroughEvents(rig, "level2");
  const auto begin = std::find(all.begin(), all.end(), kFirstRow);
  auto end = std::find(begin, all.end(), kLastRow);
  if (end != all.end()) ++end;
  return {begin, end};
}

// The chapter's last visits: every other row is done before them.
std::vector<std::string> DoneBefore(PlayRig& rig) {
  const std::vector<std::string> own = OwnRows(rig);
  std::vector<std::string> done;
  for (const std::string& e : testing_support::WalkthroughEvents(rig, "level2"))
    if (std::find(own.begin(), own.end(), e) == own.end()) done.push_back(e);
  return done;
}

void PlayVisits(const platform::DeviceProfile& device) {
  namespace visits = testing_support::level2_visits;
  PlayRig rig(testing_support::Level2PlaySetup(device));
  PlayScriptRunner runner(rig, testing_support::CompareAcrossTheReload);
  rig.BeginSaved(
      testing_support::Level2StartRecord(rig, {.done = DoneBefore(rig), .room = "rm_forest2"}));
  ASSERT_TRUE(runner.Run(testing_support::Joined({visits::Visit11TreeHouseNestBox(),
                                                  visits::Visit12CryptRelief(),
                                                  visits::Visit13TreeHouseOutro()})));
  EXPECT_TRUE(runner.WrongHints().empty()) << Lines(runner.WrongHints());
  const std::vector<std::string> own = OwnRows(rig);
  EXPECT_EQ(own.size(), 51u);
  for (const std::string& event : own) EXPECT_TRUE(rig.IsDone(event)) << event;
  const game::ProgressSet& story = rig.world().record().progress.at("std");
  EXPECT_EQ(story.common.chapter, "level3");
  EXPECT_EQ(story.common.currentroom.value_or(""), "rm_castlewall");
  EXPECT_EQ(rig.journal().With({"level3.Start"}),
            std::vector<std::string>{"level3.Start level3 rm_castlewall"});
}

}  // namespace last_visits

TEST(Level2PlayVisitsD, TheTreeHouseTheCryptAndTheOutroPlayThroughOnADesktop) {
  last_visits::PlayVisits({});
}

TEST(Level2PlayVisitsD, TheTreeHouseTheCryptAndTheOutroPlayThroughOnAPhone) {
  last_visits::PlayVisits(testing_support::PhoneDevice());
}

}  // namespace
