// The tap blocker and its timers: taps are swallowed for the time asked, the
// first timer to end lets them through, and each timer deletes itself.
#include "game/levels/common/port/tap_lockers.h"

#include <gtest/gtest.h>

#include "game/levels/common/common_impl_module.h"
#include "game/levels/common/port/port_timer_names.h"
#include "game/shared/hubs.h"
#include "support/port/port_rig.h"

namespace {

using testing_support::PortRig;

// The timers are children of the level root, so counting names by prefix shows how many still
// exist. The prefix "port_tap_down_" also matches names that begin with "port_tap_down_timer_".
int TimersWithPrefix(PortRig& rig, std::string_view prefix) {
  int n = 0;
  for (const std::string& child : rig.scene().ChildNames(platform::roots::kLevel))
    if (child.compare(0, prefix.size(), prefix) == 0) ++n;
  return n;
}

TEST(TapLockers, TheFirstTimerToEndUnblocksTaps) {
  PortRig rig;
  rig.port().TapDown(0.5);
  EXPECT_TRUE(rig.Blocked());
  rig.Wait(0.1);
  // This second block would run until 2.1 s, but the first timer ends at 0.5 s and frees the taps
  // for both. At 0.55 s one timer is left, and it still deletes itself later.
  rig.port().TapDown(2.0);
  EXPECT_EQ(TimersWithPrefix(rig, "port_tap_down_"), 2);
  rig.Wait(0.35);
  EXPECT_TRUE(rig.Blocked());
  rig.Wait(0.1);  // 0.5 s after the first call
  EXPECT_FALSE(rig.Blocked());
  EXPECT_EQ(TimersWithPrefix(rig, "port_tap_down_"), 1);
  rig.Wait(2.0);
  EXPECT_EQ(TimersWithPrefix(rig, "port_tap_down_"), 0);
}

TEST(TapLockers, WithoutATimeTheBlockLastsSevenTenths) {
  PortRig rig;
  rig.port().TapDown(std::nullopt);
  // The two waits bracket the default: taps are still blocked at 0.65 s and free at 0.75 s.
  rig.Wait(0.65);
  EXPECT_TRUE(rig.Blocked());
  rig.Wait(0.1);
  EXPECT_FALSE(rig.Blocked());
}

TEST(TapLockers, ABlockedTapNeverReachesTheRoom) {
  PortRig rig;
  ASSERT_EQ(rig.room().GetCurrent(), "rm_hall");
  rig.port().TapDown(0.5);
  // A click made during the block is lost, not queued: the room is unchanged even after the block
  // has ended. The same click then works at once, which shows that the block alone had stopped it.
  rig.platform().Click("grm_hall_study");
  rig.Wait(1.0);
  EXPECT_EQ(rig.hubs().common.GetCurrentRoom(), "rm_hall");
  rig.platform().Click("grm_hall_study");
  EXPECT_EQ(rig.hubs().common.GetCurrentRoom(), "rm_study");
}

TEST(TapLockers, TimedFunctionsRunAtTheEndAndOnlyTheBlockingOnesBlock) {
  PortRig rig;
  std::vector<std::string> ran;
  rig.port().TapDownTimer(0.5, {});  // without a function it only unblocks
  EXPECT_TRUE(rig.Blocked());
  rig.Wait(0.5);
  EXPECT_FALSE(rig.Blocked());

  // The call at 0.2 s falls inside the block that lasts until 0.3 s, so it sees taps blocked. The
  // blocking timer lifts the block before it runs its function, so that one sees them free.
  rig.port().TapDownTimer(0.3, [&] { ran.push_back(rig.Blocked() ? "blocked" : "free"); });
  rig.port().callFuncTimer(0.2, [&] { ran.push_back(rig.Blocked() ? "call blocked" : "call"); });
  rig.Wait(0.35);
  EXPECT_EQ(ran, (std::vector<std::string>{"call blocked", "free"}));
  EXPECT_EQ(TimersWithPrefix(rig, "port_tap_down_timer_"), 0);
  EXPECT_EQ(TimersWithPrefix(rig, "port_call_func_timer_"), 0);

  // For TapDownLocker 1 blocks and 2 unblocks, with no timer involved.
  rig.port().TapDownLocker(1);
  EXPECT_TRUE(rig.Blocked());
  rig.port().TapDownLocker(2);
  EXPECT_FALSE(rig.Blocked());
}

TEST(TapLockers, BadRequestsTraceAndStartNothing) {
  PortRig rig;
  rig.port().callFuncTimer(0.5, {});
  EXPECT_EQ(rig.LogCount("port.callFuncTimer: no function to call"), 1);
  // A negative or infinite time is refused before anything is blocked. Otherwise the blocker could
  // stay on with no timer to lift it.
  rig.port().TapDown(-1.0);
  rig.port().TapDown(std::numeric_limits<double>::infinity());
  EXPECT_EQ(rig.LogCount("port.TapDown: the time"), 2);
  EXPECT_FALSE(rig.Blocked());
  EXPECT_EQ(TimersWithPrefix(rig, "port_"), 0);
  // Named calls without their argument.
  game::CommonImplModule* rules = rig.world().FindAs<game::CommonImplModule>("common_impl");
  ASSERT_NE(rules, nullptr);
  // A true result does not mean that the request was carried out: here the name is missing and the
  // call only traces.
  EXPECT_TRUE(rules->CallOperation("GrmLightOn", platform::Value()));
  EXPECT_EQ(rig.LogCount("common_impl.GrmLightOn: a name is needed"), 1);
  // Without its blocker the table traces instead of blocking.
  rig.scene().Delete("obj_port_tap_down");
  rig.port().TapDown(0.5);
  EXPECT_EQ(rig.LogCount("port: the tap blocker 'obj_port_tap_down' is missing"), 1);
  rig.Wait(1.0);
}

TEST(PortTimerNames, DrawsAFewTimesThenTakesTheFirstFreeNumber) {
  PortRig rig;
  // Every number but 4321 is taken, so random draws will nearly always fail and the search through
  // the range has to find the gap. Once that is filled too, the answer is no name at all.
  for (long long n = game::PortTimerNames::kLowest; n <= game::PortTimerNames::kHighest; ++n)
    if (n != 4321) rig.Make("port_x_" + std::to_string(n));
  EXPECT_EQ(game::PortTimerNames::Free(rig.platform(), "port_x_"), "port_x_4321");
  rig.Make("port_x_4321");
  EXPECT_EQ(game::PortTimerNames::Free(rig.platform(), "port_x_"), std::nullopt);
  const std::optional<std::string> other = game::PortTimerNames::Free(rig.platform(), "port_y_");
  ASSERT_TRUE(other);
  // The prefix "port_y_" has seven characters, so the rest is the number, which must lie between
  // 10 and 9000.
  const long long n = std::stoll(other->substr(7));
  EXPECT_GE(n, 10);
  EXPECT_LE(n, 9000);
}

}  // namespace
