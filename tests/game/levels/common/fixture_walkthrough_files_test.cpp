// The small chapters' walkthrough files hold the rows their modules are
// written against: the chapter start reads the file, the modules the rows.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/chapter/fixture_chapter.h"
#include "support/bot/playable_chapter.h"
#include "support/platform/walkthrough_reader.h"

namespace {

using game::ProgressRow;

std::vector<ProgressRow> FileRows(const char* fixture) {
  testing_support::WalkthroughReader reader;
  const std::filesystem::path assets =
      std::filesystem::path(HOG_TEST_FIXTURES) / fixture / "assets";
  game::WalkthroughTable table = reader.Read(assets, game::WalkthroughFileOf("level1"));
  EXPECT_TRUE(table.Ok()) << fixture;
  return table.rows;
}

// A row's handler may belong to a zone; its walkthrough place is the room
// that holds the zone.
std::string WalkthroughPlace(const std::string& owner) {
  return owner == "zz_cabinet" || owner == "zz_drawer" ? "rm_hall" : owner;
}

void ExpectSameRows(const std::vector<ProgressRow>& file, const std::vector<ProgressRow>& code) {
  ASSERT_EQ(file.size(), code.size());
  for (std::size_t i = 0; i < code.size(); ++i) {
    EXPECT_EQ(file[i].event, code[i].event) << i;
    EXPECT_EQ(file[i].place, WalkthroughPlace(code[i].place)) << code[i].event;
    EXPECT_EQ(file[i].prerequisites, code[i].prerequisites) << code[i].event;
  }
}

TEST(FixtureWalkthroughFilesTest, TheFixtureChaptersFileHoldsItsRowsInOrder) {
  std::vector<ProgressRow> code;
  for (const testing_support::FixtureEvent& row : testing_support::kFixtureWalkthrough)
    code.push_back({row.event, row.place, {""}});
  ExpectSameRows(FileRows("chapter"), code);
}

TEST(FixtureWalkthroughFilesTest, ThePlayableChaptersFileHoldsItsRowsInOrder) {
  std::vector<ProgressRow> code;
  for (const testing_support::PlayableRow& row : testing_support::PlayableWalkthrough())
    code.push_back({row.event, row.place, row.prerequisites});
  ExpectSameRows(FileRows("playable"), code);
}

}  // namespace
