// Every item, item lying in a room, gate, use place and talk place of every
// chapter reads as words from the text table, never as its id; and the
// check refuses a table missing one item's words.
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/log.h"
#include "platform/string_tables.h"
#include "support/chapter/catalogue_chapters.h"
#include "support/platform/temp_dir.h"
#include "support/presenter/raw_names.h"

namespace presenter {
namespace names_test {
namespace {

namespace fs = std::filesystem;
using testing_support::RawName;

std::string Listed(const std::vector<RawName>& raw) {
  std::string out;
  for (const RawName& r : raw) out += "\n  " + r.file + ": " + r.object;
  return out;
}

// The game's built chapters by name.
std::vector<std::string> ChapterNames() {
  std::vector<std::string> out;
  for (const auto& placed : testing_support::BuiltChaptersByPlace())
    out.push_back(placed.chapter.Name());
  return out;
}

class EveryNameInWords : public ::testing::TestWithParam<std::string> {};

TEST_P(EveryNameInWords, WhatAPlayerActsOnReadsWords) {
  const std::string& chapter = GetParam();
  platform::Log log;
  platform::StringTables strings(log);
  testing_support::LoadGameStrings(strings, HOG_SOURCE_ASSETS);
  const std::vector<RawName> raw = testing_support::RawNamesOf(HOG_SOURCE_ASSETS, chapter, strings);
  EXPECT_TRUE(raw.empty()) << chapter << " reads raw ids:" << Listed(raw);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, EveryNameInWords, ::testing::ValuesIn(ChapterNames()),
                         [](const auto& info) { return info.param; });

// The game's table less one item's words: the item in the bar, where it
// lies in its room and where it is used all read their ids again.
TEST(EveryNameInWordsCheck, RefusesATableMissingOneItemsWords) {
  const testing_support::TempDir dir;
  nlohmann::json table;
  std::ifstream(fs::path(HOG_SOURCE_ASSETS) / "strings.json") >> table;
  ASSERT_EQ(table.erase("lbl_inv_net3"), 1u);
  fs::create_directories(dir.path() / "assets");
  std::ofstream(dir.path() / "assets" / "strings.json") << table.dump();
  platform::Log log;
  platform::StringTables strings(log);
  ASSERT_TRUE(strings.Load(dir.path() / "assets" / "strings.json"));
  const std::vector<RawName> raw =
      testing_support::RawNamesOf(HOG_SOURCE_ASSETS, "level3", strings);
  std::set<std::string> objects;
  for (const RawName& r : raw) objects.insert(r.object);
  EXPECT_EQ(objects, (std::set<std::string>{"inv_net3", "obj_stream_use_net3",
                                            "spr_castlewall_statue_net3", "spr_statue_net3"}))
      << Listed(raw);
}

}  // namespace
}  // namespace names_test
}  // namespace presenter
