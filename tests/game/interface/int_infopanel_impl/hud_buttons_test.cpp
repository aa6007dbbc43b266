// The menu, map, reset and change-difficulty buttons and the mini-game info
// panel over their real layouts in the fixture chapter: placements, hover
// fades, presses reaching their handlers, the info text and the slides.
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "game/interface/int_infopanel_impl/infopanel_look.h"
#include "game/shared/common/message_ids.h"
#include "game/shared/hubs.h"
#include "game/shared/interface/widget_ids.h"
#include "platform/notices.h"
#include "support/hud/hud_rig.h"

namespace game {
namespace {

using platform::Num;
using testing_support::ChapterJournal;
using testing_support::FixtureScene;
using testing_support::HudRig;
using testing_support::HudRigSetup;

// The panel object carries the slide in pos_y, while visibility, input and activity are switched
// on the content object. The tests read both to follow a showing.
constexpr const char* kPanel = "obj_int_infopanel";
constexpr const char* kContent = "obj_int_infopanel_impl";
constexpr const char* kReset = "obj_int_button_reset_impl";

// The fixture's mini-game, with an info variant.
class VariantLock : public FixtureScene {
 public:
  explicit VariantLock(ChapterJournal& journal) : FixtureScene("mg_lock", {}, journal) {}
  std::optional<std::string> GetInfo() override { return variant; }
  // Static because the platform creates the scene through a factory and the tests hold no pointer
  // to it. The value outlives a test, so the fixture resets it.
  static inline std::optional<std::string> variant;
};

HudRigSetup ButtonsSetup(bool widescreen = true) {
  return {.folders = {"shared/interface/int_button_menu", "interface/int_button_menu_impl",
                      "shared/interface/int_button_map", "interface/int_button_map_impl",
                      "shared/interface/int_button_reset", "interface/int_button_reset_impl",
                      "shared/interface/int_infopanel", "interface/int_infopanel_impl",
                      "interface/int_button_cd"},
          .widescreen = widescreen,
          .before = [](platform::Platform& p, ChapterJournal& journal) {
            // Registered under the mini-game's module path, so entering mg_lock creates this scene
            // with its settable info variant. The factory keeps the journal by reference, and the
            // journal must live as long as scenes can be made.
            p.modules().Register("assets/levels/level1/mg_lock/mod_lock",
                                 [&journal] { return std::make_unique<VariantLock>(journal); });
          }};
}

class HudButtonsTest : public ::testing::Test {
 protected:
  HudButtonsTest() : rig(ButtonsSetup()) {
    // Clears what an earlier test in the same process may have left in the static variant, before
    // any scene can read it.
    VariantLock::variant.reset();
    rig.Run([&] {
      Interface& hud = rig.hud();
      hud.WidgetAdd(InterfaceWidget_BtnMenu, {.z = 15});
      hud.WidgetAdd(InterfaceWidget_BtnMap, {.z = 15});
      // The panel is added before the reset and change-difficulty buttons, because those are
      // parented to slots inside it.
      hud.WidgetAdd(InterfaceWidget_InfoPanel, {.z = 12});
      hud.ButtonResetAdd(std::nullopt);
      hud.ButtonChangeDifficultyAdd(std::nullopt);
    });
  }
  // Enters the room without a fade and gives it a second before showing the mini-game. No wait
  // follows the showing, so a caller can watch the panel's slide from its first moment.
  void StartMiniGame() {
    rig.Run([&] { rig.hubs().common.GotoRoom("mg_lock", {.fade = false}); });
    rig.Wait(1.0);
    rig.Run([&] { rig.hubs().cmn.MiniGameShow(std::nullopt, {}); });
  }
  double PanelY() { return rig.Num(kPanel, Num::pos_y); }

