// Robert's sphere won at a real window by a player who only reads the
// screen: the signs the sphere names, each sign's mark of its top and the
// Turn control beside it, by SDL mouse events.
#include <string>

#include <gtest/gtest.h>

#include "game/levels/levelext/play/sphere_looks.h"
#include "support/window/game_window_fixture.h"
#include "support/window/window_hand.h"

namespace game::levelext {
namespace {

class SphereWindowTest : public testing_support::GameWindowFixture {
 protected:
  static constexpr const char* kGround = "rm_astralground";
  static constexpr const char* kSphere = "mg_mgrobertssphere";
  static constexpr const char* kSphereWin = "win_mgrobertssphere";
  static constexpr const char* kGate = "gmg_astralground_mgrobertssphere";
};

TEST_F(SphereWindowTest, APlayerWhoReadsTheScreenTurnsEverySphereSignUpright) {
  ASSERT_NO_FATAL_FAILURE(OpenWindow());
  ASSERT_NO_FATAL_FAILURE(WalkIntoSavedGame({"levelext", kSphereWin, kGround, kGate, kSphere}));

  testing_support::WindowHand hand(*p, *player);
  EXPECT_EQ(testing_support::levelext_visits::PlaySphereByLooking(hand), "");
  EXPECT_TRUE(player->WaitUntil([&] { return hand.IsDone(kSphereWin); }, 3.0));
}

}  // namespace
}  // namespace game::levelext
