// Every item, item lying in a room, gate, use place, talk place, zoomable
// note and combined item's part of every chapter reads as words from the
// text table, never as its id; and the check refuses a table missing one.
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

// The game's table less one text: what reads it (an item in the bar, where
// it lies and where it is used; a note small and big; a combined item's
// drop place and the part laid there) reads its id again.
struct MissingWords {
  std::string id;
  std::string chapter;
  std::set<std::string> raw;
};

TEST(EveryNameInWordsCheck, RefusesATableMissingOneText) {
  const std::vector<MissingWords> cases = {
      {"lbl_inv_net3",
       "level3",
       {"inv_net3", "obj_stream_use_net3", "spr_castlewall_statue_net3", "spr_statue_net3"}},
      {"lbl_spr_boudoir_engraving",
       "level3",
       {"spr_boudoir_engraving", "spr_boudoir_engraving_big"}},
      {"lbl_inv_hooksofstand",
       "level3",
       {"inv_hooksofstand", "obj_ipdecorationstand_use_hooksofstand",
        "anm_ipdecorationstand_use_hooksofstand", "spr_bed3_hooksofstand",
        "spr_rheasroom_bed3_hooksofstand"}},
  };
  for (const MissingWords& c : cases) {
    SCOPED_TRACE(c.id);
    const testing_support::TempDir dir;
    nlohmann::json table;
    std::ifstream(fs::path(HOG_SOURCE_ASSETS) / "strings.json") >> table;
    ASSERT_EQ(table.erase(c.id), 1u);
    fs::create_directories(dir.path() / "assets");
    std::ofstream(dir.path() / "assets" / "strings.json") << table.dump();
    platform::Log log;
    platform::StringTables strings(log);
    ASSERT_TRUE(strings.Load(dir.path() / "assets" / "strings.json"));
    const std::vector<RawName> raw =
        testing_support::RawNamesOf(HOG_SOURCE_ASSETS, c.chapter, strings);
    std::set<std::string> objects;
    for (const RawName& r : raw) objects.insert(r.object);
    EXPECT_EQ(objects, c.raw) << Listed(raw);
  }
}

}  // namespace
}  // namespace names_test
}  // namespace presenter
