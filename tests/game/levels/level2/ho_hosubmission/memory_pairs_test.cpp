// The memory pairs played by clicks on the chapter's real scene data: the
// first-visit show, a cloud closed again, a wrong pair, pairs in both half
// orders, the final object and the reward; leaving with a cloud open; the
// rebuild from saved finds, damaged ones among them; the drift.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/levels/level2/ho_hosubmission/hosubmission.h"
#include "game/levels/level2/level2_table.h"
#include "support/scenes/ho_scene_rig.h"

namespace game::level2 {
namespace {

using platform::Num;
using platform::Value;
using testing::Contains;
using testing_support::HoSceneRig;

// Clicks on cloud areas drive the scene, and the results are read from three sides: alphas and
// visibility in the scene graph, the scene object's OpenCloud and FoundPairs, and the saved entry
// with the log. Saved builds the record, Start launches it and enters the scene, and Open clicks
// one cloud and waits out its opening, so Open needs a scene already entered. Tests that go
// through several cases build a new rig for each, because finds are read when the game launches.
constexpr const char* kScene = "ho_hosubmission";
constexpr const char* kWin = "win_hosubmission";
constexpr const char* kRoom = "rm_theresasroom";
constexpr const char* kFinal = HoHosubmission::kFinalObject;
constexpr const char* kSnarl = "aud_beast_snarl";

// Each half has three objects: the area takes the clicks, the cloud covers, and the picture lies
// under it. The half is 1 or 2.
std::string Area(const std::string& t, int j) { return CloudHalf{t, j}.Area(); }
std::string Cloud(const std::string& t, int j) { return CloudHalf{t, j}.Cloud(); }
std::string Picture(const std::string& t, int j) { return CloudHalf{t, j}.Picture(); }

// One row stands for the whole pair and names the first half's area, whichever half was clicked
// first.
Value PairFind(const std::string& task) { return Value{{"task", task}, {"object", Area(task, 1)}}; }

class MemoryPairsTest : public testing::Test {
 protected:
  // The game continued in Theresa's room, the first visit done or not, with
  // the saved finds.
  static ProfileRecord Saved(const Value& found, bool visited) {
    ProfileRecord record;
    record.currentprogress = "std";
    ProgressSet& set = record.progress["std"];
    set.common.chapter = "level2";
    set.common.gamestart = true;
    set.common.currentroom = kRoom;
    // Past the room's first entry and its zoom on the keeper's house.
    for (const char* seen : {"opn_theresasroom", "see_animkeeperhouse"}) set.events[seen].done = 1;
    // With this event done the entry skips the first-visit show, so input is free at once and the
    // clouds already cover the pictures.
    if (visited) {
      set.events["opn_hosubmission"].done = 1;
      set.events["opn_hosubmission"].start = 1;
    }
    // An empty list leaves the entry out altogether. Text and numbers are not empty in this sense,
    // so they would be stored as they are.
    if (!found.empty()) {
      ProgressEntry& entry = set.events[kWin];
      entry.start = 1;
      entry.found = found;
    }
    return record;
  }
  // Finds follow the order of kPairTasks: Pairs(5) holds its first five tasks. The count must not
  // exceed its size.
  static Value Pairs(int count) {
    Value found = Value::array();
    for (int i = 0; i < count; ++i) found.push_back(PairFind(kPairTasks[i]));
    return found;
  }
  void Start(const Value& found = Value::array(), bool visited = true) {
    rig.NewProfile();
    rig.Save(Saved(found, visited));
    rig.Launch();
    ASSERT_EQ(rig.room().GetCurrent(), kRoom);
    rig.Enter(kScene);
    ASSERT_EQ(rig.room().GetCurrent(), kScene);
  }
  // The result of the lookup is used unchecked, so call this only once the chapter with the scene
  // is loaded.
  HoHosubmission& Scene() { return *rig.world().FindAs<HoHosubmission>(kScene); }
  bool Shown(const std::string& object) {
    // A missing object reads as 0 and so counts as not shown.
    return rig.scene().GetNum(object, Num::visible, 0) == 1 &&
           rig.scene().GetNum(object, Num::active, 0) == 1;
  }
  // One cloud clicked, its opening over.
  void Open(const std::string& t, int j) {
    ASSERT_TRUE(rig.Click(Area(t, j))) << t << j;
    // The alpha reaches its end value within 0.35 s, so checks after this call see a finished
    // opening or closing.
    rig.Wait(0.35);
  }

