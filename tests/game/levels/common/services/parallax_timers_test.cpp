// The main menu's parallax runs once a tick through DelayFunc, one new timer
// per tick: over a minute of it the timer group holds no more than one.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/shared/hubs.h"
#include "support/framework/services_world.h"

namespace game {
namespace {

using testing_support::ServicesWorld;

constexpr double kTick = platform::Platform::kTick;
const std::vector<ParallaxLayer> kMenuBack = {{"spr_menu_back", 512, 384, -30, 0}};

// What the menu does: each call arms the next one a tick later.
struct MenuParallax {
  World& world;
  ParallaxOffset at;
  int steps = 0;
  void Step() {
    ++steps;
    at = world.hubs().common_impl.AnimForCur(kMenuBack, at.x, at.y, 1.0);
    world.hubs().cmn.DelayFunc(kTick, [this] { Step(); }, {});
  }
};

TEST(ParallaxTimersTest, AMinuteOfMenuParallaxKeepsTheTimerGroupBounded) {
  ServicesWorld s;
  platform::Platform& p = s.platform();
  p.scene().Create(platform::ObjectKind::Spr, "spr_menu_back", platform::roots::kLevel);
  MenuParallax parallax{s.world(), {}};
  parallax.Step();
  std::size_t most = 0;
  for (int tick = 0; tick < 3600; ++tick) {
    // The cursor wanders, as a player's does.
    p.MouseMove(100 + tick % 800, 200 + tick % 300);
    p.Tick();
    most = std::max(most, p.scene().ChildNames("cmn_timers").size());
  }
  EXPECT_EQ(parallax.steps, 3601);
  EXPECT_EQ(most, 1u);
  EXPECT_EQ(p.scene().ChildNames("cmn_timers").size(), 1u);
  EXPECT_LE(p.timers().Count(), 1u);
  // The layer follows the cursor, never past its reach.
  EXPECT_LT(std::abs(p.scene().GetNum("spr_menu_back", platform::Num::pos_x) - 512.0), 30.0);
}

}  // namespace
}  // namespace game
