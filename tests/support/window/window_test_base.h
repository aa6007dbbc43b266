#pragma once
// The set-up every window test shares: skipped where there is no display,
// and SDL's video kept up for the whole test program (SDL unloads the X
// libraries when it goes down, and what they keep would then look like
// leaks).
#include <SDL.h>

#include <gtest/gtest.h>

#include "support/window/test_display.h"

namespace testing_support {

class WindowTestBase : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!display.Ok()) GTEST_SKIP() << "no display and no Xvfb";
    static const bool kept_up = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    ASSERT_TRUE(kept_up) << SDL_GetError();
  }

  TestDisplay& display = SharedTestDisplay();
};

}  // namespace testing_support