  HoSceneRig rig{{.spec = Level2Spec(), .own_chapter = true}};
};

TEST_F(MemoryPairsTest, PlayedFromTheFirstShowThroughTwelvePairsToTheReward) {
  rig.NewProfile();
  rig.Save(Saved(Value::array(), false));
  rig.Launch();
  // The room change is only started here. The loop below steps through it in 0.05 s ticks, for at
  // most 3 s, to catch the moments before the show begins.
  rig.GotoRoom(kScene);
  // The show begins once the scene is on screen, after the room's fade.
  for (int i = 0; i < 60 && !rig.IsDone("opn_hosubmission"); ++i) {
    if (rig.room().GetCurrent() == kScene) {
      // Once the scene is on screen the clouds must already be invisible, or they would flash up
      // before the show.
      EXPECT_DOUBLE_EQ(rig.Alpha(Cloud("aaa", 1)), 0.0);
    }
    rig.Wait(0.05);
  }
  // The show under the lock: the pictures in view, then the clouds cover
  // them and input comes back.
  EXPECT_TRUE(rig.IsDone("opn_hosubmission"));
  bool pictures_seen = false;
  double locked = 0;
  // The 5 s limit ends the loop if the lock is never released, and the InputFree check after it
  // then fails where the test would otherwise hang.
  while (!rig.InputFree() && locked < 5.0) {
    pictures_seen =
        pictures_seen || (rig.Alpha(Picture("aaa", 1)) == 1.0 && rig.Alpha(Cloud("aaa", 1)) == 0.0);
    rig.Wait(0.1);
    locked += 0.1;
  }
  ASSERT_EQ(rig.room().GetCurrent(), kScene);
  EXPECT_TRUE(pictures_seen);
  // At least one step under the lock is needed, otherwise the loop never ran and proved nothing
  // about it.
  EXPECT_GT(locked, 0.0);
  EXPECT_TRUE(rig.InputFree());
  EXPECT_DOUBLE_EQ(rig.Alpha(Cloud("lll", 2)), 1.0);

  // A cloud clicked twice closes without the monster.
  Open("aaa", 1);
  EXPECT_DOUBLE_EQ(rig.Alpha(Cloud("aaa", 1)), SubmissionClouds::kOpenAlpha);
  EXPECT_EQ(Scene().OpenCloud(), (CloudHalf{"aaa", 1}));
  Open("aaa", 1);
  EXPECT_DOUBLE_EQ(rig.Alpha(Cloud("aaa", 1)), 1.0);
  EXPECT_FALSE(Scene().OpenCloud().has_value());
  EXPECT_TRUE(rig.InputFree());
  EXPECT_EQ(rig.Sounds(kSnarl), 0);

  // A wrong pair: both stay open 0.6 s, close by 0.9 s, the monster snarls.
  Open("aaa", 1);
  Open("bbb", 1);
  EXPECT_EQ(rig.Sounds(kSnarl), 1);
  // Open has already waited 0.35 s since the second click, so this is 0.55 s, just inside the 0.6
  // s the pair stays open. The later 0.7 s leads to 1.25 s, past the close at 0.9 s.
  rig.Wait(0.2);
  EXPECT_DOUBLE_EQ(rig.Alpha(Cloud("aaa", 1)), SubmissionClouds::kOpenAlpha);
  EXPECT_DOUBLE_EQ(rig.Alpha(Cloud("bbb", 1)), SubmissionClouds::kOpenAlpha);
  EXPECT_FALSE(rig.InputFree());
  rig.Wait(0.7);
  EXPECT_DOUBLE_EQ(rig.Alpha(Cloud("aaa", 1)), 1.0);
  EXPECT_DOUBLE_EQ(rig.Alpha(Cloud("bbb", 1)), 1.0);
  EXPECT_TRUE(rig.InputFree());
  EXPECT_FALSE(Scene().OpenCloud().has_value());
  EXPECT_TRUE(Scene().FoundPairs(false).empty());

  // A pair, second half first: both vanish through the collect effect.
  Open("aaa", 2);
  Open("aaa", 1);
  EXPECT_TRUE(rig.scene().Exists("pfx_int_taskpanel_collect_" + Picture("aaa", 1)));
  EXPECT_TRUE(rig.scene().Exists("pfx_int_taskpanel_collect_" + Picture("aaa", 2)));
  // The area is hidden and the find counted while the effect still runs, and input is not locked
  // for it. The picture itself is gone only after the wait below.
  EXPECT_FALSE(Shown(Area("aaa", 2)));
  EXPECT_THAT(Scene().FoundPairs(false), testing::ElementsAre("aaa"));
  EXPECT_TRUE(rig.InputFree());
  rig.Wait(1.0);
  EXPECT_FALSE(rig.scene().Exists(Picture("aaa", 1)));
  EXPECT_FALSE(rig.scene().Exists("pfx_int_taskpanel_collect_" + Picture("aaa", 1)));

  // Pair 0, "aaa", is already found, so the loop starts at 1. The final object is checked before
  // each pair and must stay blocked until the twelfth is made.
  for (std::size_t i = 1; i < kPairTasks.size(); ++i) {
    EXPECT_FALSE(rig.Input(kFinal)) << i;
    Open(kPairTasks[i], 1);
    Open(kPairTasks[i], 2);
  }
  EXPECT_EQ(Scene().FoundPairs(false).size(), kPairTasks.size());
  EXPECT_TRUE(rig.Input(kFinal));
  EXPECT_EQ(rig.scene().GetParam(HoHosubmission::kPanelText, "text"),
            Value("tsk_hosubmission_task2"));
  EXPECT_EQ(rig.scene().GetParam(HoHosubmission::kMonster, "anim_tag"), Value("monster_win"));
  rig.Wait(1.0);
  ASSERT_TRUE(rig.Click(kFinal));
  rig.Wait(2.0);
  EXPECT_EQ(rig.Entry(kWin).done, 1);
  ASSERT_TRUE(rig.Click("obj_int_dialog_ho_button"));
  rig.Wait(3.0);
  EXPECT_TRUE(rig.IsDone(kWin));
  EXPECT_THAT(rig.Items(), Contains("inv_drawncode2"));
  EXPECT_EQ(rig.room().GetCurrent(), kRoom);
}

// The open cloud survives a change of rooms within one run, and a click on its partner after the
// return still makes the pair.
TEST_F(MemoryPairsTest, LeavingAndComingBackKeepsTheOpenCloud) {
  Start();
  EXPECT_TRUE(rig.InputFree());
  Open("ccc", 1);
  rig.Enter(kRoom);
  ASSERT_EQ(rig.room().GetCurrent(), kRoom);
  rig.Enter(kScene);
  EXPECT_TRUE(rig.InputFree());
  EXPECT_EQ(Scene().OpenCloud(), (CloudHalf{"ccc", 1}));
  EXPECT_DOUBLE_EQ(rig.Alpha(Cloud("ccc", 1)), SubmissionClouds::kOpenAlpha);
  Open("ccc", 2);
  EXPECT_THAT(Scene().FoundPairs(false), testing::ElementsAre("ccc"));
}

TEST_F(MemoryPairsTest, AReloadRebuildsFromTheFindsAlone) {
  struct Case {
    int pairs;
    bool final_clickable;
  };
  // Zero, some and all pairs: only the last makes the final object clickable on entry.
  for (const Case c : {Case{0, false}, Case{5, false}, Case{12, true}}) {
    HoSceneRig r{{.spec = Level2Spec(), .own_chapter = true}};
    r.NewProfile();
    r.Save(Saved(Pairs(c.pairs), true));
    r.Launch();
    r.Enter(kScene);
    ASSERT_EQ(r.room().GetCurrent(), kScene) << c.pairs;
    EXPECT_TRUE(r.InputFree()) << c.pairs;
    int hidden = 0;
    for (const CloudHalf& half : AllHalves()) {
      const platform::Object* area = r.scene().Find(half.Area());
      // A found place may be absent or merely invisible, and both count as hidden. Five pairs hide
      // 10 of the 24 places, and twelve hide them all.
      if (!area || r.scene().GetNum(half.Area(), Num::visible, 0) == 0) {
        ++hidden;
        continue;
      }
      // A cloud left open is not part of the saved finds, so each remaining place comes back
      // covered.
      EXPECT_DOUBLE_EQ(r.Alpha(half.Cloud()), 1.0) << c.pairs << " " << half.Area();
      EXPECT_DOUBLE_EQ(r.Alpha(half.Picture()), 1.0) << c.pairs << " " << half.Area();
    }
    EXPECT_EQ(hidden, 2 * c.pairs);
    EXPECT_EQ(r.Input(kFinal), c.final_clickable) << c.pairs;
    if (c.final_clickable) {
      // The rebuild sets a different tag from the "monster_win" seen when the last pair is made in
      // play.
      EXPECT_EQ(r.scene().GetParam(HoHosubmission::kMonster, "anim_tag"), Value("monster_win2"));
    }
  }
}

TEST_F(MemoryPairsTest, DamagedSavedFindsAreSkippedWithATraceAndTheValidOnesRestored) {
  struct Case {
    Value row;
    std::string trace;
  };
  // The rows cover an object of another pair, an object that is no text, an unknown task, a task
  // that is no text, a row that is no record, and a repeat of the valid row before it.
  const std::vector<Case> cases = {
      {Value{{"task", "bbb"}, {"object", Area("ccc", 1)}}, "not its object"},
      {Value{{"task", "bbb"}, {"object", 7}}, "not its object"},
      {Value{{"task", "zzz"}, {"object", Area("aaa", 1)}}, "not a task of the scene"},
      {Value{{"task", 3}, {"object", Area("aaa", 1)}}, "not a task of the scene"},
      {Value("aaa"), "not a task of the scene"},
      {PairFind("aaa"), "a repeated find"},
  };
  for (const Case& c : cases) {
    HoSceneRig r{{.spec = Level2Spec(), .own_chapter = true}};
    // The damaged row sits between two valid ones, so the test shows that neither the find before
    // it nor the one after it is lost.
    Value found = Value::array({PairFind("aaa"), c.row, PairFind("ddd")});
    r.NewProfile();
    r.Save(Saved(found, true));
    r.Launch();
    // The trace is there before the scene is entered, and exactly once: the finds are checked at
    // the launch.
    EXPECT_EQ(r.LogCount(c.trace), 1) << c.row.dump();
    r.Enter(kScene);
    ASSERT_EQ(r.room().GetCurrent(), kScene) << c.row.dump();
    auto* scene = r.world().FindAs<HoHosubmission>(kScene);
    ASSERT_NE(scene, nullptr);
    EXPECT_THAT(scene->FoundPairs(false), testing::ElementsAre("aaa", "ddd")) << c.row.dump();
    // A row naming another pair's place leaves that place where it is.
    for (const char* task : {"bbb", "ccc"})
      for (int j : {1, 2})
        EXPECT_EQ(r.scene().GetNum(Area(task, j), Num::visible, 0), 1) << c.row.dump() << task;
    // The default of 1 makes a missing area fail here: "ddd" must have its place in the scene and
    // be hidden by the restored find.
    EXPECT_EQ(r.scene().GetNum(Area("ddd", 2), Num::visible, 1), 0) << c.row.dump();
  }
}

// Saved finds that are no list at all, in the file or put into the record
// in memory before a chapter start: the record's reader traces them by name
// and drops them; no pair is found and the rest of the record stays.
TEST_F(MemoryPairsTest, SavedFindsThatAreNoListAreTracedAndTheSceneStartsWithNoPair) {
  // Text, a record and a number. The record is a valid row by itself, yet it is refused because it
  // is not inside a list.
  const Value cases[] = {Value("aaa"), PairFind("aaa"), Value(7)};
  for (const Value& found : cases) {
    for (const bool on_disk : {true, false}) {
      SCOPED_TRACE(found.dump() + (on_disk ? " on disk" : " in memory"));
      HoSceneRig r{{.spec = Level2Spec(), .own_chapter = true}};
      r.NewProfile();
      // The valid list lets the in-memory case launch normally first. The pair must still be lost
      // there once the list is overwritten, which the empty FoundPairs below proves.
      ProfileRecord record = Saved(Value::array({PairFind("aaa")}), true);
      // The note shows that only the finds are dropped, while the other fields of the same entry
      // are kept.
      record.progress["std"].events[kWin].extra = {{"note", "kept"}};
      if (on_disk) record.progress["std"].events[kWin].found = found;
      r.Save(record);
      r.Launch();
      if (!on_disk) {
        r.progress().events[kWin].found = found;
        // Starting the chapter again makes the reader go over the record in memory, where the bad
        // value was just put.
        r.Run([&] { r.hubs().common.LevelSwitch("level2", std::nullopt); });
        r.Wait(2.0);
      }
      EXPECT_GE(r.LogCount("'progress.std.win_hosubmission.found' is not a list"), 1);
      r.Enter(kScene);
      ASSERT_EQ(r.room().GetCurrent(), kScene);
      auto* scene = r.world().FindAs<HoHosubmission>(kScene);
      ASSERT_NE(scene, nullptr);
      EXPECT_TRUE(scene->FoundPairs(false).empty());
      for (int j : {1, 2}) EXPECT_EQ(r.scene().GetNum(Area("aaa", j), Num::visible, 0), 1) << j;
      EXPECT_EQ(r.progress().events[kWin].start, 1);
      EXPECT_EQ(r.progress().events[kWin].extra["note"], "kept");
      EXPECT_EQ(r.progress().events["opn_hosubmission"].done, 1);
    }
  }
}

TEST_F(MemoryPairsTest, TheCloudsDriftAndEachOpeningReplacesTheirLoops) {
  Start();
  // Counted after the first entry, when the loops are already running, as the figure to compare
  // with after the second.
  const std::size_t tracks = rig.platform().tracks().Count();
  // The swing stays within twice the widest amplitude; the angle swings
  // around the data's upright pose.
  double low = 1e9, high = -1e9;
  // 120 steps of 0.05 s sample 6 s of the drift, and low and high keep the extremes of x.
  for (int i = 0; i < 120; ++i) {
    rig.Wait(0.05);
    const double x = rig.scene().GetNum(Area("eee", 1), Num::pos_x);
    low = std::min(low, x);
    high = std::max(high, x);
    EXPECT_LE(std::abs(rig.scene().GetNum(Area("eee", 1), Num::ang)), 0.2 + 1e-9);
  }
  // More than 1 proves that the cloud moves at all; the upper limit of 10 is twice an amplitude of
  // 5. The small margin allows for rounding.
  EXPECT_GT(high - low, 1.0);
  EXPECT_LE(high - low, 10.0 + 1e-9);
  rig.Enter(kRoom);
  rig.Enter(kScene);
  // An equal count means the second entry replaced the loops. If they piled up, the number would
  // grow with each visit.
  EXPECT_EQ(rig.platform().tracks().Count(), tracks);
}

TEST_F(MemoryPairsTest, HintsSparkleBothPlacesOfOnePairThenTheFinalObject) {
  // The hint's effect is named after its target, so its presence tells which object is sparkling.
  const auto sparkled = [](HoSceneRig& r, const std::string& target) {
    return r.scene().Exists("anm_int_effects_ho_hint_" + target);
  };
  for (int pairs : {5, 12}) {
    HoSceneRig r{{.spec = Level2Spec(), .own_chapter = true}};
    r.NewProfile();
    r.Save(Saved(Pairs(pairs), true));
    r.Launch();
    r.Enter(kScene);
    r.Run([&] { r.hubs().interface.TaskPanelHoHintShow(); });
    r.Wait(0.1);
    int places = 0;
    std::string task;
    for (const CloudHalf& half : AllHalves())
      if (sparkled(r, half.Area())) {
        ++places;
        // The first sparkling half fixes the task, and any other must belong to the same one. With
        // the count of 2 below, this means both halves of a single pair.
        if (task.empty()) task = half.task;
        EXPECT_EQ(half.task, task) << pairs;
      }
    // With all pairs found no place is left to point at, so the hint turns to the final object.
    // With five found it must not give that away.
    if (pairs == 12) {
      EXPECT_EQ(places, 0);
      EXPECT_TRUE(sparkled(r, kFinal));
    } else {
      EXPECT_EQ(places, 2);
      EXPECT_FALSE(sparkled(r, kFinal));
    }
  }
}

}  // namespace
}  // namespace game::level2
