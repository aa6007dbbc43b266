/*
 * Checks how the next step to hint is chosen, using plain data and no running chapter. ClassOf
 * ranks a step's record by where it lies relative to the player, and Find returns the candidate
 * with the lowest class, taking the earlier row on a tie. Walk holds the rows, records and
 * finished events that Find is given.
 */
#include "game/levels/common/hints/hint_search.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace game {
namespace {

using platform::Value;

// Without a zone the key is left out altogether, not stored as null.
Value Rec(const std::string& room, std::optional<std::string> zz = std::nullopt) {
  Value v = {{"type", "get"}, {"room", room}};
  if (zz) v["zz"] = *zz;
  return v;
}

struct Walk {
  ChapterDescription game;
  HintSearch::Records records;
  std::set<std::string> done;

  // A row without a record still takes its place in the walkthrough order. The default parents
  // make a step available from the start.
  void Row(const std::string& event, const std::optional<Value>& record,
           std::vector<std::string> parents = {""}) {
    game.progress_names.push_back(event);
    game.progress_names_room.push_back({event, "", std::move(parents)});
    if (record) records[event] = *record;
  }
  // The done set is consulted during each call, so a test can change it between two searches.
  std::optional<std::string> Find(const HintScene& at) const {
    return HintSearch::Find(game, records,
                            [this](const std::string& e) { return done.count(e) > 0; }, at);
  }
};

const HintScene kHall{"rm_hall", std::nullopt, ""};
const HintScene kCabinetOpen{"rm_hall", "zz_cabinet", ""};

// From the hall, its own step is class 0, one in a closed zone 3 and one in another room 5. An
// open zone makes its own steps class 1 and pushes the room under it to 4. A composite step is 2
// with its window open and 5 with it closed.
TEST(HintSearchTest, ClassOfEachPlace) {
  struct Case {
    Value record;
    HintScene at;
    int cls;
  };
  const std::vector<Case> cases = {
      {Rec("rm_hall"), kHall, 0},
      {Rec("rm_hall"), kCabinetOpen, 4},
      {Rec("rm_hall", "zz_cabinet"), kCabinetOpen, 1},
      {Rec("int_deploy_inv", "deploy_inv_ipvase"),
       {"rm_hall", std::nullopt, "deploy_inv_ipvase"},
       2},
      {Rec("int_deploy_inv", "deploy_inv_ipvase"), kHall, 5},
      {Rec("rm_hall", "zz_cabinet"), kHall, 3},
      {Rec("rm_hall", "zz_drawer"), kCabinetOpen, 3},
      {Rec("rm_study", "ho_desk"), {"ho_desk", std::nullopt, ""}, 4},
      {Rec("rm_study", "ho_desk"), {"rm_study", std::nullopt, ""}, 4},
      {Rec("rm_study"), kHall, 5},
  };
  for (const Case& c : cases)
    EXPECT_EQ(HintSearch::ClassOf(c.record, c.at), c.cls) << c.record.dump() << " in " << c.at.room;
}

// In the first case the classes are 3 and 0, so the later row e1 wins. In the last both are 5, so
// order decides and e0 is found.
TEST(HintSearchTest, LowestClassWinsThenWalkthroughOrder) {
  struct Case {
    const char* what;
    std::vector<Value> records;  // one row each, in order
    HintScene at;
    std::string found;
  };
  const std::vector<Case> cases = {
      {"closed zone before the room's own step",
       {Rec("rm_hall", "zz_cabinet"), Rec("rm_hall")}, kHall, "e1"},
      {"another room before a closed zone of this room",
       {Rec("rm_study"), Rec("rm_hall", "zz_drawer")}, kHall, "e1"},
      {"two in the open zone: the earlier",
       {Rec("rm_study"), Rec("rm_hall", "zz_cabinet"), Rec("rm_hall", "zz_cabinet")}, kCabinetOpen,
       "e1"},
      {"the open zone beats the room under it",
       {Rec("rm_hall"), Rec("rm_hall", "zz_cabinet")}, kCabinetOpen, "e1"},
      {"the open composite window beats a closed zone",
       {Rec("rm_hall", "zz_cabinet"), Rec("int_deploy_inv", "deploy_inv_ipvase")},
       {"rm_hall", std::nullopt, "deploy_inv_ipvase"}, "e1"},
      {"elsewhere only: the first", {Rec("rm_study"), Rec("rm_study")}, kHall, "e0"},
  };
  for (const Case& c : cases) {
    Walk walk;
    for (std::size_t i = 0; i < c.records.size(); ++i)
      walk.Row("e" + std::to_string(i), c.records[i]);
    EXPECT_EQ(walk.Find(c.at), c.found) << c.what;
  }
}

TEST(HintSearchTest, CandidatesNeedNotDoneMetPrerequisitesAndARecord) {
  Walk walk;
  // This step is available too, but in another room it is class 5 and loses to first_empty, which
  // is class 3.
  walk.Row("get_keycard", Rec("rm_study"));
  walk.Row("no_record", std::nullopt);
  walk.Row("done_here", Rec("rm_hall"));
  walk.Row("late_empty", Rec("rm_hall"), {"get_keycard", ""});
  walk.Row("waits", Rec("rm_hall"), {"get_keycard"});
  walk.Row("first_empty", Rec("rm_hall", "zz_cabinet"), {"", "get_keycard"});
  walk.done = {"done_here"};
  // "" first: no prerequisites; "" later: never met.
  EXPECT_EQ(walk.Find(kHall), "first_empty");
  // Now waits is available with class 0 and beats first_empty. The row late_empty has the same
  // class and stands earlier, yet is still passed over.
  walk.done.insert("get_keycard");
  EXPECT_EQ(walk.Find(kHall), "waits");
  // Only no_record is left undone, and a step without a record is never returned.
  walk.done = {"get_keycard", "done_here", "late_empty", "waits", "first_empty"};
  EXPECT_EQ(walk.Find(kHall), std::nullopt);
}

}  // namespace
}  // namespace game
