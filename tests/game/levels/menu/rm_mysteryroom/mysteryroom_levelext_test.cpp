// The mystery room over the whole game, on the profile a won story and a
// won bonus chapter leave: the lists hold the four chapters' rows in
// catalogue order, every game is played by the skip and every scene by
// clicks, each win leads back, counts once and gives no reward, and both
// runs' records are left byte for byte as they were saved, also after a
// restart.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/levels/level1/ho_scenes/level1_scene_replays.h"
#include "game/levels/level2/level2_scene_replays.h"
#include "game/levels/level3/ho_scenes/level3_scene_replays.h"
#include "game/levels/levelext/levelext_scene_replays.h"
#include "game/levels/menu/whole_game_record.h"
#include "game/shared/profile/profile_record.h"
#include "support/scenes/replay_rig.h"

namespace game::mysteryroom::chapterext {
namespace {

using platform::Value;
using testing::ElementsAreArray;
using testing_support::ReplayRig;

std::vector<std::string> Modules(const std::vector<ReplaySceneRow>& rows) {
  std::vector<std::string> out;
  for (const ReplaySceneRow& row : rows) out.push_back(row.module + " " + row.folder);
  return out;
}

const std::vector<std::string> kGames = {
    "mg_mglock level1",           "mg_mgstash level1",
    "mg_mgturningmechanism level1", "mg_mgpharmacistapprentice level2",
    "mg_mgrestriction level2",    "mg_mgmovement level2",
    "mg_mgsymbolsmovement level3", "mg_mgpotion level3",
    "mg_mgfight3 level3",         "mg_mgmagicopening levelext",
    "mg_mgthingsofancestors levelext", "mg_mgrobertssphere levelext",
    "mg_mgagatha levelext"};

const std::vector<std::string> kScenes = {
    "ho_homediumagatha level1",    "ho_hospiritsvictim level1",
    "ho_hofamilyhistory level1",   "ho_honest level2",
    "ho_hosubmission level2",      "ho_hoancientinscription level2",
    "ho_hoplunderersstory level3", "ho_firstvictim level3",
    "ho_hoimmersion level3",       "ho_hovillagehistory levelext",
    "ho_hohappened levelext",      "ho_hosearch levelext",
    "ho_hodeathfunnel levelext",   "ho_hoknowledge levelext"};

// A caption a scene left stays over the room until it is clicked away, as
// the player does before the next replay.
void ClickAwayTheCaption(ReplayRig& rig) {
  constexpr const char* kBar = "obj_int_blackbartext_transpanent";
  if (!rig.menu().rig().Input(kBar)) return;
  rig.Click(kBar);
  rig.Wait(1.0);
}

// A game's skip solves one stage; a staged game takes one per stage. The
// sphere's skip waits for its first throw.
void SkipToTheEnd(ReplayRig& rig) {
  rig.Wait(3.0);
  for (int press = 0; press < 6 && rig.OnScreen() != "rm_mysteryroom"; ++press) {
    ASSERT_TRUE(rig.PressSkip()) << press;
    rig.Wait(8.0);
  }
}

struct Replay {
  std::string kind;
  std::string module;
  std::function<void(ReplayRig&)> play;
};

// Every game by the skip, every scene by clicks.
std::vector<Replay> Replays() {
  std::vector<Replay> replays;
  for (const std::string& row : kGames)
    replays.push_back({"mg", row.substr(0, row.find(' ')), SkipToTheEnd});
  const std::pair<const char*, std::function<void(ReplayRig&)>> scenes[] = {
      {"ho_homediumagatha", testing_support::PlayTheMediumsBook},
      {"ho_hospiritsvictim", testing_support::PlayTheSpiritsVictim},
      {"ho_hofamilyhistory", testing_support::PlayTheFamilyHistory},
      {"ho_honest", testing_support::PlayNestBox},
      {"ho_hosubmission", testing_support::PlayMemoryPairs},
      {"ho_hoancientinscription", testing_support::PlayInscription},
      {"ho_hoplunderersstory", testing_support::PlayThePlunderersStory},
      {"ho_firstvictim", testing_support::PlayTheFirstVictim},
      {"ho_hoimmersion", testing_support::PlayTheImmersion},
      {"ho_hovillagehistory", testing_support::PlayTheVillageHistory},
      {"ho_hohappened", testing_support::PlayWhatHappened},
      {"ho_hosearch", testing_support::PlayTheKeyOfFinds},
      {"ho_hodeathfunnel", testing_support::PlayTheDeathFunnel},
      {"ho_hoknowledge", testing_support::PlayTheBookOfKnowledge},
  };
  for (const auto& [module, play] : scenes) replays.push_back({"ho", module, play});
  return replays;
}

// The items the bonus chapter's scenes and games hand over in its run.
constexpr const char* kRewardItems[] = {"inv_grandmacoin1",   "inv_amuletfeather",
                                        "inv_unlockingspell", "inv_diamondpendant",
                                        "inv_materializationcloak", "inv_familycoatofarms",
                                        "inv_forceps"};

class MysteryRoomLevelextTest : public testing::Test {
 protected:
  static std::string Set(const ProfileRecord& record, const char* type) {
    const auto it = record.progress.find(type);
    return it == record.progress.end() ? std::string() : ProgressSetToValue(it->second).dump();
  }

