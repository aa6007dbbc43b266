#include "presenter/game_window.h"

#include <SDL.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/notices.h"
#include "platform/platform.h"
#include "presenter/letterbox.h"
#include "support/temp_dir.h"
#include "support/test_display.h"
#include "support/test_platform_options.h"

namespace presenter {
namespace {

const std::filesystem::path kAssets =
    std::filesystem::path(HOG_TEST_FIXTURES) / "presenter" / "assets";
const std::filesystem::path kScene = kAssets / "levels/fixture/rm_parlor/scene.json";

class GameWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!display.Ok()) GTEST_SKIP() << "no display and no Xvfb";
    p = std::make_unique<platform::Platform>(
        testing_support::TestPlatformOptions(dir, {.assets_root = kAssets}));
    ASSERT_TRUE(p->loader().LoadFile(kScene, platform::roots::kLevel));
    p->actions().Register(
        "OpenZone",
        [this](const platform::Value& args, const platform::Value&) {
          p->scene().SetNum(args.at(0).get<std::string>(), platform::Num::visible, 1);
        },
        platform::kPlatformOwner);
    p->bus().Subscribe(
        std::string(platform::notices::kAppClosing), [this](const platform::Value&) { closing++; },
        platform::kPlatformOwner);
    // Video stays up for the whole test program: SDL unloads the X libraries
    // when it goes down, and what they keep would then look like leaks.
    static const bool kept_up = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    ASSERT_TRUE(kept_up) << SDL_GetError();
    window = std::make_unique<GameWindow>(*p);
    ASSERT_TRUE(window->Open()) << (p->log().Lines().empty() ? "" : p->log().Lines().back());
  }
  void TearDown() override { window.reset(); }

  // Frames until `done`, for at most two seconds of real time.
  template <typename F>
  bool FramesUntil(F done) {
    for (int i = 0; i < 200; ++i) {
      window->Frame();
      if (done()) return true;
      SDL_Delay(10);
    }
    return false;
  }

  void Push(Uint32 type, platform::Vec2 at) {
    SDL_Event e{};
    e.type = type;
    e.button.windowID = SDL_GetWindowID(window->Window());
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = static_cast<Sint32>(std::lround(at.x));
    e.button.y = static_cast<Sint32>(std::lround(at.y));
    ASSERT_EQ(SDL_PushEvent(&e), 1);
  }

  testing_support::TestDisplay& display = testing_support::SharedTestDisplay();
  testing_support::TempDir dir;
  std::unique_ptr<platform::Platform> p;
  std::unique_ptr<GameWindow> window;
  int closing = 0;
};

TEST_F(GameWindowTest, RealMouseEventsOpenTheZone) {
  // Another shape than the layout's, so the picture sits between bars.
  SDL_SetWindowSize(window->Window(), 1200, 900);
  ASSERT_TRUE(FramesUntil([&] {
    int w = 0, h = 0;
    SDL_GetWindowSize(window->Window(), &w, &h);
    return w == 1200 && h == 900;
  }));
  const LayoutFit fit = window->Fit();
  EXPECT_GT(fit.offset_y, 50.0);

  const auto gate = p->scene().DrawnBounds("gzz_parlor_desk");
  ASSERT_TRUE(gate);
  const platform::Vec2 centre = gate->Center();
  const platform::Vec2 in_window = LayoutToWindow(fit, centre);
  SDL_WarpMouseInWindow(window->Window(), int(std::lround(in_window.x)),
                        int(std::lround(in_window.y)));
  ASSERT_TRUE(FramesUntil([&] { return p->input().Hovered() == "gzz_parlor_desk"; }));
  EXPECT_NEAR(p->input().Pointer().x, centre.x, 2.0);
  EXPECT_NEAR(p->input().Pointer().y, centre.y, 2.0);

  EXPECT_EQ(p->scene().GetNum("zz_parlor_desk", platform::Num::visible), 0.0);
  Push(SDL_MOUSEBUTTONDOWN, in_window);
  Push(SDL_MOUSEBUTTONUP, in_window);
  ASSERT_TRUE(FramesUntil(
      [&] { return p->scene().GetNum("zz_parlor_desk", platform::Num::visible) == 1.0; }));
  EXPECT_GT(p->TickCount(), 0u);  // time ran with the frames

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  EXPECT_TRUE(FramesUntil([&] { return window->Closed(); }));
  EXPECT_EQ(closing, 1);
  EXPECT_FALSE(window->Frame());
}

}  // namespace
}  // namespace presenter
