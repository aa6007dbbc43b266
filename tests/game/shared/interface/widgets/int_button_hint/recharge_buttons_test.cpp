// The hint and skip buttons: recharge per mode, the recharge animation, the
// clicks they send, the developer keys and the saved fractions.
#include <cmath>

#include <gtest/gtest.h>

#include "game/interface/int_button_hint_impl/button_hint_look.h"
#include "game/shared/common/message_ids.h"
#include "game/shared/hubs.h"
#include "game/shared/interface/widgets/int_button_hint/button_hint_widget.h"
#include "game/shared/interface/widgets/int_button_skip/button_skip_widget.h"
#include "platform/notices.h"
#include "support/hud/tools_rig.h"

namespace {

using platform::Num;
using testing_support::ToolsRig;

class RechargeButtonsTest : public ::testing::Test {
 protected:
  // The profile has to exist before the start, since the start reads the mode and the saved
  // fractions from it.
  void Begin(int gamemode) {
    rig_.NewProfile(gamemode);
    rig_.Start();
  }
  // Looked up anew on each call, so no reference is carried over a restart.
  game::ButtonHintWidget& Hint() {
    return *rig_.world().FindAs<game::ButtonHintWidget>(game::ButtonHintWidget::kName);
  }
  game::ButtonSkipWidget& Skip() {
    return *rig_.world().FindAs<game::ButtonSkipWidget>(game::ButtonSkipWidget::kName);
  }
  bool Visible(std::string_view object) { return rig_.scene().GetNum(object, Num::visible) > 0.5; }
  double Frame(std::string_view object) { return rig_.scene().GetNum(object, Num::frame); }
  void ReloadHint(double f) {
    rig_.Run([&] { rig_.hud().ButtonHintReload(f); });
  }

  ToolsRig rig_;
};

// The full time comes from the mode and the custom settings together, and the same choice decides
// between the normal and the hardcore look.
TEST_F(RechargeButtonsTest, FullTimeFollowsTheMode) {
  struct Case {
    int gamemode;
    bool custom_hint;
    double custom_value;
    double full;
    bool hardcore_look;
  };
  // In the last row the custom hint is off, so its 45 s are ignored: the time is the plain 60 s
  // and the look is the hardcore one.
  const Case cases[] = {
      {0, true, 60, 30, false},  // casual halves the configured 60 s
      {1, true, 60, 60, false},
      {2, true, 60, 60, true},
      {3, true, 45, 45, false},  // a custom value is never halved
      {3, false, 45, 60, true},
  };
  Begin(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gamemode);
    game::ProfileRecord& record = rig_.world().record();
    record.gamemode = c.gamemode;
    record.gamemode_custom.hint = c.custom_hint;
    record.gamemode_custom.hint_value = c.custom_value;
    // The payload says mode 0 in every case while the record changes, so the expected looks can
    // only come from the record. The notice just makes the button read it again.
    rig_.Run([&] { rig_.platform().bus().Send(platform::notices::kGameMode, {{"mode", 0}}); });
    ReloadHint(1.0);
    EXPECT_EQ(Hint().GetTimeFull(), c.full);
    EXPECT_DOUBLE_EQ(Hint().GetTime(), 1.0);
    EXPECT_EQ(Visible("obj_int_button_hint_hardcore"), c.hardcore_look);
    EXPECT_NE(Visible("obj_int_button_hint_active"), c.hardcore_look);
  }
}

