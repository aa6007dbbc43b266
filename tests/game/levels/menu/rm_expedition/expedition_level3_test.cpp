// The expedition's visit to chapter 3's tower, on the won game but for the
// piece and the item the chapter's row leaves unfound: the swap game counts
// solved, the bar keeps its items and the blackboard keeps its gate for the
// piece left in it, to be picked up.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/levels/level3/level3_table.h"
#include "support/menu/replay_plays.h"
#include "support/menu/won_game_expedition.h"

namespace game::expedition::chapter3 {
namespace {

TEST(ExpeditionLevel3Test, TheTowerKeepsTheBarAndTheBlackboardsGateUntilItsPieceIsTaken) {
  const ChapterSpec& spec = level3::Level3Spec();
  const std::vector<std::string>& unfound = testing_support::MenuRowOf(spec).never_found;
  const std::string piece = "get_collect2_obj_17";
  ASSERT_NE(std::find(unfound.begin(), unfound.end(), piece), unfound.end());
  testing_support::WonGameExpedition rig{unfound};
  const std::vector<std::string> items = rig.menu().rig().Items();
  rig.Visit(testing_support::CardOf(spec, "rm_tower"));
  ASSERT_EQ(rig.OnScreen(), "rm_tower");
  EXPECT_EQ(rig.menu().rig().Items(), items);
  EXPECT_EQ(rig.Exp("win_ghostlystone3").done, 1) << "the swap game counts solved";
  ASSERT_TRUE(rig.menu().Click("gzz_tower_mediumsblackboard", 2.0));
  ASSERT_TRUE(rig.Exists("spr_mediumsblackboard_collect2"));
  ASSERT_TRUE(rig.menu().Click("spr_mediumsblackboard_collect2", 3.0));
  EXPECT_TRUE(rig.PieceRecorded(piece));
  EXPECT_EQ(rig.menu().world().record().progress["std"].events.count(piece), 0u)
      << "the story's progress is not the replay's";
  EXPECT_EQ(rig.menu().rig().Items(), items);
  EXPECT_FALSE(rig.Exists("gzz_tower_mediumsblackboard")) << "its zone is complete now";
}

}  // namespace
}  // namespace game::expedition::chapter3
