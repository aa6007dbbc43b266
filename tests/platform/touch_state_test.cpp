// The touch switches as the game last set them, with their journal, and the
// stand-in's device model taken from the device profile.
#include "platform/touch_state.h"

#include <gtest/gtest.h>

#include "platform/notices.h"
#include "platform/platform.h"
#include "support/platform/temp_dir.h"
#include "support/platform/test_platform_options.h"

namespace {

using platform::Value;

TEST(TouchState, KeepsAndJournalsEverySwitch) {
  testing_support::TempDir dir;
  platform::Platform p(testing_support::TestPlatformOptions(dir));
  platform::TouchState& touch = p.touch();
  EXPECT_FALSE(touch.ZoomEnabled());
  EXPECT_FALSE(touch.MultitouchEnabled());
  // The zoom command is the zoom notice, from whoever sends it.
  p.bus().Send(platform::notices::kZoom, Value{{"enabled", true}});
  EXPECT_TRUE(touch.ZoomEnabled());
  p.bus().Send(platform::notices::kZoom, Value{{"enabled", "yes"}});  // no flag: ignored
  touch.SetMultitouch(true);
  touch.ResetZoom();
  EXPECT_TRUE(touch.ZoomEnabled());  // a reset leaves the switch alone
  EXPECT_EQ(touch.ZoomResets(), 1u);
  EXPECT_EQ(p.bridge().Last("setMultitouch"), (Value{{"enabled", 1}}));
  EXPECT_EQ(touch.Journal(), (std::vector<Value>{{{"what", "zoom"}, {"enabled", true}},
                                                 {{"what", "multitouch"}, {"enabled", true}},
                                                 {{"what", "zoom_reset"}}}));
  EXPECT_EQ(touch.Switches("multitouch"), std::vector<bool>{true});
}

TEST(TouchState, TheStandInNamesTheProfilesModelUnlessTheSettingsNameOne) {
  testing_support::TempDir dir;
  platform::DeviceProfile device = testing_support::DeviceOn("ios");
  device.model = "iPhone X";
  {
    platform::Platform p(testing_support::TestPlatformOptions(dir, {.device = device}));
    EXPECT_EQ(p.bridge().Call("getDeviceModel", Value()), "iPhone X");
    ASSERT_TRUE(p.settings().SetBridgeAnswers(Value{{"getDeviceModel", "iPad"}}));
    p.settings().Save();
  }
  platform::Platform p(testing_support::TestPlatformOptions(dir, {.device = device}));
  EXPECT_EQ(p.bridge().Call("getDeviceModel", Value()), "iPad");
}

}  // namespace
