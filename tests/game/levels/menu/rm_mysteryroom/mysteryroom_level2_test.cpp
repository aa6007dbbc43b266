// The mystery room with chapters 1 and 2 in the build: the lists hold
// chapter 1's rows and then chapter 2's, chapter 2's scenes are played by
// clicks and its games by the skip, each win leads back and counts once,
// and the story's own progress is left exactly as it was saved.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/levels/level2/level2_scene_replays.h"
#include "game/levels/level2/level2_table.h"
#include "game/shared/profile/profile_record.h"
#include "support/scenes/replay_rig.h"

namespace game::mysteryroom {
namespace {

using platform::Value;
using testing::ElementsAreArray;
using testing_support::ChapterTables;
using testing_support::ReplayRig;

// Joins module and folder into one string, so a single ordered match checks both. The row
// {"mg_mglock", "level1"} becomes "mg_mglock level1".
std::vector<std::string> Modules(const std::vector<ReplaySceneRow>& rows) {
  std::vector<std::string> out;
  for (const ReplaySceneRow& row : rows) out.push_back(row.module + " " + row.folder);
  return out;
}

// A story saved at chapter 2's end, with entries of the replays' own names.
ProfileRecord StorySavedAtChapterTwosEnd() {
  ProfileRecord record;
  record.currentprogress = "std";
  ProgressSet& std_set = record.progress["std"];
  std_set.common.currentroom = "rm_treehouse";
  // These names are also the replays' win events. With done and start at 1 here, a replay that
  // reset or rewrote the "std" set instead of its own would change the text StdSet compares.
  for (const char* event : {"win_honest", "win_hosubmission", "win_hoancientinscription",
                            "win_mgpharmacistapprentice", "win_mgrestriction", "win_mgmovement",
                            "opn_hosubmission", "end_level1"}) {
    std_set.events[event].done = 1;
    std_set.events[event].start = 1;
  }
  // The found and extra payloads give the comparison more than flags to check: a run that kept
  // done and start but dropped these would still be caught.
  std_set.events["win_honest"].found = Value::array({Value{{"task", "obj1"}}});
  std_set.events["win_mgmovement"].extra = Value{{"state", Value::array({1, 2, 1, 2})}};
  return record;
}

// A game's skip solves one stage; a staged game takes one per stage.
void SkipToTheEnd(ReplayRig& rig) {
  // Ends as soon as the room is back on screen. The cap of four presses keeps a game that never
  // finishes from looping forever; the caller's OnScreen check then fails. A failed ASSERT here
  // leaves only this helper, not the test that called it.
  for (int press = 0; press < 4 && rig.OnScreen() != "rm_mysteryroom"; ++press) {
    ASSERT_TRUE(rig.PressSkip()) << press;
    rig.Wait(7.0);
  }
}

// One row of the replay table: kind picks the carousel, module the entry in it, and play takes the
// opened scene through to its win.
struct ChapterTwoReplay {
  const char* kind;
  const char* module;
  std::function<void(ReplayRig&)> play;
};

const std::vector<ChapterTwoReplay>& ChapterTwoReplays() {
  static const std::vector<ChapterTwoReplay> replays = {
      {"ho", "ho_honest", testing_support::PlayNestBox},
      {"ho", "ho_hosubmission", testing_support::PlayMemoryPairs},
      {"ho", "ho_hoancientinscription", testing_support::PlayInscription},
      {"mg", "mg_mgpharmacistapprentice", SkipToTheEnd},
      {"mg", "mg_mgrestriction", SkipToTheEnd},
      {"mg", "mg_mgmovement", SkipToTheEnd},
  };
  return replays;
}

class MysteryRoomLevel2Test : public testing::Test {
 protected:
  // Dumps the whole "std" set as text, so one comparison covers every field ProgressSetToValue
  // writes. The lookup uses find because the record is const; a missing set gives an empty string,
  // which differs from any dumped set.
  static std::string StdSet(const ProfileRecord& record) {
    const auto it = record.progress.find("std");
    return it == record.progress.end() ? std::string() : ProgressSetToValue(it->second).dump();
  }

  ReplayRig rig{ChapterTables{&level1::Level1Spec(), &level2::Level2Spec()}};
};

TEST_F(MysteryRoomLevel2Test, TheListsHoldChapterOneAndThenChapterTwo) {
  rig.Open();
  const MysteryRoom* room = rig.Room();
  ASSERT_NE(room, nullptr);
  EXPECT_THAT(Modules(room->Lists().Of("mg")),
              ElementsAreArray({"mg_mglock level1", "mg_mgstash level1",
                                "mg_mgturningmechanism level1", "mg_mgpharmacistapprentice level2",
                                "mg_mgrestriction level2", "mg_mgmovement level2"}));
  EXPECT_THAT(Modules(room->Lists().Of("ho")),
              ElementsAreArray({"ho_homediumagatha level1", "ho_hospiritsvictim level1",
                                "ho_hofamilyhistory level1", "ho_honest level2",
                                "ho_hosubmission level2", "ho_hoancientinscription level2"}));
  platform::SceneGraph& scene = rig.menu().rig().scene();
  // Three rows from each of two chapters make 6 for both kinds.
  for (const char* kind : {"mg", "ho"})
    EXPECT_EQ(scene.GetParam(FrameCounter(kind), "text_p2"), Value("6")) << kind;
  // A catalogue row whose module is missing is logged as "left out", so zero such lines means both
  // chapters' rows were all accepted.
  EXPECT_EQ(rig.menu().rig().LogCount("left out"), 0);
}

TEST_F(MysteryRoomLevel2Test, EachChapterTwoReplayLeadsBackAndCountsOnceLeavingTheStoryAlone) {
  const ProfileRecord saved = StorySavedAtChapterTwosEnd();
  rig.Save(saved);
  rig.Open();
  int won = 0;
  for (const ChapterTwoReplay& replay : ChapterTwoReplays()) {
    SCOPED_TRACE(replay.module);
    ASSERT_TRUE(rig.Play(replay.kind, replay.module));
    replay.play(rig);
    ++won;
    EXPECT_EQ(rig.OnScreen(), "rm_mysteryroom");
    // Dropping the three-character prefix gives the event name: "mg_mgmovement" becomes
    // "win_mgmovement".
    const std::string win = "win_" + std::string(replay.module).substr(3);
    EXPECT_EQ(rig.Entry(win).done, 0);
    EXPECT_EQ(rig.Entry(win).start, 0);
    // Each first win adds exactly one, so the count runs from 1 to 6 in step with the loop.
    EXPECT_EQ(rig.Secret(), Value(won));
  }
  // A scene won again counts no more.
  ASSERT_TRUE(rig.Play("mg", "mg_mgrestriction"));
  // This game was already won in the loop, so the total has to stay at 6.
  SkipToTheEnd(rig);
  EXPECT_EQ(rig.OnScreen(), "rm_mysteryroom");
  EXPECT_EQ(rig.Secret(), Value(won));

  // Compared twice: first the record in memory, then the one read back after Reload, which would
  // show a change made only on saving or loading.
  EXPECT_EQ(StdSet(rig.menu().world().record()), StdSet(saved));
  rig.Reload();
  EXPECT_EQ(StdSet(rig.menu().world().record()), StdSet(saved)) << "as the profile holds it";
  EXPECT_EQ(rig.Secret(), Value(won));
}

}  // namespace
}  // namespace game::mysteryroom
