// A headless picture of a dialogue in progress: the portrait's placeholders
// behind the phrase box with its name plate, and the rows of an open choice
// panel.
#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include <gtest/gtest.h>

#include "presenter/screenshot.h"
#include "presenter/sdl_handles.h"
#include "support/framework/dialogue_rig.h"
#include "support/window/surface_pixels.h"
#include "support/platform/temp_dir.h"

namespace game {
namespace {

using testing_support::DialogueRig;

using testing_support::Rgb;

Rgb At(SDL_Surface* s, int x, int y) { return testing_support::PixelAt(s, x, y); }

struct Area {
  int x, y, w, h;
};

// Pixels of the area unlike the colour: drawn text, a frame, a sprite.
int Unlike(SDL_Surface* s, Area a, Rgb colour) {
  int n = 0;
  for (int y = a.y; y < a.y + a.h; ++y)
    for (int x = a.x; x < a.x + a.w; ++x) n += At(s, x, y) == colour ? 0 : 1;
  return n;
}

// The picture as written, in one pixel format.
presenter::SurfacePtr Picture(DialogueRig& rig, const std::filesystem::path& file) {
  if (!presenter::SaveScreenshot(rig.platform(), file)) return nullptr;
  presenter::SurfacePtr png(IMG_Load(file.string().c_str()));
  if (!png) return nullptr;
  return presenter::SurfacePtr(SDL_ConvertSurfaceFormat(png.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

TEST(DialoguePictureTest, PortraitPhraseBoxNamePlateAndChoiceRows) {
  DialogueRig rig;
  testing_support::TempDir dir;
  PhraseRecord question{.type = "question", .character = "talk", .name = "martha", .next = 5};
  question.versions = {{.phrase = 2}, {.phrase = 3}, {.phrase = 4}};
  PhraseList list{question};
  for (int i = 0; i < 3; ++i) list.push_back({.type = "answer", .parent = 1});
  list.push_back({.type = "continue"});
  rig.StartAndSettle(std::move(list));
  presenter::SurfacePtr waiting = Picture(rig, dir.path() / "waiting.png");
  ASSERT_TRUE(rig.Click(DialogueRig::kInput));
  rig.Wait(0.6);
  presenter::SurfacePtr open = Picture(rig, dir.path() / "open.png");
  ASSERT_TRUE(waiting && open);
  EXPECT_EQ(open->w, 1366);
  EXPECT_EQ(open->h, 768);
  // Points of the wide layout: the field starts 171 px in.
  const Rgb backdrop = At(open.get(), 250, 100);
  EXPECT_EQ(At(waiting.get(), 250, 100), backdrop);
  // The speaker in front and the other one greyed behind it.
  EXPECT_NE(At(open.get(), 700, 450), backdrop);
  EXPECT_NE(At(open.get(), 700, 450), At(open.get(), 360, 420));
  // The phrase text in its box and the name on its plate.
  EXPECT_GT(Unlike(open.get(), {560, 635, 240, 35}, backdrop), 100);
  EXPECT_GT(Unlike(open.get(), {205, 530, 290, 25}, backdrop), 100);
  // The three rows slid in over the speaker, and nothing of them before.
  for (int y : {286, 384, 482}) {
    EXPECT_NE(At(open.get(), 1101, y + 25), At(waiting.get(), 1101, y + 25)) << y;
    EXPECT_GT(Unlike(open.get(), {800, y - 5, 300, 20}, At(open.get(), 1101, y + 25)), 100) << y;
  }
  EXPECT_EQ(At(waiting.get(), 1101, 411), backdrop);
}

}  // namespace
}  // namespace game
