// Pictures of the shipped guide, drawn headless: the contents and a page of
// chapter 1. HOG_TEST_PICTURES names a folder to keep them in for a look.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "presenter/screenshot.h"
#include "support/framework/guide_rig.h"
#include "support/window/surface_pixels.h"

namespace {

namespace objects = game::guide_objects;

// Distinct colours inside a text's drawn bounds: a drawn text has many.
int TextColours(testing_support::GuideRig& rig, SDL_Surface* s, std::string_view text) {
  const auto bounds = rig.scene().DrawnBounds(text);
  if (!bounds) return 0;
  // The box's far edges as the drawn bounds end, not as a rounded size.
  const int x = static_cast<int>(bounds->x), y = static_cast<int>(bounds->y);
  return testing_support::ColoursIn(
      s, {x, y, static_cast<int>(bounds->x + bounds->w) - x,
          static_cast<int>(bounds->y + bounds->h) - y});
}

TEST(StrategyGuidePictures, ShowTheContentsAndAChapterOnePage) {
  testing_support::GuideRig rig;
  std::ifstream shipped(std::filesystem::path(HOG_SOURCE_ASSETS) / "strategy_guide/guide_en.xml");
  std::stringstream text;
  text << shipped.rdbuf();
  rig.Document("guide_en.xml", text.str());
  rig.Start();
  rig.Open(-1);
  presenter::OffscreenView view(rig.platform());
  ASSERT_TRUE(view.Ok());
  const char* keep = std::getenv("HOG_TEST_PICTURES");
  SDL_Surface* contents = view.Render();
  ASSERT_NE(contents, nullptr);
  EXPECT_GT(TextColours(rig, contents, objects::kTitle), 2);
  EXPECT_GT(TextColours(rig, contents, objects::TocRowText(4)), 2);
  if (keep) view.SavePng(std::filesystem::path(keep) / "guide_contents.png");
  ASSERT_TRUE(rig.Click(objects::TocRow(1)));
  EXPECT_EQ(rig.guide().CurrentPage(), 1);
  EXPECT_GT(TextColours(rig, view.Render(), objects::kPageText), 2);
  if (keep) view.SavePng(std::filesystem::path(keep) / "guide_page_1.png");
  ASSERT_TRUE(rig.Click(objects::kNext));
  ASSERT_TRUE(rig.Click(objects::kNext));
  ASSERT_TRUE(rig.Click(objects::kNext));
  EXPECT_EQ(rig.Text(objects::kCount).substr(0, 2), "4/");
  if (keep) view.SavePng(std::filesystem::path(keep) / "guide_page_4.png");
}

}  // namespace
