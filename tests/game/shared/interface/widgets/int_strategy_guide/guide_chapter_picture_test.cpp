// A chapter's pages of the shipped guide, drawn headless: its contents entry
// leads to its first page, and every one of its pages keeps its bullets
// clear of the page buttons. HOG_TEST_PICTURES names a folder for a look.
#include <algorithm>
#include <filesystem>
#include <string>
#include <fstream>
#include <sstream>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "game/shared/interface/widgets/int_strategy_guide/guide_model.h"
#include "platform/guide_reader.h"
#include "presenter/screenshot.h"
#include "support/framework/guide_rig.h"
#include "support/window/kept_pictures.h"
#include "support/window/surface_pixels.h"

namespace {

namespace objects = game::guide_objects;

// A chapter's first page and its page count, as the document has them.
struct ChapterPages {
  int first = 0;
  int count = 0;
};

struct GuideChapter {
  int number;  // from 1, as the contents list it
  const char* title;
};

ChapterPages PagesOf(int number) {
  const std::size_t index = static_cast<std::size_t>(number - 1);
  platform::Log log;
  const auto tree =
      platform::ReadGuide(HOG_SOURCE_ASSETS, "assets/strategy_guide/guide_en.xml", log);
  if (!tree || (*tree)["chapters"].size() <= index) return {};
  const game::GuideModel model =
      game::BuildGuideModel(*tree, "assets/strategy_guide/screens/", log);
  return {model.toc[index].page, static_cast<int>((*tree)["chapters"][index]["pages"].size())};
}

// Distinct colours inside an object's drawn bounds: drawn text has many.
int ColoursDrawnIn(testing_support::GuideRig& rig, SDL_Surface* s, std::string_view object) {
  const auto bounds = rig.scene().DrawnBounds(object);
  if (!bounds) return 0;
  // The box's far edges as the drawn bounds end, not as a rounded size.
  const int x = static_cast<int>(bounds->x), y = static_cast<int>(bounds->y);
  return testing_support::ColoursIn(
      s, {x, y, static_cast<int>(bounds->x + bounds->w) - x,
          static_cast<int>(bounds->y + bounds->h) - y});
}

void UseShippedGuide(testing_support::GuideRig& rig) {
  std::ifstream shipped(std::filesystem::path(HOG_SOURCE_ASSETS) / "strategy_guide/guide_en.xml");
  std::stringstream text;
  text << shipped.rdbuf();
  rig.Document("guide_en.xml", text.str());
}

class StrategyGuideChapterPicture : public testing::TestWithParam<GuideChapter> {};

TEST_P(StrategyGuideChapterPicture, OpensAtItsFirstPageAndEveryPageFits) {
  const int number = GetParam().number;
  const ChapterPages chapter = PagesOf(number);
  ASSERT_GE(chapter.count, 10);
  testing_support::GuideRig rig;
  UseShippedGuide(rig);
  rig.Start();
  rig.Open(-1);
  presenter::OffscreenView view(rig.platform());
  ASSERT_TRUE(view.Ok());
  ASSERT_TRUE(rig.Click(objects::TocRow(number)));
  ASSERT_EQ(rig.guide().CurrentPage(), chapter.first);
  EXPECT_EQ(rig.Text(objects::kTitle), GetParam().title);
  SDL_Surface* first = view.Render();
  ASSERT_NE(first, nullptr);
  EXPECT_GT(ColoursDrawnIn(rig, first, objects::kPageText), 2);
  testing_support::KeepPicture(view, fmt::format("guide_chapter{}_page_1.png", number));
  const auto buttons = rig.scene().DrawnBounds(objects::kNext);
  ASSERT_TRUE(buttons);
  for (int page = 1; page <= chapter.count; ++page) {
    const auto text = rig.scene().DrawnBounds(objects::kPageText);
    ASSERT_TRUE(text) << page;
    EXPECT_LT(text->y + text->h, buttons->y) << "page " << page << " of chapter " << number;
    if (page < chapter.count) {
      ASSERT_TRUE(rig.Click(objects::kNext));
    }
  }
  EXPECT_EQ(rig.guide().CurrentPage(), chapter.first + chapter.count - 1);
}

INSTANTIATE_TEST_SUITE_P(Shipped, StrategyGuideChapterPicture,
                         testing::Values(GuideChapter{2, "Chapter 2: The Village Square"},
                                         GuideChapter{3, "Chapter 3: The Castle Wall"},
                                         GuideChapter{4, "Bonus Chapter: The Castle Village"}),
                         [](const testing::TestParamInfo<GuideChapter>& info) {
                           return fmt::format("Chapter{}", info.param.number);
                         });

}  // namespace
