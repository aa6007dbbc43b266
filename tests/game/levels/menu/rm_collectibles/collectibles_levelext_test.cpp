// The collectible-items screen over the whole game: the profile a won story
// and a won bonus chapter leave shows the twelve items of the four
// chapters, each opening large.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/levels/menu/rm_collectibles/collectibles_room.h"
#include "game/levels/menu/whole_game_record.h"
#include "game/shared/hubs.h"
#include "support/menu/menu_world_rig.h"

namespace game {
namespace {

using platform::Num;
using testing_support::MenuWorldRig;

TEST(CollectiblesLevelextTest, TheTwelveItemsOfTheFourChaptersShowAndOpenLarge) {
  MenuWorldRig rig({.rooms = {"rm_collectibles"}});
  rig.rig().Save(testing_support::WholeGameWon());
  rig.Boot();
  ASSERT_EQ((*rig.world().record().collect)["objects_name"].size(), 12u)
      << "the four walkthroughs pick up three items each";
  rig.Enter("rm_collectibles");
  auto& room = *rig.world().FindAs<collectibles::CollectiblesRoom>("rm_collectibles");
  for (int chapter = 1; chapter <= 4; ++chapter)
    for (int n = 1; n <= 3; ++n) {
      const std::string key = std::to_string(chapter) + "_" + std::to_string(n);
      SCOPED_TRACE(key);
      EXPECT_NE(rig.platform().scene().GetNum("spr_collectibles_collect_" + key, Num::visible),
                0.0);
      rig.Click("spr_collectibles_collect_" + key);
      EXPECT_EQ(room.CurrentItem(), std::optional<std::string>(key));
      EXPECT_EQ(rig.Text("txt_collectibles_screen_desc"), "str_collectibles_descr_" + key);
      rig.platform().Click(950, 100);
      rig.rig().Wait(1.0);
      EXPECT_EQ(room.CurrentItem(), std::nullopt);
    }
}

}  // namespace
}  // namespace game
