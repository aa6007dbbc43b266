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
#include "support/platform/test_platform_options.h"
#include "support/window/game_window_fixture.h"
#include "support/window/window_player.h"

namespace presenter {
namespace {

class MenuWindowTest : public testing_support::GameWindowFixture {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(GameWindowFixture::SetUp());
    if (IsSkipped()) return;
    ASSERT_NO_FATAL_FAILURE(OpenWindow({.letterboxed = false}));
    p->Launch(game::paths::kCommon);
  }

  void Wait(double seconds) { player->Wait(seconds); }
  bool ClickOn(const std::string& object) { return player->ClickOn(object); }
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
