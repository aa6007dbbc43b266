// The bonus chapter's four games replayed through the real mystery room of
// the menu world: a move, then the skip; the win goes back to the mystery
// room and counts once, the coat of arms is not taken, and the next replay
// starts from the start layout.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "game/levels/levelext/levelext_table.h"
#include "game/levels/levelext/mg_mgagatha/mgagatha.h"
#include "game/levels/levelext/mg_mgmagicopening/mgmagicopening.h"
#include "game/levels/levelext/mg_mgrobertssphere/mgrobertssphere.h"
#include "game/levels/levelext/mg_mgthingsofancestors/mgthingsofancestors.h"
#include "support/scenes/replay_rig.h"

namespace game::levelext {
namespace {

using testing_support::ReplayRig;

template <class Game>
const Game* Find(ReplayRig& rig, const char* name) {
  return rig.menu().world().FindAs<Game>(name);
}

struct ReplayCase {
  const char* game;
  // A move on the board, by injected input.
  std::function<void(ReplayRig&)> move;
  // Whether the game stands at its start layout.
  std::function<bool(ReplayRig&)> at_start;
  double win_wait;
};

std::vector<ReplayCase> Cases() {
  return {
      {"mg_mgthingsofancestors",
       [](ReplayRig& rig) {
         ASSERT_TRUE(rig.Click(RingsView::Ring(1)));
         rig.Wait(0.4);
       },
       [](ReplayRig& rig) {
         const auto* g = Find<Mgthingsofancestors>(rig, "mg_mgthingsofancestors");
         return g && g->model().State() == RingsModel::kStart;
       },
       2.0},
      {"mg_mgmagicopening",
       [](ReplayRig& rig) {
         ASSERT_TRUE(rig.Click(ChalkView::Button(1)));
         rig.Wait(0.4);
       },
       [](ReplayRig& rig) {
         const auto* g = Find<Mgmagicopening>(rig, "mg_mgmagicopening");
         return g && g->model().Selected() == 0;
       },
       6.0},
      {"mg_mgagatha",
       [](ReplayRig& rig) {
         ASSERT_TRUE(rig.Click(GroupsView::Button(1, GroupSide::Up)));
         rig.Wait(0.2);
       },
       [](ReplayRig& rig) {
         const auto* g = Find<Mgagatha>(rig, "mg_mgagatha");
         return g && g->model().State() == GroupsModel::kDefault;
       },
       2.0},
      {"mg_mgrobertssphere", [](ReplayRig& rig) { rig.Wait(3.0); },
       [](ReplayRig& rig) {
         const auto* g = Find<Mgrobertssphere>(rig, "mg_mgrobertssphere");
         return g && g->model().Stage() == 1;
       },
       8.0},
  };
}

TEST(LevelextGamesReplayTest, EachWinReturnsToTheMysteryRoomOnceAndTheNextReplayStartsAfresh) {
  for (const ReplayCase& c : Cases()) {
    SCOPED_TRACE(c.game);
    ReplayRig rig(LevelextSpec());
    rig.Open();
    ASSERT_TRUE(rig.Play("mg", c.game));
    c.move(rig);
    ASSERT_TRUE(rig.PressSkip());
    rig.Wait(c.win_wait);
    EXPECT_EQ(rig.OnScreen(), "rm_mysteryroom");
    const std::string win = std::string("win_") + (c.game + 3);
    EXPECT_EQ(rig.Entry(win).done, 0);
    EXPECT_EQ(rig.Entry(win).start, 0);
    EXPECT_FALSE(rig.IsDone("get_familycoatofarms"));
    EXPECT_EQ(rig.Secret(), 1);
    ASSERT_TRUE(rig.Play("mg", c.game));
    EXPECT_TRUE(c.at_start(rig));
  }
}

}  // namespace
}  // namespace game::levelext
