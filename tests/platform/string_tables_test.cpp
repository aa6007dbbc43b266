/*
 * Checks how StringTables turns an id into text: filling markers from parameters, answering an
 * unknown id with itself, and layering several JSON files so that the last one loaded wins. The
 * first fixture loads a shared table from the fixture folder before its tests run. The second
 * starts empty, writes its own files into a temporary folder and rewrites them between loads, so
 * what was kept from an earlier load meets changed content. Both hand the tables a Log, which the
 * tests search to see that refusals and skipped entries were reported.
 */
#include "platform/string_tables.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/platform/temp_dir.h"

namespace platform {
namespace {

const std::filesystem::path kDir = std::filesystem::path(HOG_TEST_FIXTURES) / "services";

class StringTablesTest : public ::testing::Test {
 protected:
  // A fatal failure in SetUp makes gtest skip the test body, so no test goes on with an empty
  // table.
  void SetUp() override { ASSERT_TRUE(tables_.Load(kDir / "strings.json")); }
  Log log_;
  // Must stay below log_: members are built in declaration order and this one is given log_.
  StringTables tables_{log_};
};

TEST_F(StringTablesTest, FillsMarkersFromParameters) {
  struct Case {
    const char* id;
    std::vector<std::string> params;
    const char* expected;
  };
  // Markers pick a parameter by position, so "two before one" can use the second parameter first.
  // Surplus parameters such as "d" and "unused" are dropped, and percent signs that are no marker
  // come through as written.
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
  // The id comes back untouched even though it holds "%s" and a parameter is given: the fallback
  // does not go through marker filling.
  EXPECT_EQ(tables_.Text("bbt_missing_%s", params), "bbt_missing_%s");
  // An entry that is not a text is skipped, not guessed.
  EXPECT_FALSE(tables_.Has("str_not_text"));
  EXPECT_EQ(tables_.Text("str_not_text"), "str_not_text");
}

TEST_F(StringTablesTest, LaterTablesOverrideAndDamagedOnesChangeNothing) {
  ASSERT_TRUE(tables_.Load(kDir / "strings_ce.json"));
  EXPECT_EQ(tables_.Text("str_override"), "from strings_ce");
  EXPECT_EQ(tables_.Text("str_ce_only"), "Bonus chapter");
  // str_plain comes from the table loaded in SetUp, so a second load merges into the first and
  // does not replace it.
  EXPECT_EQ(tables_.Text("str_plain"), "No markers here");

  // A failed load has three visible effects: false, a log line naming the file, and the earlier
  // texts left in place.
  EXPECT_FALSE(tables_.Load(kDir / "broken.json"));
  EXPECT_FALSE(tables_.Load(kDir / "no_such_table.json"));
  EXPECT_EQ(tables_.Text("str_plain"), "No markers here");
  EXPECT_TRUE(log_.Contains("broken.json"));
  EXPECT_TRUE(log_.Contains("no_such_table.json"));
}

TEST_F(StringTablesTest, LoadTableMapsGameNamesIntoTheAssets) {
  Log log;
  // Starts empty because tables_ already holds strings.json, which would hide a LoadTable that
  // loaded nothing.
  StringTables fresh(log);
  EXPECT_TRUE(fresh.LoadTable(kDir, "assets/strings"));
  EXPECT_TRUE(fresh.LoadTable(kDir, "assets/strings_ce"));
  EXPECT_EQ(fresh.Text("str_override"), "from strings_ce");
  EXPECT_EQ(fresh.Text("window_title_ce"), "Hollow Manor");
}

TEST_F(StringTablesTest, LoadTableRefusesNamesOutsideTheAssets) {
  // In order: no folder, no name, a parent step, an extension, a leading slash, a doubled slash, a
  // capital letter, a trailing slash and a space.
  const char* refused[] = {
      "strings",         "assets/",         "assets/../strings", "assets/strings.json",
      "/assets/strings", "assets//strings", "assets/Strings",    "assets/strings/",
      "assets/str ings"};
  for (const char* name : refused) {
    // Cleared for each name, so the "refused" line found below belongs to this name and not to the
    // one before.
    log_.Clear();
    EXPECT_FALSE(tables_.LoadTable(kDir, name)) << name;
    EXPECT_TRUE(log_.Contains("refused")) << name;
  }
}


// Every world loads the same tables again: what a load leaves must be what
// reading the files in that order leaves, whatever was kept from before.
class StringTablesReloadTest : public ::testing::Test {
 protected:
  std::filesystem::path Write(const std::string& name, const std::string& text) {
    const std::filesystem::path file = dir_.path() / name;
    const bool existed = std::filesystem::exists(file);
    // Has to be read before the stream below opens the file, since writing changes the time.
    const auto before = existed ? std::filesystem::last_write_time(file)
                                : std::filesystem::file_time_type{};
    // The temporary stream closes at the end of this statement. The text is therefore on file
    // before the time is set below, and no later flush can move that time again.
    std::ofstream(file) << text;
    // File times are coarse: a rewrite within the same tick must still show.
    if (existed) std::filesystem::last_write_time(file, before + std::chrono::seconds(1));
    return file;
  }
  std::size_t Count(const std::string& part) const {
    std::size_t n = 0;
    // Adds one for each line that holds the part, however often the part occurs in it.
    for (const std::string& line : log_.Lines()) n += line.find(part) != std::string::npos;
    return n;
  }
  testing_support::TempDir dir_;
  Log log_;
  StringTables tables_{log_};
};

TEST_F(StringTablesReloadTest, AChangedFileIsReadAgain) {
  const auto file = Write("strings.json", R"({"str_a": "one", "str_b": "two"})");
  ASSERT_TRUE(tables_.Load(file));
  Write("strings.json", R"({"str_a": "uno", "str_c": "tres"})");
  ASSERT_TRUE(tables_.Load(file));
  EXPECT_EQ(tables_.Text("str_a"), "uno");
  EXPECT_EQ(tables_.Text("str_c"), "tres");
  // A table only adds: an id the file has dropped keeps its text.
  EXPECT_EQ(tables_.Text("str_b"), "two");
}

TEST_F(StringTablesReloadTest, AnIdAnotherTableTookIsGivenBackByTheReload) {
  const auto first = Write("strings.json", R"({"str_a": "first", "str_b": "only first"})");
  const auto second = Write("strings_ce.json", R"({"str_a": "second"})");
  // In the second round neither file has changed, yet loading the first must take str_a back from
  // the second. Skipping an unchanged file outright would leave "second" there.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    ASSERT_TRUE(tables_.Load(first));
    EXPECT_EQ(tables_.Text("str_a"), "first");
    EXPECT_EQ(tables_.Text("str_b"), "only first");
    ASSERT_TRUE(tables_.Load(second));
    EXPECT_EQ(tables_.Text("str_a"), "second");
  }
  // The same order again after the second table changed.
  Write("strings_ce.json", R"({"str_b": "second's b"})");
  // The second file no longer has str_a, so "first" stays after both loads, while str_b now goes
  // to the second file.
  ASSERT_TRUE(tables_.Load(first));
  ASSERT_TRUE(tables_.Load(second));
  EXPECT_EQ(tables_.Text("str_a"), "first");
  EXPECT_EQ(tables_.Text("str_b"), "second's b");
  ASSERT_TRUE(tables_.Load(first));
  EXPECT_EQ(tables_.Text("str_b"), "only first");
}

TEST_F(StringTablesReloadTest, EveryLoadReportsItsSkippedEntriesAndADamagedFileStaysRefused) {
  const auto file = Write("strings.json", R"({"str_a": "one", "str_n": 12})");
  // The number 12 is not a text and is skipped. The file stays the same over three loads, and
  // still each load has to report the skipped entry again.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(tables_.Load(file));
  EXPECT_EQ(Count("1 entries of"), 3u);
  EXPECT_FALSE(tables_.Has("str_n"));

  // The closing brace is missing, so the whole file is refused: str_a keeps "one" and does not
  // become "broken".
  Write("strings.json", R"({"str_a": "broken")");
  EXPECT_FALSE(tables_.Load(file));
  EXPECT_FALSE(tables_.Load(file));
  EXPECT_EQ(Count("is not a JSON object"), 2u);
  EXPECT_EQ(tables_.Text("str_a"), "one");
}

}  // namespace
}  // namespace platform
