// The potion drawn headless, as a player without art sees it: the start
// layout, and the scale balanced with its pour control. With HOG_TEST_PICTURES
// set, the pictures are written there.
#include <vector>

#include <gtest/gtest.h>

#include "game/levels/level3/mg_mgpotion/potion_rig.h"
#include "presenter/screenshot.h"
#include "support/window/kept_pictures.h"
#include "support/window/surface_pixels.h"

namespace game::level3 {
namespace {

using testing_support::PotionRig;

std::vector<testing_support::Rgb> Pixels(presenter::OffscreenView& view) {
  std::vector<testing_support::Rgb> out;
  SDL_Surface* s = view.Render();
  if (!s) return out;
  for (int y = 0; y < s->h; y += 2)
    for (int x = 0; x < s->w; x += 2) out.push_back(testing_support::PixelAt(s, x, y));
  return out;
}

int Differing(const std::vector<testing_support::Rgb>& a,
              const std::vector<testing_support::Rgb>& b) {
  if (a.size() != b.size()) return -1;
  int n = 0;
  for (std::size_t i = 0; i < a.size(); ++i) n += !(a[i] == b[i]);
  return n;
}

TEST(PotionPictures, TheStartLayoutAndTheBalancedScaleWithItsPourControl) {
  PotionRig rig;
  rig.Begin();
  rig.Enter(PotionRig::kGame);
  presenter::OffscreenView view(rig.platform());
  ASSERT_TRUE(view.Ok());
  const auto start = Pixels(view);
  ASSERT_FALSE(start.empty());
  testing_support::KeepPicture(view, "mg_mgpotion_start.png");
  ASSERT_TRUE(rig.OnScale({1, 2}));
  ASSERT_TRUE(rig.Item(3, 2));
  ASSERT_TRUE(rig.PourShown());
  EXPECT_GT(Differing(start, Pixels(view)), 500);
  testing_support::KeepPicture(view, "mg_mgpotion_balanced.png");
}

}  // namespace
}  // namespace game::level3
