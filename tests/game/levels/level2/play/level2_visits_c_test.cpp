// Chapter 2's visits 8 to 10 played by input and the clock from a saved game
// in which the first half is done: the forest's tools, the crypt's first
// visit, and Theresa's line duel on a seeded source, to the tree house.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/levels/level2/play/visit_08_forest_tools.h"
#include "game/levels/level2/play/visit_09_crypt_whistle.h"
#include "game/levels/level2/play/visit_10_forest_duel.h"
#include "support/level2_play.h"
#include "support/play_reload_compare.h"
#include "support/play_script_runner.h"

namespace {

using testing_support::PlayRig;
using testing_support::PlayScriptRunner;

constexpr const char* kFirstRow = "get_spade2";
constexpr const char* kLastRow = "opn_treehouse";

std::string Lines(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) out += "\n  " + line;
  return out;
}

// The walkthrough's events from `from` (included) to `to` (excluded); all
// of them when `to` is missing.
std::vector<std::string> Rows(PlayRig& rig, const std::string& from, const std::string& to) {
  const std::vector<std::string> all = testing_support::WalkthroughEvents(rig, "level2");
  const auto begin = std::find(all.begin(), all.end(), from);
  const auto end = std::find(begin, all.end(), to);
  return {begin, end};
}

// Every row the walkthrough lists before these visits' first.
std::vector<std::string> DoneBefore(PlayRig& rig) {
  const std::vector<std::string> all = testing_support::WalkthroughEvents(rig, "level2");
  return {all.begin(), std::find(all.begin(), all.end(), kFirstRow)};
}

// The wrong hints at the rows up to these visits' last. A later visit's row
// whose prerequisites its own segment has not yet made real may answer the
// button first: the whole chapter's play-through checks those.
std::vector<std::string> WrongHintsUpToHere(PlayRig& rig, const std::vector<std::string>& wrong) {
  const std::vector<std::string> later = Rows(rig, kLastRow, "");
  std::vector<std::string> out;
  for (const std::string& line : wrong) {
    const auto after_last = later.empty() ? later.end() : later.begin() + 1;
    const bool theirs = std::any_of(after_last, later.end(), [&](const std::string& e) {
      return line.find("hint '" + e + "'") != std::string::npos;
    });
    if (!theirs) out.push_back(line);
  }
  return out;
}

std::vector<std::string> OwnRows(PlayRig& rig) {
  std::vector<std::string> rows = Rows(rig, kFirstRow, kLastRow);
  rows.push_back(kLastRow);
  return rows;
}

void PlayVisits(const platform::DeviceProfile& device) {
  namespace visits = testing_support::level2_visits;
  PlayRig rig(testing_support::Level2PlaySetup(device));
  PlayScriptRunner runner(rig, testing_support::CompareAcrossTheReload);
  rig.BeginSaved(testing_support::Level2StartRecord(rig, {.done = DoneBefore(rig), .room = "rm_forest2"}));
  ASSERT_TRUE(runner.Run(testing_support::Joined(
      {visits::Visit08ForestTools(), visits::Visit09CryptWhistle(), visits::Visit10ForestDuel()})));
  const std::vector<std::string> wrong = WrongHintsUpToHere(rig, runner.WrongHints());
  EXPECT_TRUE(wrong.empty()) << Lines(wrong);
  for (const std::string& event : OwnRows(rig)) EXPECT_TRUE(rig.IsDone(event)) << event;
  EXPECT_EQ(rig.hubs().common.GetCurrentRoom().value_or(""), "rm_treehouse");
  // The bar a reload rebuilds from the rows in walkthrough order: no used
  // item comes back, none taken goes missing.
  const std::vector<std::string> bar = rig.Items();
  rig.QuitAndRestart();
  EXPECT_EQ(rig.Items(), bar);
}

TEST(Level2PlayVisitsC, TheForestTheCryptAndTheDuelPlayThroughOnADesktop) { PlayVisits({}); }

TEST(Level2PlayVisitsC, TheForestTheCryptAndTheDuelPlayThroughOnAPhone) {
  PlayVisits(testing_support::PhoneDevice());
}

}  // namespace
