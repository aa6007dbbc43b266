// Chapter 3's three scenes drawn headless, as a player without art sees
// them: each first state, the story in the middle of a picture change and
// the immersion with its note open. With HOG_TEST_PICTURES set, the pictures
// are written there.
#include <gtest/gtest.h>

#include <string>

#include "game/levels/level3/ho_hoimmersion/hoimmersion.h"
#include "game/levels/level3/ho_hoplunderersstory/hoplunderersstory.h"
#include "game/levels/level3/ho_scenes/ho_scene_saves.h"
#include "game/levels/level3/level3_table.h"
#include "presenter/screenshot.h"
#include "support/scenes/ho_scene_rig.h"
#include "support/window/kept_pictures.h"
#include "support/window/surface_pixels.h"

namespace game::level3 {
namespace {

// How many pixels differ between two renders of the same view.
int Changed(presenter::OffscreenView& view, const std::vector<testing_support::Rgb>& before) {
  SDL_Surface* s = view.Render();
  // A failed render counts as no change, so the callers' check for more than 0 fails.
  if (!s) return 0;
  int n = 0;
  std::size_t i = 0;
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x, ++i) {
      const testing_support::Rgb c = testing_support::PixelAt(s, x, y);
      // Pixel i is compared with the earlier render in the same row order. One past its end counts
      // as changed, which also keeps the index in range.
      if (i >= before.size() || c.r != before[i].r || c.g != before[i].g || c.b != before[i].b) ++n;
    }
  return n;
}

// Row by row from y = 0, so pixel (x, y) sits at y * width + x, the order Changed walks in. Empty
// when the render fails.
std::vector<testing_support::Rgb> Pixels(presenter::OffscreenView& view) {
  std::vector<testing_support::Rgb> out;
  SDL_Surface* s = view.Render();
  if (!s) return out;
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x) out.push_back(testing_support::PixelAt(s, x, y));
  return out;
}

struct Shot {
  const char* scene;
  const char* room;
  const char* done;
};

TEST(Level3ScenesPictures, EachSceneDrawsItsFirstState) {
  const Shot shots[] = {{"ho_hoplunderersstory", "rm_castlewall", ""},
                        {"ho_firstvictim", "rm_mediumsroom3", "dlg_neil1"},
                        {"ho_hoimmersion", "rm_tower", ""}};
  for (const Shot& shot : shots) {
    SCOPED_TRACE(shot.scene);
    testing_support::Level3SceneRig rig;
    rig.NewProfile();
    // InChapter3 uses win only for saved finds, and these shots have none.
    testing_support::Level3Save save{.room = shot.room, .win = ""};
    // The first victim enters with dlg_neil1 done, so its first state is the one after the
    // dialogue.
    if (*shot.done) save.done.push_back(shot.done);
    rig.Save(testing_support::InChapter3(save));
    rig.Launch();
    rig.Enter(shot.scene);
    rig.Wait(1.0);
    presenter::OffscreenView view(rig.platform());
    ASSERT_TRUE(view.Ok());
    // Only a render with pixels is asked for here; the kept picture is for the eye.
    EXPECT_FALSE(Pixels(view).empty());
    testing_support::KeepPicture(view, std::string(shot.scene) + "_first.png");
  }
}

TEST(Level3ScenesPictures, TheStoryMidChangeAndTheImmersionsOpenNoteDrawOtherwise) {
  {
    // The block ends this rig and its view before the second scene builds its own.
    testing_support::Level3SceneRig rig;
    rig.NewProfile();
    rig.Save(testing_support::InChapter3({.room = "rm_castlewall", .win = ""}));
    rig.Launch();
    rig.Enter("ho_hoplunderersstory");
    presenter::OffscreenView view(rig.platform());
    ASSERT_TRUE(view.Ok());
    // Taken before the first click, as the picture to compare the later one with.
    const auto before = Pixels(view);
    rig.ReadBar();
    ASSERT_TRUE(rig.Click(HoHoplunderersstory::Object(1)));
    rig.Wait(0.1);
    rig.ReadBar();
    ASSERT_TRUE(rig.Click(HoHoplunderersstory::Object(2)));
    // The story's own test finds the change still running 0.5 seconds after this click and over by
    // 4; 1.9 falls between.
    rig.Wait(1.9);
    EXPECT_GT(Changed(view, before), 0);
    testing_support::KeepPicture(view, "ho_hoplunderersstory_mid_change.png");
  }
  testing_support::Level3SceneRig rig;
  rig.NewProfile();
  rig.Save(
      testing_support::InChapter3({.room = "rm_tower", .win = "", .done = {"opn_hoimmersion"}}));
  rig.Launch();
  rig.Enter("ho_hoimmersion");
  presenter::OffscreenView view(rig.platform());
  ASSERT_TRUE(view.Ok());
  const auto before = Pixels(view);
  rig.ReadBar();
  // A plain click opens the note; no object has to be dropped on it.
  ASSERT_TRUE(rig.Click(HoHoimmersion::kNote));
  rig.Wait(1.0);
  EXPECT_GT(Changed(view, before), 0);
  testing_support::KeepPicture(view, "ho_hoimmersion_note_open.png");
}

}  // namespace
}  // namespace game::level3
