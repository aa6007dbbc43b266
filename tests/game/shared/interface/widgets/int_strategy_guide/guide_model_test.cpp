// The guide model built from small documents, where leafing leads, the page
// layout table and the bullet text of a page.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/shared/interface/widgets/int_strategy_guide/page_content_data.h"
#include "game/shared/interface/widgets/int_strategy_guide/guide_model.h"
#include "game/shared/interface/widgets/int_strategy_guide/guide_navigation.h"
#include "game/shared/interface/widgets/int_strategy_guide/guide_page_text.h"
#include "platform/guide_reader.h"

namespace game {
namespace {

// Ends in a slash because image names are appended to it directly.
constexpr std::string_view kFolder = "assets/x/screens/";

// A document that does not parse gives an empty model, so callers can compare it like any other
// result.
GuideModel Build(std::string_view xml, platform::Log& log) {
  const auto tree = platform::ParseGuide(xml, "fixture", log);
  return tree ? BuildGuideModel(*tree, kFolder, log) : GuideModel{};
}

// Pages count from 1; 0 stands for the empty page, where an entry without a chapter leads.
std::vector<int> EntryPages(const GuideModel& m) {
  std::vector<int> pages;
  for (const GuideTocEntry& e : m.toc) pages.push_back(e.page);
  return pages;
}

std::vector<std::string> Headers(const GuideModel& m) {
  std::vector<std::string> headers;
  for (const GuidePage& p : m.pages) headers.push_back(p.header);
  return headers;
}

// An entry's page is one more than the number of pages before its chapter. With A holding one page
// and B none, B gets 2, which is also C's first page; with nothing after B, 2 lies past the end.
// Each chapter is claimed by one entry at most, so a repeated entry falls back to 0.
TEST(GuideModel, BuildsContentsAndPagesFromSmallDocuments) {
  struct Case {
    const char* name;
    const char* xml;
    std::vector<int> entry_pages;
    std::vector<std::string> headers;
  };
  const std::vector<Case> cases = {
      {"an entry naming no chapter leads to the empty page",
       "<guide><toc header='T'><entry>A</entry><entry>Nowhere</entry></toc>"
       "<chapter header='A'><page/><page/></chapter></guide>",
       {1, 0},
       {"A", "A"}},
      {"two chapters with one header: the entry leads to the last",
       "<guide><toc><entry>A</entry></toc><chapter header='A'><page/></chapter>"
       "<chapter header='A'><page/><page/></chapter></guide>",
       {2},
       {"A", "A", "A"}},
      {"a chapter without pages leads to the page after it",
       "<guide><toc><entry>A</entry><entry>B</entry><entry>C</entry></toc>"
       "<chapter header='A'><page/></chapter><chapter header='B'/>"
       "<chapter header='C'><page/></chapter></guide>",
       {1, 2, 2},
       {"A", "C"}},
      {"an empty chapter at the end leads past the last page",
       "<guide><toc><entry>A</entry><entry>B</entry></toc>"
       "<chapter header='A'><page/></chapter><chapter header='B'/></guide>",
       {1, 2},
       {"A"}},
      {"the first of two equal entries takes the chapter",
       "<guide><toc><entry>A</entry><entry>A</entry></toc>"
       "<chapter header='A'><page/></chapter></guide>",
       {1, 0},
       {"A"}},
      {"a document that does not parse", "<guide><toc>", {}, {}},
  };
  for (const Case& c : cases) {
    platform::Log log;
    const GuideModel model = Build(c.xml, log);
    EXPECT_EQ(EntryPages(model), c.entry_pages) << c.name;
    EXPECT_EQ(Headers(model), c.headers) << c.name;
  }
}

// Only the last extension is cut, so a.b.png becomes a.b and a name without one stays whole. Six
// of the nine are refused: the empty and the missing name, those with a slash or backslash, and
// those with two dots in a row, even inside a name as in x..png. The rest keep their order.
TEST(GuideModel, RewritesImageNamesAndRefusesUnsafeOnes) {
  platform::Log log;
  const GuideModel model = Build(
      "<guide><chapter header='A'><page>"
      "<image src='shot_12.png'/><image src='a.b.png'/><image src='plain'/>"
      "<image src=''/><image/><image src='../up.png'/><image src='sub/x.png'/>"
      "<image src='back\\slash.png'/><image src='x..png'/>"
      "</page></chapter></guide>",
      log);
  // Stops the test here if the page is missing, since pages[0] is read next.
  ASSERT_EQ(model.PageCount(), 1);
  EXPECT_EQ(model.pages[0].images,
            (std::vector<std::string>{"assets/x/screens/shot_12", "assets/x/screens/a.b",
                                      "assets/x/screens/plain"}));
  int refused = 0;
  for (const std::string& line : log.Lines()) refused += line.find("refused") != std::string::npos;
  EXPECT_EQ(refused, 6);
  EXPECT_EQ(GuideImageFolder("assets/x/guide"), "assets/x/screens/");
}

// Six is also the largest count the page layout table has slots for. The surplus is dropped, but
// the log gives the full count, with the page numbered from 1.
TEST(GuideModel, KeepsTheFirstSixImagesOfAPage) {
  platform::Log log;
  std::string page;
  for (int i = 1; i <= 8; ++i) page += "<image src='s" + std::to_string(i) + ".png'/>";
  const GuideModel model =
      Build("<guide><chapter header='A'><page>" + page + "</page></chapter></guide>", log);
  ASSERT_EQ(model.pages[0].images.size(), 6u);
  EXPECT_EQ(model.pages[0].images.back(), "assets/x/screens/s6");
  EXPECT_TRUE(log.Contains("page 1 has 8 images"));
}

// Here -1 is the contents. Forward from it leads to page 1 and back from it to the last page;
// leafing past either end returns to it. Page numbers beyond the end are not clamped going back: 9
// of 5 gives 8. With no pages, back from the contents gives 0.
TEST(GuideNavigation, LeafingWrapsThroughTheContents) {
  struct Case {
    int page, count, next, prev;
  };
  const std::vector<Case> cases = {
      {-1, 5, 1, 5}, {0, 5, -1, -1}, {1, 5, 2, -1}, {3, 5, 4, 2},
      {5, 5, -1, 4}, {9, 5, -1, 8},  {-1, 0, 1, 0}, {0, 0, -1, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GuideNextPage(c.page, c.count), c.next) << c.page << " of " << c.count;
    EXPECT_EQ(GuidePrevPage(c.page, c.count), c.prev) << c.page << " of " << c.count;
  }
}

TEST(PageContentData, PlacesZeroToSixImages) {
  using V = std::vector<std::pair<double, double>>;
  // The index is the number of images. Up to three stand in one column at x 140; from four on they
  // fill two columns, at 61 and 225, row by row, and a fifth goes in the middle of the third row.
  // The text width stays the same for every count.
  const std::vector<V> expected = {
      {},
      {{140, -157}},
      {{140, -157}, {140, -2}},
      {{140, -157}, {140, -2}, {140, 152}},
      {{61, -157}, {225, -157}, {61, -2}, {225, -2}},
      {{61, -157}, {225, -157}, {61, -2}, {225, -2}, {140, 152}},
      {{61, -157}, {225, -157}, {61, -2}, {225, -2}, {61, 152}, {225, 152}},
  };
  for (std::size_t n = 0; n < expected.size(); ++n) {
    const PageContentRow row = PageContentData(n);
    EXPECT_EQ(row.text_max_width, 360);
    V got;
    for (const platform::Vec2& p : row.slots) got.emplace_back(p.x, p.y);
    EXPECT_EQ(got, expected[n]) << n << " images";
  }
}

// The width limit is inclusive. At 90, "- take the" needs 100 and breaks, while "  the key" needs
// exactly 90 and fits; the two spaces that align it under the bullet's text count too. A single
// word wider than the limit is neither split nor parted from its dash: at 50 the 170 wide line
// stays whole.
TEST(GuidePageText, MakesEveryItemABulletLineWithinTheWidth) {
  EXPECT_EQ(GuideBulletText("one&nl&two"), "- one\n- two");
  EXPECT_EQ(GuideBulletText("only"), "- only");
  // Ten units a character.
  const auto width = [](std::string_view s) { return 10.0 * static_cast<double>(s.size()); };
  EXPECT_EQ(WrapGuideText("- take the key\n- go", 90, width), "- take\n  the key\n- go");
  EXPECT_EQ(WrapGuideText("- unbreakableword", 50, width), "- unbreakableword");
}

}  // namespace
}  // namespace game