// Follows one 30 s recharge through its phases: the start, the long run of frames, the end
// animation and the return to the ready look.
TEST_F(RechargeButtonsTest, FullRechargeRunsItsFramesAndEndsReady) {
  Begin(0);
  EXPECT_EQ(Hint().GetTime(), 0.0);  // before any recharge
  ReloadHint(1.0);
  EXPECT_TRUE(Hint().Charging());
  EXPECT_EQ(rig_.Sounds("audio/aud_hint_close"), 1);
  EXPECT_TRUE(Visible("obj_int_button_hint_reload"));
  EXPECT_FALSE(Visible("obj_int_button_hint_static"));
  rig_.Wait(15.0);
  EXPECT_NEAR(Hint().GetTime(), 0.5, 0.01);
  // Half of the 26.5 s of recharge frames after the 0.5 s start offset.
  EXPECT_NEAR(Frame("anm_int_button_hint_reload"), 800 * 14.5 / 26.5, 2.0);
  EXPECT_EQ(Frame("anm_int_button_hint_reload_fx"), Frame("anm_int_button_hint_reload"));
  EXPECT_FALSE(Visible("anm_int_button_hint_reload_end"));
  // 15 + 13.5 = 28.5 s have passed of 30.
  rig_.Wait(13.5);  // 1.5 s left: the end animation steps
  EXPECT_TRUE(Visible("anm_int_button_hint_reload_end"));
  EXPECT_NEAR(Frame("anm_int_button_hint_reload_end"), 350, 10);
  // The opening sound belongs to the start of the end animation, so it has already played here.
  // The count must still be 1 after the recharge is over.
  EXPECT_EQ(rig_.Sounds("audio/aud_hint_open"), 1);
  // Slightly more than the 1.5 s left, so the recharge is surely past its end.
  rig_.Wait(1.6);
  EXPECT_FALSE(Hint().Charging());
  EXPECT_TRUE(Visible("obj_int_button_hint_static"));
  EXPECT_FALSE(Visible("obj_int_button_hint_reload"));
  EXPECT_EQ(rig_.Sounds("audio/aud_hint_open"), 1);
}

// Mode 1 has the full 60 s, so a fraction of 0.5 starts with 30 s left and 0.01 with 0.6 s.
TEST_F(RechargeButtonsTest, PartialAndTinyFractions) {
  rig_.NewProfile(1);
  rig_.Start();
  ReloadHint(0.5);
  EXPECT_DOUBLE_EQ(Hint().GetTime(), 0.5);
  // The closing sound goes with a recharge from the full time, so a reload that starts midway must
  // stay silent.
  EXPECT_EQ(rig_.Sounds("audio/aud_hint_close"), 0);  // not from the beginning
  ReloadHint(0.01);  // 0.6 s drops to no recharge
  EXPECT_FALSE(Hint().Charging());
  EXPECT_EQ(Hint().GetTime(), 0.0);
}

// In the 30 s recharge the frames take 26.5 s and the other phases 3.5 s. A full time of 3 s
// leaves no room for frames, so the button becomes ready without charging.
TEST_F(RechargeButtonsTest, TimesWithinTheFixedPhasesRechargeAtOnce) {
  Begin(3);
  rig_.world().record().gamemode_custom.hint_value = 3.0;
  ReloadHint(1.0);
  EXPECT_FALSE(Hint().Charging());
  rig_.Wait(0.5);
  EXPECT_TRUE(Visible("obj_int_button_hint_static"));
}

// A click is reported whether or not the button is charged, and the payload carries the state for
// the receiver to act on.
TEST_F(RechargeButtonsTest, ClicksSayWhetherCharged) {
  Begin(0);
  std::vector<platform::Value> hint, skip;
  rig_.platform().bus().Subscribe(std::string(game::Event_ButtonHint_Click),
                                  [&](const platform::Value& p) { hint.push_back(p); });
  rig_.platform().bus().Subscribe(std::string(game::Event_ButtonSkip_Click),
                                  [&](const platform::Value& p) { skip.push_back(p); });
  ReloadHint(1.0);
  ASSERT_TRUE(rig_.platform().Click("obj_int_button_hint_button"));
  ASSERT_EQ(hint.size(), 1u);
  EXPECT_EQ(hint[0]["hint_state"], false);
  // The click on a charging button must not cut the recharge short.
  EXPECT_TRUE(Hint().Charging());
  rig_.Run([&] { rig_.hud().ButtonSkipShow(); });
  // Lets the showing of the skip button finish before it is pressed.
  rig_.Wait(0.4);
  rig_.Run([&] { Skip().MouseDown(); });
  ASSERT_EQ(skip.size(), 1u);
  EXPECT_EQ(skip[0]["skip_ready"], true);
  // A click on a ready skip button goes all the way to the mini-game port, not just to the
  // message.
  EXPECT_TRUE(rig_.world().hubs().port.skip_mg);
}

