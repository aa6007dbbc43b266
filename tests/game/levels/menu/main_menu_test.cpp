// The main menu room: unlock announcements, the gear and its submenu, the
// platform's entries and the personal-data deletion.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/shared/hubs.h"
#include "platform/native_stand_in_startup.h"
#include "support/menu/menu_rig.h"

namespace game::menu {
namespace {

using platform::Num;
using platform::Value;
using testing_support::DeviceOn;
using testing_support::MenuRig;

void GoToIntroAndBack(MenuRig& rig) {
  rig.Run([](World& w) { w.hubs().common.GotoRoom("rm_intro", {}); });
  rig.Advance(0.6);
  rig.Run([](World& w) { w.hubs().common.GotoRoom("rm_menu", {}); });
  rig.Advance(0.6);
}

// One saved record and the boxes it should bring up. An empty optional means the flag is never
// written, which differs from writing false: a won story announces its bonus with the start flag
// false, but not with the flag absent.
struct AnnounceCase {
  const char* label;
  std::optional<bool> std_win, std_start, ext_win, ext_start;
  // The boxes seen at the first opening, the second, and after a restart.
  std::vector<std::string> boxes;
};

// Each opening shows at most one box. With both runs won, the first opening gives "bonusunlock",
// the second "secretunlock" and the one after the restart nothing, so a box already shown must be
// remembered beyond the running game.
TEST(MainMenu, AnnouncesEachUnlockOncePerProfile) {
  const AnnounceCase cases[] = {
      {"story won", true, false, std::nullopt, std::nullopt, {"bonusunlock", "", ""}},
      {"story restarted", true, true, std::nullopt, std::nullopt, {"", "", ""}},
      {"story not won", false, false, std::nullopt, std::nullopt, {"", "", ""}},
      // A record that never had the start flag is not a finished story.
      {"story won, start absent", true, std::nullopt, std::nullopt, std::nullopt, {"", "", ""}},
      {"bonus won, start absent", std::nullopt, std::nullopt, true, std::nullopt, {"", "", ""}},
      {"both won", true, false, true, false, {"bonusunlock", "secretunlock", ""}},
      {"bonus won only", std::nullopt, std::nullopt, true, false, {"secretunlock", "", ""}},
  };
  for (const AnnounceCase& c : cases) {
    SCOPED_TRACE(c.label);
    MenuRig rig;
    rig.Run([&](World& w) {
      w.platform().profiles().Add("Ann");
      w.platform().profiles().SetCurrent("Ann");
      ProfileRecord& r = w.record();
      // Only the flags a case sets are written, so the others keep the state of a new record.
      if (c.std_win) r.progress["std"].common.gamewin = *c.std_win;
      if (c.std_start) r.progress["std"].common.gamestart = *c.std_start;
      if (c.ext_win) r.progress["ext"].common.gamewin = *c.ext_win;
      if (c.ext_start) r.progress["ext"].common.gamestart = *c.ext_start;
      w.hubs().common.SaveAll();
    });
    std::vector<std::string> seen;
    // Notes which box is open, then closes it so that the next opening starts without it. The box
    // is named by what follows the shared prefix of its text: "str_dialog_common_bonusunlock" is
    // noted as "bonusunlock", and no open box as an empty string.
    const auto look = [&] {
      const bool open = rig.WindowOpen("common");
      seen.push_back(open ? rig.platform()
                                .scene()
                                .GetParam("txt_dialog_common", "text")
                                .get<std::string>()
                                .substr(std::string("str_dialog_common_").size())
                          : "");
      if (open) rig.platform().Click("dialog_common_button_center");
      rig.Advance(0.6);
    };
    EnterMenu(rig);
    look();
    GoToIntroAndBack(rig);
    look();
    // The third look comes after a restart, so it depends on what was saved rather than on what
    // the first two openings left in memory.
    rig.Restart();
    EnterMenu(rig);
    look();
    EXPECT_EQ(seen, c.boxes);
  }
}

// Measures the angle against its value at the start, so the gear's resting position doesn't
// matter.
TEST(MainMenu, TheGearTurnsRestsAndStopsWhenTheRoomIsLeft) {
  MenuRig rig;
  EnterMenu(rig);
  platform::SceneGraph& scene = rig.platform().scene();
  // A turn of 1 s and a rest of 0.5 s: each cycle turns by an eighth (each
  // step may end a tick late).
  const double start = scene.GetNum(MainMenuRoom::kGear, Num::ang);
  rig.Advance(1.5);
  EXPECT_NEAR(scene.GetNum(MainMenuRoom::kGear, Num::ang) - start, MainMenuRoom::kGearTurn, 0.02);
  // Two more cycles make three in all, 4.5 s after the start. The tolerance triples as well, from
  // 0.02 to 0.06, because the late ticks add up over the cycles.
  rig.Advance(3.0);
  EXPECT_NEAR(scene.GetNum(MainMenuRoom::kGear, Num::ang) - start, 3 * MainMenuRoom::kGearTurn,
              0.06);
  rig.Run([](World& w) { w.hubs().common.GotoRoom("rm_intro", {}); });
  rig.Advance(0.05);
  // Sampled just after the switch is asked for. The 3 s that follow would hold two full cycles, so
  // a gear still running would show a different angle.
  const double stopped = scene.GetNum(MainMenuRoom::kGear, Num::ang);
  rig.Advance(3.0);
  EXPECT_DOUBLE_EQ(scene.GetNum(MainMenuRoom::kGear, Num::ang), stopped);
}

// The two waits bracket the half second: at 0.4 s the submenu must still be inactive, at 0.55 s
// active.
TEST(MainMenu, TheGearSubmenuOpensAndClosesAfterHalfASecondOfBlockedTaps) {
  MenuRig rig;
  EnterMenu(rig);
  platform::SceneGraph& scene = rig.platform().scene();
  MainMenuRoom& menu = *rig.Room<MainMenuRoom>();
  EXPECT_TRUE(rig.platform().Click("menu_but_gear"));
  // The tap blocker takes input at once, before any time has passed.
  EXPECT_EQ(scene.GetNum("obj_port_tap_down", Num::input), 1.0);
  rig.Advance(0.4);
  EXPECT_FALSE(menu.SubMenuActive());
  rig.Advance(0.15);
  EXPECT_TRUE(menu.SubMenuActive());
  EXPECT_EQ(scene.GetNum(MainMenuRoom::kSubMenu, Num::visible), 1.0);
  EXPECT_THAT(scene.GetParam("txt_menu_sub_menu_version_txt", "text").get<std::string>(),
              testing::EndsWith("1.0.0"));
  EXPECT_THAT(scene.GetParam("txt_menu_sub_menu_info_txt", "text").get<std::string>(),
              testing::HasSubstr("Hollow Manor"));
  EXPECT_TRUE(rig.platform().Click("spr_menu_but_back_button"));
  rig.Advance(0.55);
  EXPECT_FALSE(menu.SubMenuActive());
  EXPECT_EQ(scene.GetNum(MainMenuRoom::kSubMenu, Num::visible), 0.0);
}

// A fresh rig for each device, since the buttons are checked as the room sets them up on entry.
TEST(MainMenu, TheQuitButtonStandsOnDesktopsOnlyAndMoreGamesOnceThereAndOnlyReports) {
  for (const char* on : {"pc", "android", "ios"}) {
    SCOPED_TRACE(on);
    MenuRig rig({.device = DeviceOn(on)});
    EnterMenu(rig);
    platform::SceneGraph& scene = rig.platform().scene();
    const bool desktop = std::string(on) == "pc";
    EXPECT_EQ(scene.GetNum("menu_but_quit", Num::visible), desktop ? 1.0 : 0.0);
    if (desktop) {
      EXPECT_EQ(scene.GetNum("menu_but_quit", Num::pos_x), 128);
    }
    EXPECT_TRUE(rig.Room<MainMenuRoom>()->MoreGamesOn());
    // One More Games entry: the column's on a desktop, both on a phone.
    EXPECT_EQ(scene.GetNum("obj_menu_but_moregames", Num::visible), 1.0);
    EXPECT_EQ(scene.GetNum("menu_button_moregames", Num::visible), desktop ? 0.0 : 1.0);
    EXPECT_EQ(scene.GetNum("menu_button_moregames", Num::input), desktop ? 0.0 : 1.0);
    // Runs the button's handler directly instead of clicking, because on a desktop the button is
    // hidden and takes no input.
    rig.Run([](World& w) {
      const auto h =
          w.platform().scene().GetHandler("menu_button_moregames", platform::InputEvent::MouseDown);
      if (h) h->fn(Value::object());
    });
    // Neither native call may go out, on any of the three devices.
    EXPECT_EQ(rig.platform().bridge().Count(platform::startup_calls::kMoreGames), 0u);
    EXPECT_EQ(rig.platform().bridge().Count(platform::startup_calls::kOpenUrl), 0u);
  }
}

// Consent is given before the menu opens, so the consent window expected at the end has to come
// from the deletion.
TEST(MainMenu, DeletingPersonalDataStopsTheMenuSoundsAndAsksForConsentAgain) {
  MenuRig rig;
  rig.Run([](World& w) {
    w.platform().profiles().Add("Ann");
    w.platform().profiles().SetCurrent("Ann");
    w.hubs().common.SaveAll();
  });
  rig.platform().bridge().Call("setConsent", Value{{"value", 1}});
  EnterMenu(rig);
  EXPECT_TRUE(rig.platform().sound().IsPlaying("audio/aud_main_theme_mus"));
  // The dialog is requested over the native bridge, not through a menu button.
  rig.platform().bridge().Call(platform::NativeBridge::kPortWindow,
                               Value{{"args", {"dialog", "show", "personaldata"}}});
  rig.Advance(0.6);
  ASSERT_TRUE(rig.WindowOpen("system"));
  EXPECT_TRUE(rig.platform().Click("but_dialog_system_button_right"));
  rig.Advance(1.2);
  EXPECT_FALSE(rig.platform().sound().IsPlaying("audio/aud_main_theme_mus"));
  EXPECT_FALSE(rig.platform().sound().IsPlaying("audio/aud_main_menu_env"));
  // The game is back in the start-up room at its first logo, with the consent window open.
  EXPECT_EQ(rig.Current(), "rm_intro");
  EXPECT_EQ(rig.Room<IntroRoom>()->LogoNumber(), 1);
  EXPECT_TRUE(rig.WindowOpen("gdpr"));
  // The profile list outlives the deletion: Ann is still on it.
  EXPECT_EQ(rig.platform().profiles().Names(), std::vector<std::string>{"Ann"});
}

}  // namespace
}  // namespace game::menu
