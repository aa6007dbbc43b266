// The mystery room with chapters 1 to 3 in the build, after the story was
// won: the lists hold chapter 3's rows after chapter 2's, chapter 3's scenes
// are played by clicks and its games by the skip, each win leads back,
// counts once and gives no reward, and the story's own record is left byte
// for byte as it was saved, also after a restart.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/levels/level1/level1_table.h"
#include "game/levels/level2/level2_table.h"
#include "game/levels/level3/ho_scenes/level3_scene_replays.h"
#include "game/levels/level3/level3_table.h"
#include "game/shared/profile/profile_record.h"
#include "support/scenes/replay_rig.h"

namespace game::mysteryroom::chapter3 {
namespace {

using platform::Value;
using testing::ElementsAreArray;
using testing_support::ChapterTables;
using testing_support::ReplayRig;

std::vector<std::string> Modules(const std::vector<ReplaySceneRow>& rows) {
  std::vector<std::string> out;
  for (const ReplaySceneRow& row : rows) out.push_back(row.module + " " + row.folder);
  return out;
}

// The story as its win leaves it, with entries of the replays' own names.
ProfileRecord StoryWon() {
  ProfileRecord record;
  record.currentprogress = "std";
  ProgressSet& std_set = record.progress["std"];
  std_set.common.chapter = "level3";
  std_set.common.currentroom = "rm_skysquare";
  std_set.common.gamewin = true;
  for (const char* event : {"end_level1", "win_honest", "win_hoplunderersstory", "win_firstvictim",
                            "win_hoimmersion", "win_mgsymbolsmovement", "win_mgpotion",
                            "win_mgfight3", "get_materialitypotion", "get_connectingrings",
                            "get_hostesssamulet", "dlg_neil1", "opn_hoimmersion", "see_outro3"}) {
    std_set.events[event].done = 1;
    std_set.events[event].start = 1;
  }
  std_set.events["win_hoimmersion"].found = Value::array({Value{{"task", "aaa"}}});
  std_set.events["win_mgpotion"].extra = Value{{"state", Value::array({1, 2, 3})}};
  return record;
}

// A caption a scene left stays over the room until it is clicked away, as
// the player does before the next replay.
void ClickAwayTheCaption(ReplayRig& rig) {
  constexpr const char* kBar = "obj_int_blackbartext_transpanent";
  if (!rig.menu().rig().Input(kBar)) return;
  rig.Click(kBar);
  rig.Wait(1.0);
}

// A game's skip solves one stage; a staged game takes one per stage.
void SkipToTheEnd(ReplayRig& rig) {
  for (int press = 0; press < 4 && rig.OnScreen() != "rm_mysteryroom"; ++press) {
    ASSERT_TRUE(rig.PressSkip()) << press;
    rig.Wait(8.0);
  }
}

struct ChapterThreeReplay {
  const char* kind;
  const char* module;
  std::function<void(ReplayRig&)> play;
  // The events of what the story's win gives, never the replay's.
  std::vector<std::string> rewards;
};

const std::vector<ChapterThreeReplay>& ChapterThreeReplays() {
  static const std::vector<ChapterThreeReplay> replays = {
      {"ho", "ho_hoplunderersstory", testing_support::PlayThePlunderersStory, {}},
      {"ho", "ho_firstvictim", testing_support::PlayTheFirstVictim, {"dlg_neil1"}},
      {"ho", "ho_hoimmersion", testing_support::PlayTheImmersion, {"opn_hoimmersion"}},
      {"mg", "mg_mgsymbolsmovement", SkipToTheEnd, {}},
      {"mg", "mg_mgpotion", SkipToTheEnd, {"get_materialitypotion", "get_connectingrings"}},
      {"mg", "mg_mgfight3", SkipToTheEnd, {"get_hostesssamulet"}},
  };
  return replays;
}

// The items the story's scenes and games hand over.
constexpr const char* kRewardItems[] = {"inv_bronzeknob",      "inv_rheasball",
                                        "inv_handbones3",      "inv_materialitypotion",
                                        "inv_connectingrings", "inv_hostesssamulet"};

class MysteryRoomLevel3Test : public testing::Test {
 protected:
  static std::string StdSet(const ProfileRecord& record) {
    const auto it = record.progress.find("std");
    return it == record.progress.end() ? std::string() : ProgressSetToValue(it->second).dump();
  }

