// The analytics lists follow the catalogue: one list per built chapter, read
// from its own walkthrough file, and the story's places in catalogue order.
#include "game/levels/common/walkthrough_lists.h"

#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/levels/common/chapter/chapters.h"
#include "support/platform/temp_dir.h"

namespace game {
namespace {

using Steps = std::vector<std::string>;

// Builds the step lists from small walkthrough files in a temporary folder and checks them against
// a catalogue that the test puts together. The constructor writes the files and names the chapter
// specs; the test then calls Build and asks for lists, the total and story places. The specs are
// members because the catalogue holds pointers to them.
class WalkthroughListsTest : public ::testing::Test {
 protected:
  WalkthroughListsTest() {
    // Of these four rows only opn_a and use_a reach the list; the beg_ and see_ events are left
    // out.
    Write("first", R"({"rows": [{"event": "beg_first", "place": "rm_a", "prerequisites": []},
                                {"event": "opn_a", "place": "rm_a", "prerequisites": []},
                                {"event": "see_a", "place": "rm_a", "prerequisites": []},
                                {"event": "use_a", "place": "rm_a", "prerequisites": []}]})");
    Write("third", R"({"rows": [{"event": "win_c", "place": "rm_c", "prerequisites": []}]})");
    Write("bonus", R"({"rows": [{"event": "get_x", "place": "rm_x", "prerequisites": []},
                                {"event": "win_x", "place": "rm_x", "prerequisites": []}]})");
    // This row has no place. The chapter counts as built because it has a spec, but its list stays
    // empty although opn_ events are otherwise kept.
    Write("damaged", R"({"rows": [{"event": "opn_d"}]})");
    first_.name = "first";
    third_.name = "third";
    bonus_.name = "bonus";
    damaged_.name = "damaged";
  }
  void Write(const std::string& chapter, const std::string& text) {
    std::filesystem::create_directories(dir_.path() / "levels" / chapter);
    std::ofstream(dir_.path() / "levels" / chapter / "walkthrough.json") << text;
  }

  testing_support::TempDir dir_;
  ChapterSpec first_, third_, bonus_, damaged_;
};

TEST_F(WalkthroughListsTest, EachBuiltChapterHasItsStepsAndTheStoryStandsInCatalogueOrder) {
  // "second" is not built: it has no list, and the story places skip it.
  const ChapterCatalogue chapters({{"first", "std", &first_},
                                   {"second", "std", nullptr},
                                   {"third", "std", &third_},
                                   {"bonus", "ext", &bonus_},
                                   {"damaged", "std", &damaged_}});
  WalkthroughLists lists;
  lists.Build(chapters, dir_.path());

  EXPECT_EQ(lists.Of("first"), (Steps{"opn_a", "use_a"}));
  EXPECT_EQ(lists.Of("third"), (Steps{"win_c"}));
  EXPECT_EQ(lists.Of("bonus"), (Steps{"get_x", "win_x"}));
  // An unbuilt chapter, a damaged file and an unknown name all answer with an empty list, so the
  // caller needs no check first.
  EXPECT_TRUE(lists.Of("second").empty());
  EXPECT_TRUE(lists.Of("damaged").empty());
  EXPECT_TRUE(lists.Of("elsewhere").empty());
  // The damaged chapter has an entry, though an empty one; "second" has none.
  EXPECT_EQ(lists.steps.size(), 4u);
  EXPECT_EQ(lists.StoryTotal(chapters), 3u);  // the bonus chapter is not in the story

  struct Place {
    const char* chapter;
    std::size_t offset;
    std::size_t length;
  };
  // Each offset is the sum of the story steps before it: first has 2, so second and third both
  // begin at 2, and third's single step puts damaged at 3.
  for (const Place& p : {Place{"first", 0, 2}, Place{"second", 2, 0}, Place{"third", 2, 1},
                         Place{"damaged", 3, 0}}) {
    SCOPED_TRACE(p.chapter);
    const std::optional<StoryPlace> place = lists.StoryPlaceOf(chapters, p.chapter);
    ASSERT_TRUE(place.has_value());
    EXPECT_EQ(place->offset, p.offset);
    // The list can be read even for "second", which has no entry of its own.
    EXPECT_EQ(place->list->size(), p.length);
  }
  // No place at all means outside the story, unlike the places of length 0 above.
  EXPECT_FALSE(lists.StoryPlaceOf(chapters, "bonus").has_value());
  EXPECT_FALSE(lists.StoryPlaceOf(chapters, "elsewhere").has_value());

  // A second build starts afresh from the catalogue it is given.
  lists.Build(ChapterCatalogue({{"third", "std", &third_}}), dir_.path());
  // Only the third chapter is left, so nothing of the first build was kept.
  EXPECT_EQ(lists.steps.size(), 1u);
  EXPECT_TRUE(lists.Of("first").empty());
}

}  // namespace
}  // namespace game
