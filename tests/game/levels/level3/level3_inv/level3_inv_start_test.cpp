// Chapter 3's start from a saved record with composite steps done: the
// crustacean house's replay and a half-built weapon, whose replayed steps
// the plus markers see when the chapter sets them.
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/levels/level3/level3_inv/level3_inv_chapter.h"

namespace game {
namespace {

using ::testing::Contains;
using ::testing::Not;
using testing_support::ChapterInvRig;
using namespace testing_support::level3_inv;

void StartWith(ChapterInvRig& rig, const std::vector<std::string>& done) {
  rig.NewProfile();
  ProfileRecord record;
  ProgressSet& set = record.progress[rig.Table().progress_type];
  set.common.chapter = rig.Table().name;
  set.common.gamestart = true;
  for (const std::string& event : done) set.events[event].done = 1;
  rig.Save(record);
  rig.Start();
  rig.Wait(2.0);
}

const std::vector<std::string> kHouseDone = {"get_ipcrustaceanhouse", "get_file3", "use_file3",
                                             "get_agateheart"};

TEST(Level3ChapterStartTest, AReloadAfterTheCrustaceanHouseShowsTheHeartAlone) {
  ChapterInvRig rig(InvSetup());
  StartWith(rig, kHouseDone);
  EXPECT_THAT(rig.Items(), Not(Contains("inv_file3")));
  EXPECT_THAT(rig.Items(), Not(Contains("inv_ipcrustaceanhouse")));
  EXPECT_THAT(rig.Items(), Contains("inv_agateheart"));
}

TEST(Level3ChapterStartTest, AReloadWithTheHouseOpenAndTheHeartWaitingRebuildsTheWindow) {
  ChapterInvRig rig(InvSetup());
  StartWith(rig, {"get_ipcrustaceanhouse", "get_file3", "use_file3"});
  EXPECT_THAT(rig.Items(), Not(Contains("inv_file3")));
  EXPECT_THAT(rig.Items(), Contains("inv_ipcrustaceanhouse"));
  EXPECT_FALSE(rig.Exists("obj_ipcrustaceanhouse_use_file3"));
  EXPECT_EQ(rig.Frame("anm_ipcrustaceanhouse_use_file3"), 300);
  EXPECT_EQ(rig.Num("spr_ipcrustaceanhouse_agateheart", platform::Num::input), 1.0);
}

// The replay takes the fitted cord out of the bar before the chapter sets
// the plus markers: the weapon's marker lights only for a part still held.
TEST(Level3ChapterStartTest, AHalfBuiltWeaponReplaysItsStepsBeforeThePlusMarkers) {
  const auto lit = [](ChapterInvRig& rig) {
    return rig.scene().GetNum("inv_ipweapon3_plus_add", platform::Num::visible) != 0.0;
  };
  const std::vector<std::string> cord = {"get_ipweapon3", "get_leathercord", "use_leathercord"};
  {
    ChapterInvRig rig(InvSetup());
    StartWith(rig, cord);
    EXPECT_THAT(rig.Items(), Contains("inv_ipweapon3"));
    EXPECT_THAT(rig.Items(), Not(Contains("inv_leathercord")));
    EXPECT_EQ(rig.Image("inv_ipweapon3"), "inv_ipweapon3_2");
    EXPECT_FALSE(lit(rig));
  }
  {
    std::vector<std::string> with_thorns = cord;
    with_thorns.push_back("get_weaponthorns");
    ChapterInvRig rig(InvSetup());
    StartWith(rig, with_thorns);
    EXPECT_THAT(rig.Items(), Contains("inv_weaponthorns"));
    EXPECT_TRUE(lit(rig));
  }
}

TEST(Level3ChapterStartTest, AReloadWithTheMaceTakenLeavesTheSpellOut) {
  ChapterInvRig rig(InvSetup());
  StartWith(rig, {"get_macefastening", "get_macefire", "use_macefastening", "use_macefire",
                  "get_weakeningmace"});
  EXPECT_THAT(rig.Items(), Not(Contains("inv_ipweakeningspell")));
  EXPECT_THAT(rig.Items(), Contains("inv_weakeningmace"));
  // The replay calls no scene: the castle wall's opening plays it.
  EXPECT_EQ(rig.Calls(kCaretaker), 0);
}

}  // namespace
}  // namespace game
