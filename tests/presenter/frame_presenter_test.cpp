// How frames reach a window: one way is chosen when it opens, with its trace
// line; without a GPU (a virtual display) the frame is copied into the
// window's surface, scaled to fit between black bars.
#include "presenter/frame_presenter.h"

#include <SDL.h>

#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "platform/log.h"
#include "presenter/sdl_handles.h"
#include "support/window/window_test_base.h"

namespace presenter {
namespace {

class FramePresenterTest : public testing_support::WindowTestBase {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(WindowTestBase::SetUp());
    if (IsSkipped()) return;
    window.reset(SDL_CreateWindow("frames", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1200,
                                  900, SDL_WINDOW_HIDDEN));
    ASSERT_TRUE(window) << SDL_GetError();
  }

  platform::Log log;
  WindowPtr window;
};

TEST_F(FramePresenterTest, OneWayIsChosenAndTheSurfaceShowsTheFrameBetweenBars) {
  FramePresenter presenter(window.get(), log);
  ASSERT_TRUE(presenter.Open());
  int choices = 0;
  for (const std::string& line : log.Lines())
    choices += line.starts_with("presenter: frames shown") || line.starts_with("presenter: no GPU");
  EXPECT_EQ(choices, 1);
  presenter.SetLayoutSize(1366, 768);
  if (presenter.Chosen() != FramePresenter::Way::WindowSurface)
    GTEST_SKIP() << "a GPU shows the frames";
  EXPECT_FALSE(presenter.MapsPointer());
  // Left half red, right half blue.
  SurfacePtr frame(SDL_CreateRGBSurfaceWithFormat(0, 1366, 768, 32, SDL_PIXELFORMAT_ARGB8888));
  ASSERT_TRUE(frame);
  const SDL_Rect left{0, 0, 683, 768}, right{683, 0, 683, 768};
  SDL_FillRect(frame.get(), &left, 0xFFFF0000u);
  SDL_FillRect(frame.get(), &right, 0xFF0000FFu);
  SDL_Surface* screen = SDL_GetWindowSurface(window.get());
  ASSERT_TRUE(screen);
  // What was there before, bars included, is drawn over.
  SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 255, 255, 255));
  presenter.Present(frame.get());
  screen = SDL_GetWindowSurface(window.get());
  ASSERT_TRUE(screen);
  const auto at = [&](int x, int y) {
    const auto* row = static_cast<const Uint8*>(screen->pixels) + y * screen->pitch;
    Uint32 px = 0;
    std::memcpy(&px, row + x * screen->format->BytesPerPixel, screen->format->BytesPerPixel);
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(px, screen->format, &r, &g, &b);
    return std::to_string(r) + "," + std::to_string(g) + "," + std::to_string(b);
  };
  // 1366 x 768 scaled into 1200 wide: 675 high, bars of 112 above and below.
  EXPECT_EQ(at(600, 50), "0,0,0");
  EXPECT_EQ(at(600, 850), "0,0,0");
  EXPECT_EQ(at(300, 450), "255,0,0");
  EXPECT_EQ(at(900, 450), "0,0,255");
  EXPECT_EQ(at(300, 120), "255,0,0");

  // A frame the same as the last one shown is not copied again; a changed
  // one is, and so is any frame once the window lost what it showed.
  const auto scribble = [&] {
    SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 0, 255, 0));
  };
  scribble();
  presenter.Present(frame.get(), true);
  EXPECT_EQ(at(300, 450), "0,255,0");
  presenter.Present(frame.get(), false);
  EXPECT_EQ(at(300, 450), "255,0,0");
  scribble();
  presenter.Invalidate();
  presenter.Present(frame.get(), true);
  EXPECT_EQ(at(300, 450), "255,0,0");
  EXPECT_EQ(at(600, 50), "0,0,0");
}

}  // namespace
}  // namespace presenter
