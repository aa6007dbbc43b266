// The close-ups' small searches on the mini task panel, one table over the
// four rooms that hold one: the finds going on after leaving and after a
// reload, the last find up to the completion dialog whose closing gives the
// reward, the stopwatch over visits and reloads, and damaged `found` lists
// that keep only what the search's order allows and delete nothing else.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "game/interface/int_taskminipanel/taskminipanel_widget.h"
#include "game/levels/level1/rm_basementcorridor/basementcorridor_setup.h"
#include "game/levels/level3/rm_plunderershall/plunderershall_moves.h"
#include "game/levels/level3/rm_skysquare/skysquare_setup.h"
#include "game/levels/levelext/rm_stashofancestors/stashofancestors_setup.h"
#include "game/shared/hubs.h"

namespace {

using platform::Value;
using testing_support::RoomChapterRig;
using testing_support::RoomSetup;
using RigCheck = std::function<void(RoomChapterRig&)>;

struct SearchCase {
  const char* name;
  RoomSetup (*setup)();
  std::vector<std::string> running;  // done: the search runs
  const char* zone;                  // as the room's gate names it
  const char* win;
  std::string (*object)(int);
  bool in_order;
  // Found first, then the rest; the last one wins.
  std::vector<int> first;
  std::vector<int> rest;
  // Found alone after the other five (one the note does not hold).
  int last;
  const char* what;    // the search in its trace lines
  const char* reward;  // what the dialog's closing gives
  bool zone_stays;     // its gate is left after the win
  // Clicked before the rest: the note they lie on.
  const char* rest_behind = nullptr;
  // Of a search in fixed order: only the next object and its picture show.
  std::function<void(RoomChapterRig&, int)> expect_next = {};
  // Checks at the first opening, after the win's dialog, and on a room
  // view that keeps copies of the finds.
  RigCheck opened = {};
  RigCheck rewarded = {};
  std::string (*room_copy)(int) = nullptr;
};

// A failing case names its search, not its bytes.
void PrintTo(const SearchCase& c, std::ostream* os) { *os << c.name; }

std::string Numbered(const char* stem, int k) { return stem + std::to_string(k); }

Value Row(const SearchCase& c, int k) {
  return Value{{"task", "obj" + std::to_string(k)}, {"object", c.object(k)}};
}

// A saved game with the search running and this `found` list in its entry.
void BeginSearch(RoomChapterRig& rig, const SearchCase& c, const std::optional<Value>& found,
                 double seconds = 0.0) {
  rig.BeginSaved(c.running, [&](game::ProfileRecord& record) {
    if (!found && seconds == 0.0) return;
    game::ProgressEntry& entry = record.progress[record.currentprogress].events[c.win];
    entry.start = 1;
    entry.found = found.value_or(Value::array());
    if (seconds > 0.0) entry.time_passing = seconds;
  });
}

Value Finds(const SearchCase& c, const std::vector<int>& ks) {
  Value rows = Value::array();
  for (int k : ks) rows.push_back(Row(c, k));
  return rows;
}

int ToFind(RoomChapterRig& rig) {
  auto* panel = rig.world().FindAs<game::TaskMiniPanelWidget>(game::TaskMiniPanelWidget::kName);
  int left = 0;
  for (int line = 1; line <= 6; ++line)
    if (auto l = panel->Line(line)) left += l->count;
  return left;
}

void Find(RoomChapterRig& rig, const SearchCase& c, int k) {
  ASSERT_TRUE(rig.Click(c.object(k), 1.5)) << k;
}

void ExpectGone(RoomChapterRig& rig, const SearchCase& c, const std::vector<int>& ks) {
  for (int k : ks) EXPECT_FALSE(rig.Exists(c.object(k))) << k;
}

std::string TreeObject(int k) { return Numbered("spr_treeoflife3_obj", k); }
std::string GroundObject(int k) { return Numbered("spr_summoningground_mho_obj", k); }

// Only the next object takes a click and only its picture shows; the found
// ones are gone from the zone.
std::function<void(RoomChapterRig&, int)> ExpectNext(std::string (*object)(int),
                                                     std::string picture, bool by_alpha) {
  return [=](RoomChapterRig& rig, int next) {
    for (int k = 1; k <= 6; ++k) {
      SCOPED_TRACE(k);
      if (k < next) {
        EXPECT_FALSE(rig.Exists(object(k)));
        continue;
      }
      EXPECT_EQ(rig.Reachable(object(k)), k == next);
      const std::string shown = Numbered(picture.c_str(), k);
      if (by_alpha)
        EXPECT_EQ(rig.Alpha(shown), k == next ? 1.0 : 0.0);
      else
        EXPECT_EQ(rig.Num(shown, platform::Num::visible) != 0.0, k == next);
    }
  };
}

// The strip stands in for the text list.
void NoTextList(RoomChapterRig& rig) {
  EXPECT_FALSE(rig.Num("obj_int_taskminipanel_tasks", platform::Num::visible));
}

const std::vector<SearchCase>& Cases() {
  static const std::vector<SearchCase> cases = {
      {.name = "FalseWall",
       .setup = &testing_support::BasementCorridorSetup,
       .running = {"use_woodengear", "use_irontongs", "get_stashhandle", "get_thorns24",
                   "get_detectivestoken"},
       .zone = "fakewall",
       .win = "win_fakewall",
       .object = [](int k) { return Numbered("spr_fakewall_obj", k); },
       .in_order = false,
       .first = {1, 2, 3},
       .rest = {4, 5, 6},
       .last = 6,
       .what = "the false wall",
       .reward = "inv_landmap",
       .zone_stays = false,
       .rewarded =
           [](RoomChapterRig& rig) {
             EXPECT_FALSE(rig.Exists("spr_basementcorridor_fakewall_mho"));
             EXPECT_FALSE(rig.Exists("gzz_basementcorridor_fakewall"));
             EXPECT_EQ(rig.OpenZoneName(), std::nullopt);
             EXPECT_EQ(rig.LogCount("does not exist. Can't check achievements"), 0);
           }},
      {.name = "TreeOfLife",
       .setup = &testing_support::SkySquareSetup,
       .running = {"opn_skysquare", "use_innerring", "get_clockhands3", "use_clockhands3",
                   "get_stashhandle3", "use_stashhandle3"},
       .zone = "treeoflife3",
       .win = "win_treeoflife3",
       .object = &TreeObject,
       .in_order = true,
       .first = {1, 2, 3},
       .rest = {4, 5, 6},
       .last = 6,
       .what = "the tree of life",
       .reward = "inv_heartofdarkness",
       .zone_stays = true,
       .expect_next = ExpectNext(&TreeObject, "spr_treeoflife3_mho_icon_", true),
       .opened =
           [](RoomChapterRig& rig) {
             NoTextList(rig);
             // The search's group leaves the zone's other places in reach.
             EXPECT_TRUE(rig.Reachable("spr_treeoflife3_leathercord"));
             EXPECT_TRUE(rig.Reachable("obj_treeoflife3_use_emptyamuletofstrength"));
           },
       .rewarded =
           [](RoomChapterRig& rig) {
             EXPECT_EQ(rig.Plays("aud_danger_2_mus"), 1);
             EXPECT_FALSE(rig.Exists("spr_skysquare_treeoflife3_mho"));
             EXPECT_FALSE(rig.Takes("obj_treeoflife3_mho"));
             EXPECT_TRUE(rig.Exists("gzz_skysquare_treeoflife3"))
                 << "the cord and the amulet are left";
           }},
      {.name = "SummoningGround",
       .setup = &testing_support::StashOfAncestorsSetup,
       .running = {"opn_stashofancestors", "get_gargoylefigurine", "use_lift",
                   "use_gargoylefigurine"},
       .zone = "summoningground",
       .win = "win_summoningground",
       .object = &GroundObject,
       .in_order = true,
       .first = {1, 2, 3},
       .rest = {4, 5, 6},
       .last = 6,
       .what = "the summoning ground",
       .reward = "inv_clothingcode",
       .zone_stays = true,
       .expect_next = ExpectNext(&GroundObject, "spr_summoningground_mho_icon_", false),
       .opened = &NoTextList,
       .rewarded =
           [](RoomChapterRig& rig) {
             EXPECT_FALSE(rig.Exists("obj_stashofancestors_summoningground_mho"));
             EXPECT_FALSE(rig.Exists("obj_summoningground_mho"));
             EXPECT_TRUE(rig.Takes("obj_summoningground_use_soulsummoningspell"));
           },
       .room_copy =
           [](int k) { return Numbered("spr_stashofancestors_summoningground_mho_obj", k); }},
      {.name = "MusicInstruments",
       .setup = &testing_support::PlunderersHallSetup,
       .running = {"get_tuningpegset", "use_tuningpegset", "get_strings", "use_strings",
                   "get_flute3", "use_flute3"},
       .zone = "musicinstruments3",
       .win = "win_musicinstruments3",
       .object = &testing_support::SearchObject,
       .in_order = false,
       .first = {2, 3, 6},
       .rest = {1, 4, 5},
       .last = 2,
       .what = "the instrument search",
       .reward = "inv_chandelierstick55",
       .zone_stays = true,
       .rest_behind = "spr_musicinstruments3_note",
       .rewarded =
           [](RoomChapterRig& rig) {
             EXPECT_EQ(rig.Alpha("spr_chandelierstick15"), 1.0);
             EXPECT_EQ(rig.OpenZoneName(), std::optional<std::string>("zz_musicinstruments3"))
                 << "the zone's pick-ups still lie there";
           }},
  };
  return cases;
}

class OrderedSearchTest : public ::testing::TestWithParam<SearchCase> {};

void ExpectCopies(RoomChapterRig& rig, const SearchCase& c, int found) {
  if (!c.room_copy) return;
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(rig.Exists(c.room_copy(k)), k > found) << k;
}

TEST_P(OrderedSearchTest, TheFindsGoOnAfterLeavingAndAfterAReload) {
  const SearchCase& c = GetParam();
  RoomChapterRig rig{c.setup()};
  BeginSearch(rig, c, std::nullopt);
  rig.OpenZone(c.zone);
  ASSERT_TRUE(rig.hubs().interface.TaskMiniPanelShown());
  EXPECT_EQ(ToFind(rig), 6);
  if (c.opened) c.opened(rig);
  if (c.expect_next) {
    c.expect_next(rig, 1);
    rig.Click(c.object(3), 1.5);
    EXPECT_TRUE(rig.Exists(c.object(3))) << "not its turn";
    EXPECT_EQ(ToFind(rig), 6);
  }
  for (int k : c.first) Find(rig, c, k);
  EXPECT_EQ(ToFind(rig), 3);
  rig.CloseZone();
  EXPECT_FALSE(rig.hubs().interface.TaskMiniPanelShown());
  ExpectCopies(rig, c, 3);
  rig.OpenZone(c.zone);
  ASSERT_TRUE(rig.hubs().interface.TaskMiniPanelShown());
  EXPECT_EQ(ToFind(rig), 3);
  ExpectGone(rig, c, c.first);
  if (c.expect_next) c.expect_next(rig, 4);
  EXPECT_FALSE(rig.IsDone(c.win));
  rig.Quit();
  ExpectCopies(rig, c, 3);
  rig.OpenZone(c.zone);
  EXPECT_EQ(ToFind(rig), 3);
  ExpectGone(rig, c, c.first);
  if (c.expect_next) c.expect_next(rig, 4);
  // What the first visit took is simply gone: no line says otherwise.
  EXPECT_EQ(rig.LogCount("is not of the scene"), 0);
  EXPECT_EQ(rig.LogCount(rig.room_name() + ":"), 0);
  if (c.rest_behind) {
    ASSERT_TRUE(rig.Click(c.rest_behind, 1.0));
  }
  for (int k : c.rest) Find(rig, c, k);
  rig.Wait(2.0);
  EXPECT_EQ(rig.Entry(c.win).done, 1);
  EXPECT_EQ(rig.Entry(c.win).found->size(), 6u);
}

// The last find locks the screen while the search's win plays; the reward
// comes only with the closing of the completion dialog, and stays.
TEST_P(OrderedSearchTest, TheLastFindLocksUntilTheDialogWhoseClosingGivesTheReward) {
  const SearchCase& c = GetParam();
  std::vector<int> five;
  for (int k = 1; k <= 6; ++k)
    if (k != c.last) five.push_back(k);
  RoomChapterRig rig{c.setup()};
  BeginSearch(rig, c, Finds(c, five));
  rig.OpenZone(c.zone);
  ASSERT_EQ(ToFind(rig), 1);
  const std::string before = testing_support::SticksCount(rig);
  ASSERT_TRUE(rig.platform().Click(c.object(c.last)));
  EXPECT_FALSE(rig.InputFree());
  EXPECT_EQ(rig.Entry(c.win).done, 1);
  rig.Wait(0.5);
  EXPECT_FALSE(rig.InputFree());
  rig.Wait(2.0);
  EXPECT_TRUE(rig.InputFree());
  EXPECT_FALSE(rig.Has(c.reward)) << "the last find alone gives nothing";
  ASSERT_TRUE(rig.Click("obj_int_dialog_ho_button", 3.0));
  EXPECT_TRUE(rig.Has(c.reward));
  if (c.rewarded) c.rewarded(rig);
  if (std::string(c.reward) == "inv_chandelierstick55") {
    EXPECT_NE(testing_support::SticksCount(rig), before);
  }
  rig.Quit();
  EXPECT_TRUE(rig.Has(c.reward));
  if (!c.zone_stays) {
    EXPECT_FALSE(rig.Exists(std::string("gzz_") + rig.room_name().substr(3) + "_" + c.zone));
    return;
  }
  rig.OpenZone(c.zone);
  EXPECT_FALSE(rig.hubs().interface.TaskMiniPanelShown());
}

TEST_P(OrderedSearchTest, TheStopwatchAddsUpOverVisitsAndReloads) {
  const SearchCase& c = GetParam();
  RoomChapterRig rig{c.setup()};
  BeginSearch(rig, c, std::nullopt, 20.0);
  rig.OpenZone(c.zone);
  Find(rig, c, c.first.front());
  rig.Wait(3.0);
  rig.CloseZone();
  const double first = rig.Entry(c.win).time_passing.value_or(0.0);
  EXPECT_GT(first, 24.0);
  rig.Wait(10.0);  // closed: the watch stands
  rig.OpenZone(c.zone);
  rig.Wait(4.0);
  rig.CloseZone();
  const double second = rig.Entry(c.win).time_passing.value_or(0.0);
  EXPECT_GT(second, first + 4.0);
  EXPECT_LT(second, first + 10.0);
  rig.Quit();
  rig.OpenZone(c.zone);
  ExpectGone(rig, c, {c.first.front()});
  rig.Wait(3.0);
  rig.CloseZone();
  EXPECT_GT(rig.Entry(c.win).time_passing.value_or(0.0), second + 3.0);
}

// A save is outside input: a row naming no task of the search, another
// object than its task's, a repeat, a row out of a fixed order, or a list
// longer than the tasks is left out with one trace line, and whatever it
// names stays.
struct DamagedList {
  const char* name;
  std::function<Value(const SearchCase&)> found;
  // Kept in a search in fixed order and in one in any order.
  std::size_t kept_in_order;
  std::size_t kept_any;
};

Value Foreign(const char* task, const char* object) {
  return Value{{"task", task}, {"object", object}};
}

TEST_P(OrderedSearchTest, ADamagedFoundListKeepsOnlyWhatTheOrderAllows) {
  const SearchCase& c = GetParam();
  RoomChapterRig probe{c.setup()};
  const std::string outside =
      probe.room_name() == "rm_skysquare"          ? "gzz_skysquare_theresa"
      : probe.room_name() == "rm_basementcorridor" ? "gzz_basementcorridor_guardsbench"
      : probe.room_name() == "rm_plunderershall"   ? "gzz_plunderershall_tapestry"
                                                   : "gzz_stashofancestors_chest";
  const std::vector<DamagedList> lists = {
      {"unknown tasks, other objects and no rows",
       [&](const SearchCase& s) {
         return Value::array({Row(s, 1), Foreign("obj9", outside.c_str()),
                              Foreign("obj2", outside.c_str()),
                              Value{{"task", 3}, {"object", s.object(3)}}, Value("obj4"),
                              Foreign("x\nFORGED", "y\u2028FORGED")});
       },
       1, 1},
      {"a repeat",
       [](const SearchCase& s) {
         return Finds(s, {1, 2, 2});
       },
       2, 2},
      {"out of order",
       [](const SearchCase& s) {
         return Finds(s, {1, 3, 2});
       },
       1, 3},
      {"seven rows",
       [](const SearchCase& s) {
         return Finds(s, {1, 2, 3, 3, 3, 3, 3});
       },
       0, 0},
  };
  for (const DamagedList& list : lists) {
    SCOPED_TRACE(list.name);
    const Value found = list.found(c);
    const std::size_t kept = c.in_order ? list.kept_in_order : list.kept_any;
    RoomChapterRig rig{c.setup()};
    BeginSearch(rig, c, found);
    rig.OpenZone(c.zone);
    const int traced = found.size() > kept ? 1 : 0;
    EXPECT_EQ(rig.LogCount(std::string(c.what) + "'s finds"), traced);
    EXPECT_EQ(rig.LogCount(std::to_string(found.size() - kept) + " of " + c.what + "'s finds"),
              traced);
    // A damaged row's separator reaches no line raw.
    for (const std::string& line : rig.platform().log().Lines())
      EXPECT_EQ(line.find("\u2028"), std::string::npos) << line;
    EXPECT_EQ(rig.Entry(c.win).found->size(), kept);
    EXPECT_TRUE(rig.Exists(outside)) << "nothing outside the zone goes";
    ASSERT_TRUE(rig.hubs().interface.TaskMiniPanelShown());
    EXPECT_EQ(ToFind(rig), 6 - static_cast<int>(kept));
    for (int k = static_cast<int>(kept) + 1; k <= 6; ++k) {
      if (c.in_order) break;
      EXPECT_TRUE(rig.Exists(c.object(k))) << k;
    }
    if (c.expect_next) c.expect_next(rig, static_cast<int>(kept) + 1);
  }
}

INSTANTIATE_TEST_SUITE_P(EverySearch, OrderedSearchTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<SearchCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
