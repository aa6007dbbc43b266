/*
 * Checks that command line arguments are laid over a base set of options, that arguments the
 * parser does not know are handed back, and that a bad value makes the whole parse fail with
 * something in the log.
 */
#include "platform/platform_options.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(PlatformOptionsTest, ReadsItsOwnOptionsOverTheBaseAndLeavesTheRest) {
  PlatformOptions base;
  base.data_dir = "base-data";
  base.assets_root = "base-assets";
  Log log;
  std::vector<std::string> rest;
  // Known and unknown options are mixed on purpose: --start, its value and --headless must come
  // back in their original order, and assets_root, which is not given, must keep the base value.
  const std::vector<std::string> args = {"--data-dir", "d",        "--start",   "menu",
                                         "--seed",     "42",       "--verbose", "--platform",
                                         "ios",        "--device", "tablet",    "--headless"};
  const auto options = ParsePlatformArgs(args, base, log, &rest);
  ASSERT_TRUE(options);
  EXPECT_EQ(options->data_dir, std::filesystem::path("d"));
  EXPECT_EQ(options->assets_root, std::filesystem::path("base-assets"));
  EXPECT_EQ(options->seed, 42u);
  EXPECT_TRUE(options->echo_log);
  EXPECT_EQ(options->device.platform, "ios");
  EXPECT_EQ(options->device.device, "tablet");
  EXPECT_EQ(rest, (std::vector<std::string>{"--start", "menu", "--headless"}));
}

TEST(PlatformOptionsTest, RefusesMissingAndBadValuesWithATrace) {
  // The first row ends before its value, and the second has another option where the value should
  // be, which must not be swallowed as a path. "12x" checks that a number followed by letters is
  // refused as a whole.
  const std::vector<std::vector<std::string>> bad = {
      {"--data-dir"},    {"--assets", "--verbose"}, {"--seed", "soon"},     {"--seed", "-1"},
      {"--seed", "12x"}, {"--platform", "amiga"},   {"--device", "fridge"},
  };
  for (const auto& args : bad) {
    // A new log for each row, so a line left by an earlier row cannot satisfy the check.
    Log log;
    EXPECT_FALSE(ParsePlatformArgs(args, PlatformOptions{}, log)) << args[0];
    EXPECT_FALSE(log.Lines().empty()) << args[0];
  }
}

}  // namespace
}  // namespace platform
