#include "platform/string_tables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace platform {
namespace {

const std::filesystem::path kDir = std::filesystem::path(HOG_TEST_FIXTURES) / "services";

class StringTablesTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(tables_.Load(kDir / "strings.json")); }
  Log log_;
  StringTables tables_{log_};
};

TEST_F(StringTablesTest, FillsMarkersFromParameters) {
  struct Case {
    const char* id;
    std::vector<std::string> params;
    const char* expected;
  };
  const Case cases[] = {
      {"str_int_inventory_counter", {"2", "5"}, "2/5"},
      {"str_ordered", {"one", "two"}, "two before one"},
      {"str_three", {"a"}, "[a||]"},  // markers without a parameter stay empty
      {"str_three", {"a", "b", "c", "d"}, "[a|b|c]"},
      {"str_percent", {}, "100% sure, 50% off, end %"},
      {"str_plain", {"unused"}, "No markers here"},
      {"window_title_ce", {}, "Hollow Manor"},
  };
  for (const Case& c : cases) EXPECT_EQ(tables_.Text(c.id, c.params), c.expected) << c.id;
}

TEST_F(StringTablesTest, UnknownIdAnswersItself) {
  const std::vector<std::string> params = {"x"};
  EXPECT_FALSE(tables_.Has("bbt_missing_%s"));
  EXPECT_EQ(tables_.Text("bbt_missing_%s", params), "bbt_missing_%s");
  // An entry that is not a text is skipped, not guessed.
  EXPECT_FALSE(tables_.Has("str_not_text"));
  EXPECT_EQ(tables_.Text("str_not_text"), "str_not_text");
}

TEST_F(StringTablesTest, LaterTablesOverrideAndDamagedOnesChangeNothing) {
  ASSERT_TRUE(tables_.Load(kDir / "strings_ce.json"));
  EXPECT_EQ(tables_.Text("str_override"), "from strings_ce");
  EXPECT_EQ(tables_.Text("str_ce_only"), "Bonus chapter");
  EXPECT_EQ(tables_.Text("str_plain"), "No markers here");

  EXPECT_FALSE(tables_.Load(kDir / "broken.json"));
  EXPECT_FALSE(tables_.Load(kDir / "no_such_table.json"));
  EXPECT_EQ(tables_.Text("str_plain"), "No markers here");
  EXPECT_TRUE(log_.Contains("broken.json"));
  EXPECT_TRUE(log_.Contains("no_such_table.json"));
}

TEST_F(StringTablesTest, LoadTableMapsGameNamesIntoTheAssets) {
  Log log;
  StringTables fresh(log);
  EXPECT_TRUE(fresh.LoadTable(kDir, "assets/strings"));
  EXPECT_TRUE(fresh.LoadTable(kDir, "assets/strings_ce"));
  EXPECT_EQ(fresh.Text("str_override"), "from strings_ce");
  EXPECT_EQ(fresh.Text("window_title_ce"), "Hollow Manor");
}

TEST_F(StringTablesTest, LoadTableRefusesNamesOutsideTheAssets) {
  const char* refused[] = {
      "strings",         "assets/",         "assets/../strings", "assets/strings.json",
      "/assets/strings", "assets//strings", "assets/Strings",    "assets/strings/",
      "assets/str ings"};
  for (const char* name : refused) {
    log_.Clear();
    EXPECT_FALSE(tables_.LoadTable(kDir, name)) << name;
    EXPECT_TRUE(log_.Contains("refused")) << name;
  }
}

}  // namespace
}  // namespace platform
