// A new player's way through the start-up in a real window: the clicks come
// as SDL mouse events, time from the injected clock between frames, and Play
// ends in chapter 1's first room.
#include <SDL.h>

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "game/game_install.h"
#include "game/levels/level1/level1_table.h"
#include "game/shared/module_paths.h"
#include "game/shared/room/room_module.h"
#include "game/shared/world.h"
#include "platform/platform.h"
#include "presenter/game_window.h"
#include "support/platform/temp_dir.h"
#include "support/window/test_display.h"
#include "support/platform/test_platform_options.h"
#include "support/window/window_player.h"

namespace presenter {
namespace {

class MenuWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!display.Ok()) GTEST_SKIP() << "no display and no Xvfb";
    p = std::make_unique<platform::Platform>(
        testing_support::TestPlatformOptions(dir, {.assets_root = HOG_SOURCE_ASSETS}));
    game::InstallGame(*p);
    // Video stays up for the whole test program (see the window test).
    static const bool kept_up = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    ASSERT_TRUE(kept_up) << SDL_GetError();
    window = std::make_unique<GameWindow>(*p);
    ASSERT_TRUE(window->Open());
    // What an earlier test's window left queued (its focus loss would pause
    // this game) is not this player's.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    player = std::make_unique<testing_support::WindowPlayer>(*p, *window);
    p->Launch(game::paths::kCommon);
  }
  void TearDown() override {
    player.reset();
    window.reset();
  }

  game::World* World() { return dynamic_cast<game::World*>(p->levels().Current()); }
  std::string Room() {
    game::World* w = World();
    auto* rooms = w ? w->FindAs<game::RoomModule>(game::RoomModule::kName) : nullptr;
    return rooms ? rooms->GetCurrent() : std::string();
  }
  bool WindowOpen(const std::string& dialog) {
    return p->scene().ParentName("wnd_dialog_" + dialog) == "int_window_hub";
  }
  void Wait(double seconds) { player->Wait(seconds); }
  bool ClickOn(const std::string& object) { return player->ClickOn(object); }

  testing_support::TestDisplay& display = testing_support::SharedTestDisplay();
  testing_support::TempDir dir;
  std::unique_ptr<platform::Platform> p;
  std::unique_ptr<GameWindow> window;
  std::unique_ptr<testing_support::WindowPlayer> player;
};

TEST_F(MenuWindowTest, ANewPlayerClicksFromTheConsentIntoTheStudy) {
  Wait(0.5);
  ASSERT_TRUE(WindowOpen("gdpr"));
  Wait(0.5);
  ASSERT_TRUE(ClickOn("but_dialog_gdpr_button_accept"));
  Wait(1.0);
  EXPECT_FALSE(WindowOpen("gdpr"));
  // Logos and the intro video run out on the clock.
  for (int i = 0; i < 40 && Room() != "rm_menu"; ++i) Wait(1.0);
  ASSERT_EQ(Room(), "rm_menu");
  Wait(0.6);
  ASSERT_TRUE(WindowOpen("addprofile"));
  p->Dispatch([&] {
    for (int i = 0; i < 12; ++i)
      p->actions().Run("DialogBackspaceTap", platform::Value::array(), platform::Value::object());
    for (char c : std::string("Ann"))
      p->actions().Run("DialogKeyTap", platform::Value::array({std::string(1, c)}),
                       platform::Value::object());
  });
  ASSERT_TRUE(ClickOn("dialog_addprofile_button_center"));
  Wait(0.6);
  EXPECT_EQ(p->profiles().GetCurrent().name, "Ann");

  ASSERT_TRUE(ClickOn("obj_menu_but_play"));
  Wait(1.6);
  ASSERT_TRUE(WindowOpen("gamemode"));
  Wait(0.5);
  ASSERT_TRUE(ClickOn("dialog_gamemode_button_center"));
  for (int i = 0; i < 20 && Room() != game::level1::Level1Spec().start_room; ++i) Wait(0.5);
  ASSERT_NE(World(), nullptr);
  EXPECT_TRUE(World()->Has("level1"));
  EXPECT_EQ(Room(), game::level1::Level1Spec().start_room);
  // The frames drew the study, and the readout's query says so.
  EXPECT_GT(p->frame_stats().DrawCalls(), 0);
}

}  // namespace
}  // namespace presenter