// Input goes off at the start of hiding but comes back only at the end of showing, so no click
// gets through while the button fades either way.
TEST_F(RechargeButtonsTest, HiddenButtonTakesNoClickAndShowGivesInputAtTheEnd) {
  Begin(0);
  rig_.Run([&] { rig_.hud().ButtonHintHide(); });
  EXPECT_EQ(rig_.scene().GetNum("obj_int_button_hint_impl", Num::input), 0.0);
  rig_.Wait(0.35);
  EXPECT_FALSE(Visible("obj_int_button_hint_impl"));
  rig_.Run([&] { rig_.hud().ButtonHintShow(); });
  EXPECT_EQ(rig_.scene().GetNum("obj_int_button_hint_impl", Num::input), 0.0);
  rig_.Wait(0.35);
  EXPECT_EQ(rig_.scene().GetNum("obj_int_button_hint_impl", Num::input), 1.0);
}

// Each key finishes the recharge of its own button only: 72 for the hint, 83 for the skip.
TEST_F(RechargeButtonsTest, DeveloperKeys) {
  Begin(0);
  auto key = [&](int code) {
    rig_.Run([&] { rig_.platform().bus().Send(platform::notices::kCheatKey, {{"key", code}}); });
  };
  key(72);  // ready hint button: nothing
  EXPECT_FALSE(Hint().Charging());
  ReloadHint(1.0);
  key(83);  // the skip key leaves the hint button alone
  EXPECT_TRUE(Hint().Charging());
  key(72);
  EXPECT_FALSE(Hint().Charging());
  rig_.Run([&] { rig_.hud().ButtonSkipReload(1.0, std::nullopt); });
  key(83);
  EXPECT_FALSE(Skip().Charging());
}

// The look's discharge animation is started first and the reload follows in the same dispatch, so
// the start animation must still be visible after the reload. The timer alone ends the recharge,
// 30 s later.
TEST_F(RechargeButtonsTest, SkipEndsOnItsTimerAndWaitsForTheDischarge) {
  Begin(0);
  rig_.Run([&] {
    rig_.world().FindAs<game::RechargeLook>("int_button_skip_impl")->StartAnimReload();
    rig_.hud().ButtonSkipReload(1.0, std::nullopt);
  });
  EXPECT_EQ(rig_.Sounds("audio/aud_hint_close"), 1);
  EXPECT_TRUE(Visible("anm_int_button_skip_reload_start"));
  rig_.Wait(30.0);
  EXPECT_FALSE(Skip().Charging());
  EXPECT_EQ(rig_.hud().ButtonSkipGetTime(), 0.0);
}

