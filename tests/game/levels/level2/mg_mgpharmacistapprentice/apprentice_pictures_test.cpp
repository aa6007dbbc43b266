// The apprentice game drawn headless, as a player without art sees it: the
// five cards of its start, and the nine squares of its third stage. With
// HOG_TEST_PICTURES set, the pictures are written there.
#include <cstdint>

#include <gtest/gtest.h>

#include "presenter/screenshot.h"
#include "game/levels/level2/mg_mgpharmacistapprentice/apprentice_rig.h"
#include "support/window/kept_pictures.h"
#include "support/window/surface_pixels.h"

namespace game::level2 {
namespace {

using testing_support::ApprenticeRig;

std::uint64_t Checksum(presenter::OffscreenView& view) {
  SDL_Surface* s = view.Render();
  if (!s) return 0;
  std::uint64_t sum = 0;
  for (int y = 0; y < s->h; y += 2)
    for (int x = 0; x < s->w; x += 2) {
      const testing_support::Rgb c = testing_support::PixelAt(s, x, y);
      sum = sum * 31 + c.r * 65536u + c.g * 256u + c.b;
    }
  return sum;
}

TEST(ApprenticePictures, TheStartCardsAndTheThirdStagesSquares) {
  ApprenticeRig rig;
  rig.Begin();
  rig.Enter(ApprenticeRig::kGame);
  presenter::OffscreenView view(rig.platform());
  ASSERT_TRUE(view.Ok());
  const std::uint64_t start = Checksum(view);
  testing_support::KeepPicture(view, "mg_mgpharmacistapprentice_start.png");
  for (int stage = 1; stage <= 2; ++stage) {
    rig.SolveStage();
    rig.ThroughWords();
  }
  ASSERT_EQ(rig.Stage(), 3);
  EXPECT_NE(Checksum(view), start);
  testing_support::KeepPicture(view, "mg_mgpharmacistapprentice_stage3.png");
}

}  // namespace
}  // namespace game::level2