  HudRig rig;
};

TEST_F(HudButtonsTest, NarrowAndWidePlacementsFollowTheSetting) {
  struct Case {
    bool wide;
    double menu_x, ornament, map_x, reset_slot_x;
  };
  EXPECT_EQ(rig.scene().ParentName("int_button_reset"), "obj_int_infopanel_reset");
  EXPECT_EQ(rig.scene().ParentName("int_button_cd"), "obj_int_infopanel_cd");
  EXPECT_EQ(rig.Num("int_button_menu", Num::pos_z), 15);
  EXPECT_EQ(rig.Num("int_infopanel", Num::pos_z), 12);
  // Goes back to narrow at the end, to show that the wide placement leaves nothing behind. Wide
  // moves the menu, the map and the reset slot left by 171, as from 70 to -101, and the
  // change-difficulty slot mirrors the reset slot.
  for (const Case& c : {Case{false, 70, 0, 152, -485}, Case{true, -101, 1, -19, -656},
                        Case{false, 70, 0, 152, -485}}) {
    rig.platform().device().SetWidescreen(c.wide);
    // Changing the setting alone is not the trigger used here: the notice makes the widgets place
    // themselves again, and the new values are read without any wait.
    rig.platform().bus().Send(platform::notices::kTexturesReloaded);
    EXPECT_EQ(rig.Num("int_button_menu_impl", Num::pos_x), c.menu_x) << c.wide;
    EXPECT_EQ(rig.Num("spr_int_button_menu_skull_left", Num::alp), c.ornament) << c.wide;
    EXPECT_EQ(rig.Num("int_button_map_impl", Num::pos_x), c.map_x) << c.wide;
    EXPECT_EQ(rig.Num("obj_int_infopanel_reset", Num::pos_x), c.reset_slot_x) << c.wide;
    EXPECT_EQ(rig.Num("obj_int_infopanel_cd", Num::pos_x), -c.reset_slot_x) << c.wide;
  }
}

TEST(HudButtonsPlacement, NarrowScreenAtChapterStart) {
  // Starts narrow and sends no notice, so the placement has to be right from the moment the
  // widgets are added.
  HudRig rig(ButtonsSetup(false));
  rig.Run([&] {
    rig.hud().WidgetAdd(InterfaceWidget_BtnMenu, {.z = 15});
    rig.hud().WidgetAdd(InterfaceWidget_BtnMap, {.z = 15});
  });
  EXPECT_EQ(rig.Num("int_button_menu_impl", Num::pos_x), 70);
  EXPECT_EQ(rig.Num("spr_int_button_menu_skull_left", Num::alp), 0);
  EXPECT_EQ(rig.Num("int_button_map_impl", Num::pos_x), 152);
}

TEST_F(HudButtonsTest, HoverFadesFollowThePerformanceMode) {
  // The map's focus comes up to half alpha only.
  ASSERT_TRUE(rig.Hover("obj_int_button_map_button"));
  rig.Wait(0.3);
  EXPECT_NEAR(rig.Num("spr_int_button_map_button_focus", Num::alp), 0.5, 1e-6);
  rig.MoveTo(512, 300);
  rig.Wait(0.3);
  EXPECT_EQ(rig.Num("spr_int_button_map_button_focus", Num::alp), 0);
  // The reset button sits in the info panel, so a mini-game must be on and the panel in place
  // before the button can be hovered.
  StartMiniGame();
  rig.Wait(0.5);
  for (bool performance : {false, true}) {
    rig.platform().device().SetPerformanceMode(performance);
    ASSERT_TRUE(rig.Hover(kReset));
    rig.Wait(0.3);
    EXPECT_NEAR(rig.Num("spr_int_button_reset_focus", Num::alp), 1.0, 1e-6) << performance;
    // Performance mode leaves out the animated glow and keeps the plain focus sprite, so the
    // button still answers the pointer.
    EXPECT_NEAR(rig.Num("anm_int_button_reset_focus", Num::alp), performance ? 0.0 : 1.0, 1e-6)
        << performance;
    rig.MoveTo(512, 300);
    rig.Wait(0.3);
    EXPECT_EQ(rig.Num("spr_int_button_reset_focus", Num::alp), 0) << performance;
    EXPECT_EQ(rig.Num("anm_int_button_reset_focus", Num::alp), 0) << performance;
  }
  // The menu's hover is the rules layer's, with its animation unless the
  // performance mode is on.
  rig.platform().device().SetPerformanceMode(false);
  ASSERT_TRUE(rig.Hover("obj_int_button_menu"));
  rig.Wait(0.3);
  EXPECT_NEAR(rig.Num("spr_int_button_menu_focus", Num::alp), 1.0, 1e-6);
  EXPECT_NEAR(rig.Num("anm_int_button_menu_focus", Num::alp), 1.0, 1e-6);
}

TEST_F(HudButtonsTest, EachPressReachesItsHandlerOnce) {
  std::vector<std::string> seen;
  // The handlers are replaced by recorders, so the order and number of calls are seen without the
  // real actions running and changing the scene between two presses.
  CommonImpl& rules = rig.hubs().common_impl;
  rules.ButtonMap_Click = [&] { seen.push_back("map"); };
  rules.ButtonReset_Click = [&] { seen.push_back("reset"); };
  rules.ButtonChangeDifficulty_Click = [&] { seen.push_back("cd"); };
  rules.ButtonMenu_Click = [&] { seen.push_back("menu"); };
  // The menu press is recorded twice, once by its handler and once as a request for the options
  // window with the parameter "game". That is why four presses give five entries.
  rig.hubs().common.DialogWindowShow = [&](const std::string& dialog,
                                           const std::optional<std::string>& param, bool) {
    seen.push_back("window " + dialog + " " + param.value_or("-"));
  };
  StartMiniGame();
  rig.Wait(0.5);
  rig.Run([&] {
    rig.hud().ButtonChangeDifficultyShow();
    rig.hud().ButtonChangeDifficultyUpdate(1);
  });
  EXPECT_EQ(rig.Text("txt_int_button_cd"), "str_int_button_cd_hard");
  ASSERT_TRUE(rig.Click("obj_int_button_menu"));
  ASSERT_TRUE(rig.Click("spr_int_button_map_button"));
  ASSERT_TRUE(rig.Click(kReset));
  ASSERT_TRUE(rig.Click("obj_int_button_cd"));
  EXPECT_EQ(seen, (std::vector<std::string>{"menu", "window options game", "map", "reset", "cd"}));
  rig.Run([&] {
    rig.hud().ButtonChangeDifficultyUpdate(0);
    rig.hud().ButtonChangeDifficultyHide();
  });
  EXPECT_EQ(rig.Text("txt_int_button_cd"), "str_int_button_cd_casual");
  EXPECT_FALSE(rig.Click("obj_int_button_cd"));
  // A scene that must not be left switches the map group's input off.
  rig.scene().SetNum("obj_int_button_map_impl", Num::input, 0);
  rig.Click("spr_int_button_map_button");
  EXPECT_EQ(seen.size(), 5u);
}

TEST_F(HudButtonsTest, InfoTextNamesTheGameTheZoneAndTheVariant) {
  StartMiniGame();
  EXPECT_EQ(rig.Text("txt_int_infopanel_text"), "ifo_lock");
  EXPECT_EQ(rig.Num("txt_int_infopanel_text", Num::font_size), 20);
  // A changed variant does not show by itself. InfoPanelUpdateText asks the scene again and
  // appends the answer to the id: ifo_lock becomes ifo_lock_hard.
  VariantLock::variant = "hard";
  rig.Run([&] { rig.hud().InfoPanelUpdateText(); });
  EXPECT_EQ(rig.Text("txt_int_infopanel_text"), "ifo_lock_hard");
  rig.Run([&] { rig.hubs().cmn.MiniGameHide(std::nullopt); });
  rig.Wait(0.5);
  // A mini-game inside a zone of a room.
  rig.Run([&] { rig.hubs().common.GotoRoom("rm_hall", {.fade = false}); });
  rig.Wait(1.0);
  rig.Run([&] { rig.hubs().common.GotoSubRoom("zz_cabinet", std::nullopt); });
  rig.Wait(1.0);
  // The zone's name takes the place of the room's in the id. The variant is still "hard", but it
  // belongs to the lock's scene and must not appear here.
  rig.Run([&] { rig.hubs().cmn.MiniGameShow(std::string("cabinet"), {}); });
  EXPECT_EQ(rig.Text("txt_int_infopanel_text"), "ifo_cabinet");
}

TEST_F(HudButtonsTest, WinSlidesThePanelOutBeforeTheWinHandlers) {
  StartMiniGame();
  EXPECT_EQ(PanelY(), InfoPanelLook::kHiddenY);
  EXPECT_EQ(rig.Num(kContent, Num::visible), 1);
  // Half of the 0.4 s slide. The content is visible from the start but takes no input until the
  // panel has arrived.
  rig.Wait(0.2);
  EXPECT_LT(PanelY(), InfoPanelLook::kHiddenY);
  EXPECT_EQ(rig.Num(kContent, Num::input), 0);
  rig.Wait(0.2);
  EXPECT_EQ(PanelY(), InfoPanelLook::kShownY);
  EXPECT_EQ(rig.Num(kContent, Num::input), 1);
  std::vector<std::string> at_win;
  // The handler notes the panel's state at the moment it is called, which could not be told from
  // the state after the dispatch.
  rig.Run([&] {
    rig.hubs().cmn.AddSubscriber(
        "win_lock",
        [&] {
          const bool sliding =
              rig.platform().tracks().IsPlaying(kPanel, platform::TrackTarget::Of(Num::pos_y));
          at_win.push_back(
              fmt::format("sliding={} input={}", sliding, rig.Num(kContent, Num::input)));
        },
        std::nullopt);
  });
  // As a mini-game wins: the panel goes, then the win event is done.
  rig.Run([&] {
    // All three calls run in one dispatch with no time between them, so the handler must find the
    // slide already playing and input already off. The single entry in at_win also shows that
    // marking the event done and calling its handler do not run it twice.
    rig.hubs().cmn.MiniGameHide(std::nullopt);
    rig.hubs().cmn.SetEventDone("win_lock");
    rig.hubs().cmn.CallEventHandler("win_lock", {});
  });
  EXPECT_EQ(at_win, std::vector<std::string>{"sliding=true input=0"});
  rig.Wait(0.4);
  EXPECT_EQ(PanelY(), InfoPanelLook::kHiddenY);
  EXPECT_EQ(rig.Num(kContent, Num::visible), 0);
  EXPECT_EQ(rig.Num(kContent, Num::active), 0);
}

TEST_F(HudButtonsTest, HideDuringTheSlideInLeavesFromWhereThePanelStands) {
  StartMiniGame();
  rig.Wait(0.2);
  const double y = PanelY();
  // Makes sure the panel is still on its way, as the test would prove nothing with a panel already
  // at rest. Larger y is further out, towards kHiddenY.
  ASSERT_GT(y, InfoPanelLook::kShownY);
  rig.Run([&] { rig.hud().InfoPanelHide(); });
  // A single tick is enough to tell a slide that goes on from the present place from one that
  // first jumps to either end.
  rig.Wait(platform::Platform::kTick);
  EXPECT_GE(PanelY(), y);
  EXPECT_LT(PanelY(), InfoPanelLook::kHiddenY);
  rig.Wait(0.4);
  EXPECT_EQ(PanelY(), InfoPanelLook::kHiddenY);
  EXPECT_EQ(rig.Num(kContent, Num::visible), 0);
  // A showing after a half slide-out starts from the bottom again.
  rig.Run([&] { rig.hud().InfoPanelShow(); });
  rig.Wait(0.1);
  rig.Run([&] { rig.hud().InfoPanelHide(); });
  // A showing does not continue from where the panel stands, as a hiding does. It puts the panel
  // back at kHiddenY and needs the full 0.4 s again.
  rig.Run([&] { rig.hud().InfoPanelShow(); });
  EXPECT_EQ(PanelY(), InfoPanelLook::kHiddenY);
  rig.Wait(0.4);
  EXPECT_EQ(PanelY(), InfoPanelLook::kShownY);
}

}  // namespace
}  // namespace game