  ReplayRig rig{ChapterTables{&level1::Level1Spec(), &level2::Level2Spec(), &level3::Level3Spec()}};
};

TEST_F(MysteryRoomLevel3Test, TheListsHoldChapterThreesRowsAfterChapterTwos) {
  rig.Open();
  const MysteryRoom* room = rig.Room();
  ASSERT_NE(room, nullptr);
  EXPECT_THAT(
      Modules(room->Lists().Of("mg")),
      ElementsAreArray({"mg_mglock level1", "mg_mgstash level1", "mg_mgturningmechanism level1",
                        "mg_mgpharmacistapprentice level2", "mg_mgrestriction level2",
                        "mg_mgmovement level2", "mg_mgsymbolsmovement level3", "mg_mgpotion level3",
                        "mg_mgfight3 level3"}));
  EXPECT_THAT(
      Modules(room->Lists().Of("ho")),
      ElementsAreArray({"ho_homediumagatha level1", "ho_hospiritsvictim level1",
                        "ho_hofamilyhistory level1", "ho_honest level2", "ho_hosubmission level2",
                        "ho_hoancientinscription level2", "ho_hoplunderersstory level3",
                        "ho_firstvictim level3", "ho_hoimmersion level3"}));
  platform::SceneGraph& scene = rig.menu().rig().scene();
  for (const char* kind : {"mg", "ho"})
    EXPECT_EQ(scene.GetParam(FrameCounter(kind), "text_p2"), Value("9")) << kind;
  EXPECT_EQ(rig.menu().rig().LogCount("left out"), 0);
}

TEST_F(MysteryRoomLevel3Test, EachChapterThreeReplayLeadsBackCountsOnceAndLeavesTheWonStory) {
  const ProfileRecord saved = StoryWon();
  rig.Save(saved);
  rig.Open();
  int won = 0;
  for (const ChapterThreeReplay& replay : ChapterThreeReplays()) {
    SCOPED_TRACE(replay.module);
    ASSERT_TRUE(rig.Play(replay.kind, replay.module));
    replay.play(rig);
    rig.Wait(4.0);
    ClickAwayTheCaption(rig);
    ++won;
    EXPECT_EQ(rig.OnScreen(), "rm_mysteryroom");
    const std::string win = "win_" + std::string(replay.module).substr(3);
    EXPECT_EQ(rig.Entry(win).done, 0);
    EXPECT_EQ(rig.Entry(win).start, 0);
    for (const std::string& reward : replay.rewards) EXPECT_FALSE(rig.IsDone(reward)) << reward;
    EXPECT_EQ(rig.Secret(), Value(won));
  }
  for (const char* item : kRewardItems) EXPECT_EQ(rig.menu().rig().LogCount(item), 0) << item;
  // A scene won again counts no more.
  ASSERT_TRUE(rig.Play("mg", "mg_mgsymbolsmovement"));
  SkipToTheEnd(rig);
  EXPECT_EQ(rig.OnScreen(), "rm_mysteryroom");
  EXPECT_EQ(rig.Secret(), Value(won));

  EXPECT_EQ(StdSet(rig.menu().world().record()), StdSet(saved));
  rig.Reload();
  EXPECT_EQ(StdSet(rig.menu().world().record()), StdSet(saved)) << "as the profile holds it";
  EXPECT_EQ(rig.Secret(), Value(won));
}

}  // namespace
}  // namespace game::mysteryroom::chapter3
