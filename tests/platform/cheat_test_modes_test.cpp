// The platform's test modes for the developer tools: the time scale and the
// Alt+F1 notice.
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/notices.h"
#include "platform/platform.h"
#include "support/platform/temp_dir.h"
#include "support/platform/test_platform_options.h"

namespace platform {
namespace {

class CheatTestModes : public ::testing::Test {
 protected:
  // Each call builds a fresh platform over the fixture's one folder; a test keeps the result in a
  // local, so it is gone before dir is.
  std::unique_ptr<Platform> Make(bool cheat) {
    DeviceProfile device;
    device.cheat_build = cheat;
    return std::make_unique<Platform>(
        testing_support::TestPlatformOptions(dir, {.device = device}));
  }
  testing_support::TempDir dir;
};

TEST_F(CheatTestModes, TheTimeScaleRunsGameTimeAtItsFactorInWholeTicks) {
  auto p = Make(true);
  EXPECT_EQ(p->time_scale().Factor(), std::nullopt);
  EXPECT_TRUE(p->time_scale().On(2.5));
  p->Advance(1.0);
  // One second is 60 ticks at normal speed, so factor 2.5 gives 150. The count runs on: half speed
  // adds 30 to make 180, and with the scale off a full 60 makes 240.
  EXPECT_EQ(p->TickCount(), 150u);
  EXPECT_TRUE(p->time_scale().On(0.5));
  p->Advance(1.0);
  EXPECT_EQ(p->TickCount(), 180u);
  // A refused factor must leave the last good one, 0.5, in force.
  for (double bad : {0.0, -1.0, std::numeric_limits<double>::infinity()})
    EXPECT_FALSE(p->time_scale().On(bad));
  EXPECT_EQ(p->time_scale().Factor(), 0.5);
  p->time_scale().Off();
  p->Advance(1.0);
  EXPECT_EQ(p->TickCount(), 240u);
}

TEST_F(CheatTestModes, AltF1SendsOnlyItsNoticeAndOnlyInCheatBuilds) {
  for (bool cheat : {true, false}) {
    auto p = Make(cheat);
    std::vector<std::string> heard;
    p->bus().Subscribe(
        std::string(notices::kAltF1), [&](const Value&) { heard.push_back("alt"); },
        kPlatformOwner);
    p->bus().Subscribe(
        std::string(notices::kCheatKey),
        [&](const Value& v) { heard.push_back(v.at("key").dump()); }, kPlatformOwner);
    // Alt+F1 adds "alt" and no key notice, while F1 without Alt and F12 with Alt both come through
    // as keys (112 and 123), so it is the exact combination that is held back.
    p->Key(keys::kF1, {.alt = true});
    p->Key(keys::kF1);
    p->Key(keys::kF12, {.alt = true});
    if (cheat)
      EXPECT_EQ(heard, (std::vector<std::string>{"alt", "112", "123"}));
    else
      EXPECT_TRUE(heard.empty());
  }
}

}  // namespace
}  // namespace platform
