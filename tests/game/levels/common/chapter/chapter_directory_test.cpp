// The catalogue is what the framework and the widgets know of the chapters:
// its listings follow its entries, and the lookups they make by name, place
// and progress type answer from them; a world handed no directory knows no
// chapter.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/levels/common/chapter/chapters.h"
#include "game/shared/world.h"
#include "platform/platform.h"
#include "support/platform/temp_dir.h"
#include "support/platform/test_platform_options.h"

namespace game {
namespace {

// The spec's own progress type is std for every chapter made here, also for the bonus one, whose
// catalogue entry says ext.
ChapterSpec SpecStartingIn(std::string name, std::string room) {
  return {.name = std::move(name), .progress_type = "std", .start_room = std::move(room)};
}

class ChapterDirectoryTest : public ::testing::Test {
 protected:
  // Both specs are declared before the catalogue because its entries hold their addresses: members
  // are built in this order and destroyed in reverse.
  ChapterSpec first_ = SpecStartingIn("first", "rm_gate");
  ChapterSpec bonus_ = SpecStartingIn("bonus", "rm_cellar");
  // The second entry has no spec, which stands for a chapter that is known but not built.
  ChapterCatalogue catalogue_{{{"first", "std", &first_},
                               {"second", "std", nullptr},
                               {"bonus", "ext", &bonus_}}};
  // The tests ask through the base type, so they reach only what a reader of the directory can.
  const ChapterDirectory& directory_ = catalogue_;
};

TEST_F(ChapterDirectoryTest, ListsTheChaptersInStoryOrderWithWhatIsBuilt) {
  const std::vector<ChapterListing>& listings = directory_.Listings();
  ASSERT_EQ(listings.size(), 3u);
  EXPECT_EQ(listings[0].name, "first");
  EXPECT_TRUE(listings[0].built);
  EXPECT_EQ(listings[0].start_room, "rm_gate");
  EXPECT_EQ(listings[1].name, "second");
  EXPECT_FALSE(listings[1].built);
  // With no spec to read it from, the start room stays empty.
  EXPECT_EQ(listings[1].start_room, "");
  // The type is the entry's ext, not the std that the bonus spec carries.
  EXPECT_EQ(listings[2].progress_type, "ext");
  EXPECT_EQ(listings[2].start_room, "rm_cellar");
}

TEST_F(ChapterDirectoryTest, AnswersByNamePlaceAndProgressType) {
  struct Case {
    std::string name;
    int order;
  };
  // Places count from 1, which leaves 0 free as the answer for an unknown name.
  for (const Case& c : std::vector<Case>{{"first", 1}, {"second", 2}, {"bonus", 3}}) {
    EXPECT_EQ(directory_.OrderOf(c.name), c.order) << c.name;
    EXPECT_EQ(directory_.NameAt(c.order), c.name) << c.order;
    ASSERT_NE(directory_.Listing(c.name), nullptr) << c.name;
  }
  // Names must match in full: firs is only a prefix of first and finds nothing.
  for (const std::string unknown : {"", "firs", "level"}) {
    EXPECT_EQ(directory_.OrderOf(unknown), 0) << unknown;
    EXPECT_EQ(directory_.Listing(unknown), nullptr) << unknown;
  }
  // With three chapters the valid places are 1 to 3, so these lie just outside both ends and well
  // below.
  for (int order : {-1, 0, 4}) EXPECT_EQ(directory_.NameAt(order), "") << order;
  // The unbuilt second chapter is listed too; being built is no condition here.
  EXPECT_EQ(directory_.NamesOfType("std"), (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(directory_.FirstOfType("ext"), "bonus");
  EXPECT_EQ(directory_.FirstOfType("exp"), "");
  EXPECT_TRUE(directory_.NamesOfType("exp").empty());
}

TEST(ChapterDirectory, TheGamesListingsFollowItsEntries) {
  const std::shared_ptr<const ChapterCatalogue> catalogue = DefaultChapterCatalogue();
  const std::vector<ChapterEntry>& entries = catalogue->Entries();
  const std::vector<ChapterListing>& listings = catalogue->Listings();
  // The loop indexes both lists by one counter, so their sizes must agree first.
  ASSERT_EQ(listings.size(), entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    EXPECT_EQ(listings[i].name, entries[i].name);
    EXPECT_EQ(listings[i].progress_type, entries[i].progress_type);
    EXPECT_EQ(listings[i].built, entries[i].spec != nullptr);
    EXPECT_EQ(listings[i].start_room, entries[i].spec ? entries[i].spec->start_room : "");
  }
}

TEST(ChapterDirectory, AWorldReadsTheDirectoryItIsHandedAndNoneWithout) {
  testing_support::TempDir dir;
  platform::Platform platform(testing_support::TestPlatformOptions(dir));
  const auto catalogue = DefaultChapterCatalogue();
  World handed(platform, std::make_shared<const ReplayCatalogue>(), catalogue);
  // Comparing addresses shows that the world refers to the very catalogue it was handed, not to a
  // copy.
  EXPECT_EQ(&handed.chapters(), catalogue.get());
  World bare(platform);
  // A world without a directory still answers every lookup, with empty results, so callers need no
  // null check.
  EXPECT_TRUE(bare.chapters().Listings().empty());
  EXPECT_EQ(bare.chapters().FirstOfType("std"), "");
  EXPECT_TRUE(bare.chapters().StepsOf(platform.AssetsRoot(), "any").empty());
}

}  // namespace
}  // namespace game