  ReplayRig rig{testing_support::WholeGameChapters()};
};

TEST_F(MysteryRoomLevelextTest, TheListsHoldTheFourChaptersInCatalogueOrder) {
  rig.Save(testing_support::WholeGameWon());
  rig.Open();
  const MysteryRoom* room = rig.Room();
  ASSERT_NE(room, nullptr);
  EXPECT_THAT(Modules(room->Lists().Of("mg")), ElementsAreArray(kGames));
  EXPECT_THAT(Modules(room->Lists().Of("ho")), ElementsAreArray(kScenes));
  platform::SceneGraph& scene = rig.menu().rig().scene();
  EXPECT_EQ(scene.GetParam(FrameCounter("mg"), "text_p2"), Value("13"));
  EXPECT_EQ(scene.GetParam(FrameCounter("ho"), "text_p2"), Value("14"));
  EXPECT_EQ(rig.menu().rig().LogCount("left out"), 0);
}

TEST_F(MysteryRoomLevelextTest, EveryReplayLeadsBackCountsOnceAndLeavesBothWonRuns) {
  const ProfileRecord saved = testing_support::WholeGameWon();
  rig.Save(saved);
  rig.Open();
  int won = 0;
  for (const Replay& replay : Replays()) {
    SCOPED_TRACE(replay.module);
    ASSERT_TRUE(rig.Play(replay.kind, replay.module));
    // A scene may open on a caption of its own.
    rig.Wait(2.0);
    ClickAwayTheCaption(rig);
    replay.play(rig);
    rig.Wait(4.0);
    ClickAwayTheCaption(rig);
    ++won;
    ASSERT_EQ(rig.OnScreen(), "rm_mysteryroom");
    const std::string win = "win_" + replay.module.substr(3);
    EXPECT_EQ(rig.Entry(win).done, 0);
    EXPECT_EQ(rig.Entry(win).start, 0);
    EXPECT_EQ(rig.Secret(), Value(won));
  }
  for (const char* item : kRewardItems) EXPECT_EQ(rig.menu().rig().LogCount(item), 0) << item;
  // A game won again counts no more.
  ASSERT_TRUE(rig.Play("mg", "mg_mgagatha"));
  SkipToTheEnd(rig);
  EXPECT_EQ(rig.OnScreen(), "rm_mysteryroom");
  EXPECT_EQ(rig.Secret(), Value(won));

  for (const char* type : {"std", "ext"}) {
    EXPECT_EQ(Set(rig.menu().world().record(), type), Set(saved, type)) << type;
  }
  rig.Reload();
  for (const char* type : {"std", "ext"}) {
    EXPECT_EQ(Set(rig.menu().world().record(), type), Set(saved, type))
        << type << ", as the profile holds it";
  }
  EXPECT_EQ(rig.Secret(), Value(won));
}

}  // namespace
}  // namespace game::mysteryroom::chapterext
