/*
 * Checks the way from command-line arguments to answers about the device. ParseDeviceArgs lays the
 * options over a given DeviceProfile and returns nothing, with a log line, when one is bad;
 * DeviceInfo then answers from the profile. Its wide-screen setting and fixed time can be changed
 * afterwards.
 */
#include "platform/device_info.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

TEST(DeviceInfoTest, ParsesDeviceOptionsAndLeavesOthersAlone) {
  Log log;
  // "--headless" is no device option: it is passed over without a log line, as the last check
  // shows. Platform and device are given as a matching pair, since either one changed alone can
  // clash with the default profile, as the refused list below shows.
  const std::vector<std::string> args = {"--headless", "--platform", "ios",      "--device",
                                         "tablet",     "--model",    "iPad",     "--os-version",
                                         "17.2",       "--screen",   "2048x1536"};
  const auto profile = ParseDeviceArgs(args, DeviceProfile{}, log);
  // The profile is dereferenced next, so a refusal must end the test here.
  ASSERT_TRUE(profile.has_value());
  DeviceInfo info(*profile);
  EXPECT_EQ(info.PlatformName(), "ios");
  EXPECT_TRUE(info.IsIPad());
  EXPECT_TRUE(info.IsTablet());
  EXPECT_FALSE(info.IsPhone());
  EXPECT_FALSE(info.IsPC());
  EXPECT_EQ(info.Model(), "iPad");
  EXPECT_EQ(info.OsVersion(), "17.2");
  EXPECT_EQ(info.ScreenSize().w, 2048);
  EXPECT_EQ(info.ScreenSize().h, 1536);
  EXPECT_TRUE(log.Lines().empty());
}

TEST(DeviceInfoTest, RefusesUnknownOrMissingValues) {
  const std::vector<std::vector<std::string>> refused = {
      {"--platform", "windows"},  {"--device", "watch"},
      {"--screen", "1366"},       {"--screen", "0x768"},
      {"--screen", "1366x768x2"}, {"--screen", "-1366x768"},
      {"--screen", "99999x768"},  {"--platform"},
      {"--platform", "android"},  // still a desktop device
      {"--device", "phone"},      // still the pc platform
  };
  for (const auto& args : refused) {
    Log log;
    EXPECT_FALSE(ParseDeviceArgs(args, DeviceProfile{}, log).has_value()) << args[0];
    EXPECT_FALSE(log.Lines().empty()) << args[0];
  }
}

TEST(DeviceInfoTest, AppSizeFollowsTheWideScreenSetting) {
  DeviceInfo info(DeviceProfile{});
  EXPECT_TRUE(info.IsPC());
  info.SetWidescreen(true);
  // The setting changes the width alone, 1366 or 1024; the height stays 768.
  EXPECT_EQ(info.AppSize().w, 1366);
  EXPECT_EQ(info.AppSize().h, 768);
  info.SetWidescreen(false);
  EXPECT_EQ(info.AppSize().w, 1024);
  EXPECT_EQ(info.AppSize().h, 768);
}

TEST(DeviceInfoTest, FixedTimeReplacesTheClock) {
  DeviceInfo info(DeviceProfile{});
  const std::time_t t = 1700000000;
  info.SetFixedTime(t);
  // The expected fields are worked out in the machine's own time zone, so the test holds wherever
  // it runs.
  std::tm expected{};
  localtime_r(&t, &expected);
  const std::tm got = info.LocalTime();
  EXPECT_EQ(got.tm_year, expected.tm_year);
  EXPECT_EQ(got.tm_yday, expected.tm_yday);
  EXPECT_EQ(got.tm_hour, expected.tm_hour);
  EXPECT_EQ(got.tm_sec, expected.tm_sec);
  EXPECT_GE(info.ProcessorSeconds(), 0.0);
}

}  // namespace
}  // namespace platform
