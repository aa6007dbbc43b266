// Every chapter's composite windows drawn headless, as a player without art
// sees them: each window's content stands out over the room, a
// place's black-bar text is drawn, and every part goes in by a drop. With
// HOG_TEST_PICTURES set, the pictures are written there.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "presenter/screenshot.h"
#include "support/chapter/catalogue_chapters.h"
#include "support/hud/chapter_inv_rig.h"
#include "support/hud/chapters_with_composites.h"
#include "support/window/kept_pictures.h"
#include "support/window/surface_pixels.h"

namespace {

using platform::Rect;
using testing_support::CatalogueChapter;
using testing_support::ChapterComposite;
using testing_support::ChapterInvRig;

constexpr double kStep = 6.0;  // longer than any part with its follow-ups

// Pixels of the rectangle that are not the dark backdrop.
int LitIn(presenter::OffscreenView& view, const Rect& r) {
  return testing_support::LitPixels(view.Render(), {static_cast<int>(r.x), static_cast<int>(r.y),
                                                    static_cast<int>(r.w), static_cast<int>(r.h)});
}

class CompositeWindowPictures : public ::testing::TestWithParam<CatalogueChapter> {};

TEST_P(CompositeWindowPictures, EachWindowDrawsItsContentAPlacesTextAndItsFinish) {
  const game::ChapterSpec& spec = *GetParam().spec;
  for (const ChapterComposite& item : testing_support::CompositesOf(spec)) {
    SCOPED_TRACE(item.composite);
    const std::string picture = spec.name + "_inv_" + item.composite;
    ChapterInvRig rig({.spec = &spec});
    rig.Begin();
    rig.GetAll(item);
    presenter::OffscreenView view(rig.platform());
    ASSERT_TRUE(view.Ok());
    const Rect field{0, 0, 1366, 768};
    const std::vector<testing_support::Rgb> room = testing_support::Pixels(view.Render());
    ASSERT_TRUE(rig.Open(item.composite));
    // Over a dark room or a lit one, the window changes much of the field.
    EXPECT_GT(testing_support::ChangedIn(room, view.Render(), {0, 0, 1366, 768}), 100000);
    const int window = LitIn(view, field);
    testing_support::KeepPicture(view, picture + ".png");
    // The first place that takes a click from the start, as a player finds it.
    std::string answering;
    for (const std::string& part : item.answering_parts)
      if (answering.empty() && rig.platform().Click(item.Place(part))) answering = part;
    EXPECT_EQ(answering.empty(), item.answering_parts.empty());
    if (!answering.empty()) {
      rig.Wait(1.5);
      EXPECT_GT(LitIn(view, field), window);
      testing_support::KeepPicture(view, picture + "_text.png");
    }
    for (const std::string& part : item.PartNames())
      ASSERT_TRUE(rig.Drop("inv_" + part, item.Place(part), kStep)) << part;
    for (const std::string& click : item.clicks) {
      EXPECT_TRUE(rig.platform().Click(click)) << click;
      rig.Wait(2.0);
    }
    testing_support::KeepPicture(view, picture + "_built.png");
  }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, CompositeWindowPictures,
                         ::testing::ValuesIn(testing_support::ChaptersWithComposites()),
                         [](const ::testing::TestParamInfo<CatalogueChapter>& info) {
                           return testing_support::CatalogueChapterName(info.param);
                         });

}  // namespace
