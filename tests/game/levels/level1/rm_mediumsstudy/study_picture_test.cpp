// The study drawn headless, as a player without art sees it: the gates and
// the objects that take clicks carry their short names, plain sprites do
// not, and an open close-up stands out over the dimmed room. With HOG_TEST_PICTURES
// set, the pictures are written there.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "game/levels/level1/rm_mediumsstudy/mediumsstudy.h"
#include "game/levels/level1/rm_mediumsstudy/mediumsstudy_setup.h"
#include "presenter/screenshot.h"
#include "support/window/kept_pictures.h"
#include "support/window/surface_pixels.h"

namespace {

using game::level1::MediumsStudy;
using platform::Rect;
using testing_support::Rgb;
using testing_support::RoomChapterRig;

class MediumsStudyPicture : public ::testing::Test {
 protected:
  MediumsStudyPicture() {
    rig.Begin();
    rig.PastIntro();
  }
  Rect Box(const std::string& name) {
    const std::optional<Rect> r = rig.scene().DrawnBounds(name);
    EXPECT_TRUE(r.has_value()) << name;
    return r.value_or(Rect{});
  }
  // Light pixels (label glyphs) in the rectangle.
  int InkIn(const Rect& r) {
    SDL_Surface* s = view.Render();
    EXPECT_NE(s, nullptr);
    if (!s) return 0;
    int n = 0;
    for (int y = std::max(0, int(r.y)); y < std::min(s->h, int(r.y + r.h)); ++y)
      for (int x = std::max(0, int(r.x)); x < std::min(s->w, int(r.x + r.w)); ++x) {
        const Rgb c = testing_support::PixelAt(s, x, y);
        n += c.r > 170 && c.g > 170 && c.b > 140;
      }
    return n;
  }
  int InkOnFirstLine(const std::string& name) {
    const Rect b = Box(name);
    return InkIn({b.x + 4, b.y + 4, b.w - 8, 14});
  }
  int Brightness(double x, double y) {
    SDL_Surface* s = view.Render();
    if (!s) return 0;
    const Rgb c = testing_support::PixelAt(s, int(x), int(y));
    return c.r + c.g + c.b;
  }

  RoomChapterRig rig{testing_support::MediumsStudySetup()};
  presenter::OffscreenView view{rig.platform()};
};

TEST_F(MediumsStudyPicture, GatesAreNamedAndAnOpenCloseUpStandsOverTheDimmedRoom) {
  ASSERT_TRUE(view.Ok());
  for (const char* gate : {"gzz_mediumsstudy_toolstand", "gzz_mediumsstudy_laboratory",
                           "gzz_mediumsstudy_filecabinet", "gzz_mediumsstudy_reagentcabinet"})
    EXPECT_GT(InkOnFirstLine(gate), 20) << gate;
  EXPECT_EQ(InkOnFirstLine("spr_mediumsstudy_laboratory_card"), 0);
  const Rect gate = Box("gzz_mediumsstudy_toolstand");
  const int room_before = Brightness(gate.x + gate.w / 2, gate.y + gate.h - 10);
  testing_support::KeepPicture(view, "study.png");

  rig.OpenZone("toolstand");
  rig.Wait(1.0);
  EXPECT_LT(Brightness(gate.x + gate.w / 2, gate.y + gate.h - 10), room_before / 2);
  EXPECT_EQ(InkOnFirstLine("gzz_mediumsstudy_toolstand"), 0);
  // Each thing to click in the close-up carries its short name whole inside
  // its small box: the strip inside its right edge stays clear.
  for (const char* name : {"obj_toolstand_use_keycard", "spr_toolstand_paper"}) {
    const Rect b = Box(name);
    EXPECT_GT(InkIn({b.x + 1, b.y + 1, b.w - 2, b.h - 2}), 10) << name;
    EXPECT_EQ(InkIn({b.x + b.w - 3, b.y, 3, b.h}), 0) << name;
  }
  // A word wider than its box is never cut within the word: "All-seeing"
  // stays whole on its first line, to the box's edge and on, and "ball"
  // alone takes the second, short of the box's right half.
  const Rect ball = Box("spr_toolstand_allseeingball");
  EXPECT_GT(InkIn({ball.x + 1, ball.y + 1, ball.w - 2, 14}), 10);
  EXPECT_GT(InkIn({ball.x + 1, ball.y + 16, ball.w / 2, ball.h - 17}), 5);
  EXPECT_EQ(InkIn({ball.x + ball.w / 2, ball.y + 16, ball.w / 2 - 1, ball.h - 17}), 0);
  testing_support::KeepPicture(view, "study_toolstand.png");
  // The note reads "Paper", whole in its box; a name with words reads the
  // same under the pointer, never its id past the box.
  const Rect paper = Box("spr_toolstand_paper");
  const Rect past_it{paper.x + paper.w, paper.y + 4, 60, 14};
  EXPECT_EQ(InkIn(past_it), 0);
  view.SetPointer(platform::Vec2{paper.x + paper.w / 2, paper.y + paper.h / 2});
  EXPECT_GT(InkIn({paper.x + 1, paper.y + 1, paper.w - 2, paper.h - 2}), 10);
  EXPECT_EQ(InkIn(past_it), 0);
  testing_support::KeepPicture(view, "study_toolstand_pointer.png");
}

}  // namespace
