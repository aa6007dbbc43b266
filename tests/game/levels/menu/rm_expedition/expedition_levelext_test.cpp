// The expedition's visit to the bonus chapter's hideout, on the won game
// but for the piece and the item the chapter's row leaves unfound: the
// hideout keeps the oven's zone for its piece, which closes once the piece
// is picked up.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/levels/levelext/levelext_table.h"
#include "support/menu/replay_plays.h"
#include "support/menu/won_game_expedition.h"

namespace game::expedition::chapterext {
namespace {

TEST(ExpeditionLevelextTest, TheHideoutKeepsTheOvensZoneUntilItsPieceIsTaken) {
  const ChapterSpec& spec = levelext::LevelextSpec();
  const std::vector<std::string>& unfound = testing_support::MenuRowOf(spec).never_found;
  const std::string piece = "get_collect2_obj_23";
  ASSERT_NE(std::find(unfound.begin(), unfound.end(), piece), unfound.end());
  testing_support::WonGameExpedition rig{unfound};
  const std::vector<std::string> items = rig.menu().rig().Items();
  rig.Visit(testing_support::CardOf(spec, "rm_hideout"));
  ASSERT_EQ(rig.OnScreen(), "rm_hideout");
  EXPECT_EQ(rig.menu().rig().Items(), items);
  ASSERT_TRUE(rig.menu().Click("gzz_hideout_oven", 2.0));
  ASSERT_TRUE(rig.Exists("spr_oven_collect2"));
  ASSERT_TRUE(rig.menu().Click("spr_oven_collect2", 3.0));
  EXPECT_TRUE(rig.PieceRecorded(piece));
  EXPECT_EQ(rig.menu().world().record().progress["ext"].events.count(piece), 0u)
      << "the bonus run's progress is not the replay's";
  EXPECT_EQ(rig.menu().rig().Items(), items);
  EXPECT_FALSE(rig.Exists("gzz_hideout_oven")) << "its zone is complete now";
}

}  // namespace
}  // namespace game::expedition::chapterext