// Stores both fractions, restarts and checks that each button goes on from where it was. After 10
// s of 30 the share left is 20/30, about 0.667.
TEST_F(RechargeButtonsTest, FractionsSurviveAChapterLoad) {
  Begin(0);
  ReloadHint(1.0);
  rig_.Run([&] { rig_.hud().ButtonSkipReload(1.0, std::nullopt); });
  rig_.Wait(10.0);
  // What the framework stores at application close.
  game::ProgressSet& set = rig_.world().record().progress["std"];
  set.common.hinttimer = rig_.hud().ButtonHintGetTime();
  set.events["win_lock"].skiptimer = rig_.hud().ButtonSkipGetTime();
  EXPECT_NEAR(set.common.hinttimer, 20.0 / 30.0, 0.01);
  // Copied by value, so the last step does not reach through the set after the restart.
  const std::optional<double> skiptimer = set.events["win_lock"].skiptimer;
  ASSERT_TRUE(skiptimer);
  rig_.Save();
  rig_.Restart();
  rig_.Start();
  // The chapter load applied the hint fraction: just under 20 s of 30 left,
  // kept in whole seconds (19), less the 2 s the start has run since.
  EXPECT_TRUE(Hint().Charging());
  EXPECT_NEAR(Hint().GetTimeRemain(), 17.0, 0.1);
  // The rules layer applies the mini-game's saved fraction at its next entry.
  rig_.Run([&] { rig_.hud().ButtonSkipReload(*skiptimer, std::nullopt); });
  // The tolerance of 0.04 is 1.2 s of 30, enough for one second lost to rounding: 19/30 is about
  // 0.633, which is 0.033 off.
  EXPECT_NEAR(rig_.hud().ButtonSkipGetTime(), 20.0 / 30.0, 0.04);
}

// The rules layer's entry with a multiplier recharges for longer than the
// full time; leaving stores the share of that length, so the next entry at
// the same multiplier recharges for the time that was left.
TEST_F(RechargeButtonsTest, AMiniGameReenteredRechargesTheSkipForTheTimeLeft) {
  Begin(0);  // 30 s full time, the casual multiplier
  game::ProgressEntry& win = rig_.world().record().progress["std"].events["win_lock"];
  game::Cmn& cmn = rig_.world().hubs().cmn;
  rig_.Run([&] { cmn.MiniGameShow("lock", {.skip_multiplier = 1.0}); });
  ASSERT_TRUE(Skip().Charging());
  const double first = Skip().GetTimeRemain();
  // Longer than the plain full time, so a share measured against 30 s could exceed 1. The range
  // checks on the stored value below rule that out.
  EXPECT_GT(first, 30.0);
  // Already past the 30 s full time, yet the recharge must still have time left to store.
  rig_.Wait(33.0);
  const double left = Skip().GetTimeRemain();
  rig_.Run([&] { cmn.MiniGameHide("lock"); });
  ASSERT_TRUE(win.skiptimer);
  EXPECT_GE(*win.skiptimer, 0.0);
  EXPECT_LE(*win.skiptimer, 1.0);
  // Time spent outside the mini-game must not count. If it did, the next entry would start about 5
  // s lower and fail the last check.
  rig_.Wait(5.0);
  rig_.Run([&] { cmn.MiniGameShow("lock", {.skip_multiplier = 1.0}); });
  EXPECT_LE(Skip().GetTimeRemain(), left + 1e-6);
  // Storing and restoring may lose up to a second but must never add time, hence the one-sided
  // bounds around the time left.
  EXPECT_GT(Skip().GetTimeRemain(), left - 1.0);
}

// Changing the device flag does not move the look by itself here. The textures notice follows each
// change, and the position and the skull are checked after it.
TEST_F(RechargeButtonsTest, WideScreenPlacesTheLook) {
  Begin(0);
  rig_.platform().device().SetWidescreen(false);
  rig_.Run([&] {
    rig_.platform().bus().Send(platform::notices::kTexturesReloaded);
  });
  EXPECT_EQ(rig_.scene().GetNum("int_button_hint_impl", Num::pos_x), 956);
  EXPECT_EQ(rig_.scene().GetNum("spr_int_button_hint_skull_right", Num::alp), 0);
  rig_.platform().device().SetWidescreen(true);
  rig_.Run([&] {
    rig_.platform().bus().Send(platform::notices::kTexturesReloaded);
  });
  EXPECT_EQ(rig_.scene().GetNum("int_button_hint_impl", Num::pos_x), 1127);
  EXPECT_EQ(rig_.scene().GetNum("spr_int_button_hint_skull_right", Num::alp), 1);
}

}  // namespace
