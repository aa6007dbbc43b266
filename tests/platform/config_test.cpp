/*
 * Checks what Config answers before a load, after a good one and after failed ones. A fresh Config
 * gives built-in defaults or the caller's fallback; after Load, the named getters and the
 * dotted-key lookups (Number, Text, Table) read the same loaded values. The files come from the
 * fixture folder, so the expected numbers here must change together with config.json.
 */
#include "platform/config.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace platform {
namespace {

const std::filesystem::path kDir = std::filesystem::path(HOG_TEST_FIXTURES) / "services";

TEST(ConfigTest, DefaultsWhenNothingIsConfigured) {
  Log log;
  Config config(log);
  // Mode names in use and the empty one alike get the default of 60.
  for (const char* mode : {"casual", "adv", "advanced", "hardcore", ""}) {
    EXPECT_EQ(config.HintRecharge(mode), 60.0) << mode;
    EXPECT_EQ(config.SkipRecharge(mode), 60.0) << mode;
  }
  EXPECT_EQ(config.InventorySlots(), 7);
  EXPECT_EQ(config.ProjectVersion(), "1.0.0");
  EXPECT_EQ(config.Number("bot.step_wait_time", 1.5), 1.5);
  EXPECT_EQ(config.Text("server.host", "none"), "none");
  EXPECT_EQ(config.Table("facebook"), nullptr);
}

TEST(ConfigTest, ReadsConfiguredValues) {
  Log log;
  Config config(log);
  ASSERT_TRUE(config.Load(kDir / "config.json"));
  EXPECT_EQ(config.HintRecharge("casual"), 45.0);
  EXPECT_EQ(config.HintRecharge("advanced"), 50.0);  // written as a numeric text
  EXPECT_EQ(config.HintRecharge("hardcore"), 60.0);
  EXPECT_EQ(config.SkipRecharge("adv"), 30.0);
  EXPECT_EQ(config.SkipRecharge("casual"), 60.0);
  EXPECT_EQ(config.InventorySlots(), 5);
  EXPECT_EQ(config.ProjectVersion(), "2.3.1");
}

TEST(ConfigTest, DottedKeysReachNestedAndDottedNames) {
  Log log;
  Config config(log);
  ASSERT_TRUE(config.Load(kDir / "config.json"));
  EXPECT_EQ(config.Text("server.host", ""), "default");
  EXPECT_EQ(config.Number("bot.step_wait_time", 0), 1.5);
  EXPECT_EQ(config.Number("bot.clicker.use_key", 0), 3.0);
  // InventorySlots gives this same setting as the number 5, so one stored value can be read both
  // ways.
  EXPECT_EQ(config.Text("inventory.slots", ""), "5");

  const Value* promo = config.Table("moregames_url.premium");
  // Table answers with a pointer that is null when there is no such table, so it is checked before
  // it is dereferenced.
  ASSERT_NE(promo, nullptr);
  EXPECT_EQ((*promo)["default"]["google_play"], "store-b");
  EXPECT_EQ(config.Text("moregames_url.premium.default.appstore", ""), "store-a");

  EXPECT_EQ(config.Table("server.host"), nullptr);  // a plain value is no table
  EXPECT_EQ(config.Number("server.host", -1), -1);  // a text that is no number
  // This path goes one name further than the casual recharge, and the fallback comes back instead
  // of the value on the way.
  EXPECT_EQ(config.Number("recharge.hint.casual.extra", -1), -1);
  EXPECT_EQ(config.Number("", -1), -1);
}

TEST(ConfigTest, DamagedFileKeepsWhatWasLoaded) {
  Log log;
  Config config(log);
  ASSERT_TRUE(config.Load(kDir / "config.json"));
  EXPECT_FALSE(config.Load(kDir / "broken.json"));
  EXPECT_FALSE(config.Load(kDir / "no_such_config.json"));
  // Neither failed load may clear or half replace the values of the earlier good one.
  EXPECT_EQ(config.ProjectVersion(), "2.3.1");
  EXPECT_TRUE(log.Contains("broken.json"));
}

}  // namespace
}  // namespace platform
