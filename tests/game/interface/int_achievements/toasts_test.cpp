// The achievement, collectible and coin toasts over their real layouts:
// slides and their return legs, the award queue, hover holding the toast,
// the coin counter, clicks with a zone open and the layout update.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/interface/int_achievements/achievements_toast.h"
#include "game/interface/int_button_collectibles/collectibles_toast.h"
#include "game/interface/int_button_collectibles2/coins_toast.h"
#include "game/shared/hubs.h"
#include "platform/notices.h"
#include "support/hud/toasts_rig.h"

namespace game {
namespace {

using platform::Num;
using platform::Value;
using testing_support::ToastsRig;

// Plays the three toasts over the rig's clock and compares where their bodies stand with where the
// timing puts them. Run makes a call, Wait lets time pass, and X, Num, Text and Sounds read the
// result. Most waits come from one pattern: 0.6 s to slide in, 3 s shown, 0.6 s to slide out. A
// toast shown again too early first returns to its start and then comes in anew. Where several
// cases share one rig, each waits its toast out before the next begins.
constexpr const char* kAchBody = "obj_int_achievements";
constexpr const char* kItemBody = "obj_int_button_collectibles";
constexpr const char* kCoinBody = "obj_int_button_collectibles2";

AchievementsToast& Ach(ToastsRig& rig) {
  return *rig.world().FindAs<AchievementsToast>(AchievementsToast::kName);
}
void ShowItem(ToastsRig& rig, const std::string& name) {
  rig.Run([&] {
    rig.world().Find("int_button_collectibles")->CallOperation("Show", Value::array({1, name}));
  });
}
// The record and the argument carry the same count, and the record is set first. The counter then
// starts from one less: ShowCoin(rig, 10) rolls from 09 to 10.
void ShowCoin(ToastsRig& rig, int count) {
  rig.Run([&] {
    rig.world().record().collectibles2 = Value{{"count", count}};
    rig.world().Find("int_button_collectibles2")->CallOperation("Show", Value::array({count}));
  });
}

TEST(ToastsTest, ThreeAwardsFromOneWinPassByAndTheLastHolds) {
  ToastsRig rig;
  // A fast hidden-object win without hints, the third fast one in a row,
  // earns three at once.
  rig.Run([&] {
    (*rig.world().record().achievements)["count"]["ho_3"] = 2;
    rig.world().record().progress["std"].events["win_desk"] = ProgressEntry{};
    rig.hubs().common_impl.PassingHoStart(std::string("ho_desk"));
  });
  rig.Wait(10.0);
  rig.Run([&] { rig.hubs().common_impl.PassingHoWin(std::string("ho_desk")); });
  // The names are taken as they come instead of being fixed here, so the test does not depend on
  // the order in which the three awards are queued.
  std::vector<std::string> names{Ach(rig).CurrentAchiev()};
  EXPECT_EQ(rig.Text("txt_int_achievements_achiev_name"), "str_achievements_name_" + names[0]);
  EXPECT_EQ(rig.scene().GetParam("spr_int_achievements_icon", "res"),
            "assets/levels/menu/rm_achievements/layers/mini/" + names[0] + "_icon");
  rig.Wait(0.5);
  const double x_first = rig.X(kAchBody);
  EXPECT_LT(x_first, 390);
  names.push_back(Ach(rig).CurrentAchiev());
  rig.Wait(0.5);
  names.push_back(Ach(rig).CurrentAchiev());
  EXPECT_NE(names[0], names[1]);
  EXPECT_NE(names[1], names[2]);
  // All three show sounds have come within one second, while the hide sound is heard once in the
  // whole test: the two awards that pass by leave without it.
  EXPECT_EQ(rig.Sounds("aud_achievement_show"), 3);
  // The third: back to the start and in again, then 3 s, then out.
  const double third_x = rig.X(kAchBody);
  // The time allowed for the return leg grows with the distance left to the start at 390: from x
  // 226 it is 164 * 0.6 / 328 = 0.3 s. The full slide of 0.6 s follows.
  const double back = (390 - third_x) * 0.6 / 328;
  rig.Wait(back + 0.6);
  EXPECT_EQ(rig.X(kAchBody), 12);
  EXPECT_EQ(rig.Num(kAchBody, Num::input), 1);
  // These two waits close in on the 3 s hold: after 2.9 s the body has not moved, and 0.1 s more
  // plus the slide of 0.6 s put it back at 390.
  rig.Wait(2.9);
  EXPECT_EQ(rig.X(kAchBody), 12);
  rig.Wait(0.1 + 0.6);
  EXPECT_EQ(rig.X(kAchBody), 390);
  EXPECT_EQ(rig.Num("obj_int_achievements_root", Num::visible), 0);
  EXPECT_EQ(Ach(rig).CurrentAchiev(), "");
  EXPECT_EQ(rig.Sounds("aud_achievement_hide"), 1);
}

// A name handed straight to the toast slides in at once, past the award
// queue, and earns nothing.
TEST(ToastsTest, ANameShownDirectlySlidesInAndEarnsNothing) {
  ToastsRig rig;
  rig.Run([&] {
    rig.world().Find("common_impl")->CallOperation("ShowAchievementPart",
                                                   Value::array({"ho_one_min"}));
  });
  EXPECT_EQ(Ach(rig).CurrentAchiev(), "ho_one_min");
  EXPECT_EQ(rig.Text("txt_int_achievements_achiev_name"), "str_achievements_name_ho_one_min");
  rig.Wait(0.7);
  EXPECT_EQ(rig.X(kAchBody), 12);
  EXPECT_EQ(rig.Sounds("aud_achievement_show"), 1);
  const std::optional<Value>& earned = rig.world().record().achievements;
  // An unset record is read as an empty object, because value() needs an object to look a path up
  // in; a path that is absent gives the default 0, which means not earned.
  const Value none = Value::object();
  EXPECT_EQ((earned ? *earned : none).value(Value::json_pointer("/ho_one_min/done"), 0), 0);
  // No name, no toast.
  rig.Wait(5.0);
  // By now 5.7 s have passed since the first toast came, more than its 4.2 s, so a name found
  // below could come only from this call.
  rig.Run([&] {
    rig.world().Find("common_impl")->CallOperation("ShowAchievementPart", Value::array({""}));
  });
  EXPECT_EQ(Ach(rig).CurrentAchiev(), "");
}

TEST(ToastsTest, ShownAgainWhileSlidingOutGoesBackAtSlideSpeed) {
  ToastsRig rig;
  struct Case {
    const char* body;
    double start, end;
    std::function<void()> show;
  };
  const std::vector<Case> cases = {
      {kAchBody, 390, 12, [&] { rig.Run([&] { rig.hud().ShowAchievements("ho_one_min"); }); }},
      {kItemBody, -317, 160, [&] { ShowItem(rig, "1_2"); }},
      {kCoinBody, 1251, 894, [&] { ShowCoin(rig, 3); }},
  };
  for (const Case& c : cases) {
    c.show();
    rig.Wait(0.6);  // fully out of sight before: 0.6 s only
    EXPECT_EQ(rig.X(c.body), c.end) << c.body;
    rig.Wait(3.0 + 0.3);  // half way out
    const double x = rig.X(c.body);
    // At either end the case would prove nothing: there would be no slide under way to turn round.
    ASSERT_NE(x, c.end) << c.body;
    ASSERT_NE(x, c.start) << c.body;
    c.show();
    // The share of the way that is left to the start sets the time. For the item toast at x -78.5
    // that is 238.5 of 477 units, so 0.3 s.
    const double back = std::abs(x - c.start) * 0.6 / std::abs(c.end - c.start);
    rig.Wait(back);
    EXPECT_NEAR(rig.X(c.body), c.start, 2.0) << c.body;
    rig.Wait(0.6);
    EXPECT_EQ(rig.X(c.body), c.end) << c.body;
    rig.Wait(4.0);
    EXPECT_EQ(rig.X(c.body), c.start) << c.body;
  }
}

TEST(ToastsTest, HoverHoldsTheAchievementAndItemToastsButNotTheCoins) {
  ToastsRig rig;
  struct Case {
    const char* body;
    const char* button;
    const char* focus;
    double start, end;
    std::function<void()> show;
  };
  const std::vector<Case> cases = {
      {kAchBody, "obj_int_achievements_button", "spr_int_achievements_button_focus", 390, 12,
       [&] { rig.Run([&] { rig.hud().ShowAchievements("ho_one_min"); }); }},
      {kItemBody, "obj_int_button_collectibles_button", "spr_int_button_collectibles_button_focus",
       -317, 160, [&] { ShowItem(rig, "1_1"); }},
      {kCoinBody, "obj_int_button_collectibles2_button", nullptr, 1251, 894,
       [&] { ShowCoin(rig, 5); }},
  };
  for (const Case& c : cases) {
    c.show();
    rig.Wait(0.6);
    rig.Wait(1.0);
    ASSERT_TRUE(rig.Hover(c.button)) << c.body;
    // Five seconds are well past the 2 s still left of the hold, so a toast that ignores the
    // pointer has gone by the time it is checked.
    rig.Wait(5.0);
    if (!c.focus) {  // the coin toast went its way
      EXPECT_EQ(rig.X(c.body), c.start) << c.body;
      rig.MoveTo(512, 300);
      continue;
    }
    EXPECT_EQ(rig.X(c.body), c.end) << c.body;
    EXPECT_NEAR(rig.Num(c.focus, Num::alp), 1.0, 1e-6) << c.body;
    rig.MoveTo(512, 300);
    // The rest of the 3 s runs on leaving.
    rig.Wait(1.9);
    EXPECT_EQ(rig.X(c.body), c.end) << c.body;
    // One second of the hold was used before the hover, so 2 s remain: the toast is still there
    // after 1.9 s, and gone once 2.1 s and the slide have passed.
    rig.Wait(0.2 + 0.6);
    EXPECT_EQ(rig.X(c.body), c.start) << c.body;
    EXPECT_EQ(rig.Num(c.focus, Num::alp), 0.0) << c.body;
  }
}

TEST(ToastsTest, CoinCounterRollsFromTheOldCountToTheNew) {
  ToastsRig rig;
  struct Case {
    int count;
    const char* before;  // tens, units while sliding in
    const char* after;
    bool tens_roll;
  };
  // The old count is the new one less one, not the one shown last: after 01 comes 10, and it
  // starts from 09. The tens roll just where their digit changes, as from 19 to 20.
  const std::vector<Case> cases = {{1, "00", "01", false},
                                   {10, "09", "10", true},
                                   {13, "12", "13", false},
                                   {20, "19", "20", true}};
  auto shown = [&] {
    return rig.Text("txt_int_button_collectibles2_num_coins_scores") +
           rig.Text("txt_int_button_collectibles2_num_coins_unit");
  };
  for (const Case& c : cases) {
    ShowCoin(rig, c.count);
    rig.Wait(0.3);
    EXPECT_EQ(shown(), c.before) << c.count;
    EXPECT_EQ(rig.Num("obj_int_button_collectibles2_frame_1", Num::pos_y), 10) << c.count;
    rig.Wait(0.3 + 0.05);
    EXPECT_LT(rig.Num("obj_int_button_collectibles2_frame_1", Num::scale_y), 1) << c.count;
    EXPECT_EQ(rig.Num("obj_int_button_collectibles2_frame_2", Num::scale_y) < 1, c.tens_roll)
        << c.count;
    rig.Wait(0.55);
    EXPECT_EQ(shown(), c.after) << c.count;
    for (const char* frame :
         {"obj_int_button_collectibles2_frame_1", "obj_int_button_collectibles2_frame_2"}) {
      EXPECT_EQ(rig.Num(frame, Num::pos_y), 10) << c.count;
      EXPECT_EQ(rig.Num(frame, Num::scale_y), 1) << c.count;
    }
    rig.Wait(4.0);
  }
  // One sound for each show, although two of the four roll both digits.
  EXPECT_EQ(rig.Sounds("aud_change_nomber"), 4);
}

// The two digits read as one number ("01"), not as two ("0 1").
TEST(ToastsTest, CoinCounterDigitsStandSideBySide) {
  ToastsRig rig;
  ShowCoin(rig, 1);
  // After 2 s the roll is over and the toast is still in its hold, so both digits are drawn at
  // rest.
  rig.Wait(2.0);
  const auto tens = rig.scene().DrawnBounds("txt_int_button_collectibles2_num_coins_scores");
  const auto units = rig.scene().DrawnBounds("txt_int_button_collectibles2_num_coins_unit");
  ASSERT_TRUE(tens && units);
  const double gap = units->x - (tens->x + tens->w);
  EXPECT_GE(gap, -1.0);
  EXPECT_LE(gap, 3.0);
}

TEST(ToastsTest, ClicksWithAZoneOpenLeadToTheBonusRooms) {
  ToastsRig rig;
  rig.LoadBonusRooms();
  rig.OpenZone();
  // The achievements room: the zone stays open, its layer hidden.
  rig.Run([&] { rig.hud().ShowAchievements("ho_one_min"); });
  rig.Wait(0.6);
  ASSERT_TRUE(rig.Click("obj_int_achievements_button"));
  EXPECT_EQ(rig.entered, std::vector<std::string>{"rm_achievements lock=false zone=zz_cabinet"});
  EXPECT_EQ(rig.Num("subroom", Num::visible), 0);
  EXPECT_EQ(rig.Num("subroom", Num::input), 0);
  EXPECT_EQ(rig.Num("tmr_common_anm", Num::active), 0);
  rig.Wait(0.6);
  EXPECT_EQ(rig.X(kAchBody), 390);
  // The item and coin rooms close every zone and wait under the lock.
  struct Case {
    const char* button;
    const char* body;
    double start, delay;
    const char* room;
    std::function<void()> show;
  };
  const std::vector<Case> cases = {
      {"obj_int_button_collectibles_button", kItemBody, -317, 0.3, "rm_collectibles",
       [&] { ShowItem(rig, "1_3"); }},
      {"obj_int_button_collectibles2_button", kCoinBody, 1251, 0.5, "rm_collectibles2",
       [&] { ShowCoin(rig, 2); }},
  };
  // As the achievements room leaves it when it closes.
  rig.Run([&] {
    for (Num n : {Num::input, Num::visible, Num::active}) rig.scene().SetNum("subroom", n, 1);
    rig.hubs().common.CloseSubRoomAll();
  });
  rig.Wait(1.0);
  for (const Case& c : cases) {
    rig.entered.clear();
    // The click before has stopped this timer, so it is started again; otherwise the check after
    // the click would pass by itself.
    rig.Run([&] { rig.scene().SetNum("tmr_common_anm", Num::active, 1); });
    rig.Run([&] { rig.hubs().common.GotoRoom("rm_hall", {.fade = false}); });
    rig.Wait(1.0);
    rig.OpenZone();
    // Without an open zone, the empty zone name expected on entry would say nothing about the
    // click closing it.
    ASSERT_EQ(rig.hubs().common.GetCurrentSubRoom().value_or(""), "zz_cabinet");
    c.show();
    rig.Wait(0.6);
    ASSERT_TRUE(rig.Click(c.button)) << c.room;
    EXPECT_EQ(rig.Num("tmr_common_anm", Num::active), 0) << c.room;
    EXPECT_TRUE(rig.Locked()) << c.room;
    EXPECT_TRUE(rig.entered.empty()) << c.room;
    rig.Wait(c.delay);
    EXPECT_EQ(rig.entered, std::vector<std::string>{std::string(c.room) + " lock=false zone="})
        << c.room;
    EXPECT_FALSE(rig.Locked()) << c.room;
    rig.Wait(0.6);
    EXPECT_EQ(rig.X(c.body), c.start) << c.room;
  }
}

TEST(ToastsTest, ClickWithoutItsBonusRoomChangesNothing) {
  ToastsRig rig;
  rig.OpenZone();
  rig.Run([&] { rig.hud().ShowAchievements("ho_one_min"); });
  ShowItem(rig, "1_1");
  ShowCoin(rig, 1);
  rig.Wait(0.6);
  for (const char* button : {"obj_int_achievements_button", "obj_int_button_collectibles_button",
                             "obj_int_button_collectibles2_button"}) {
    ASSERT_TRUE(rig.Click(button)) << button;
    rig.Wait(0.6);
  }
  EXPECT_TRUE(rig.entered.empty());
  EXPECT_FALSE(rig.Locked());
  EXPECT_EQ(rig.hubs().common.GetCurrentSubRoom().value_or(""), "zz_cabinet");
  EXPECT_EQ(rig.Num("subroom", Num::visible), 1);
  // At 2.4 s after the show the hold still runs, so a body away from 12 would mean that a click
  // had sent it out.
  EXPECT_EQ(rig.X(kAchBody), 12);
  EXPECT_EQ(rig.LogCount("is not loaded; the click does nothing"), 3);
  // The coin toast's other part only sends it away.
  ASSERT_TRUE(rig.Click("obj_int_button_collectibles2_other"));
  rig.Wait(0.6);
  // At 3.0 s the toast would still be in its hold if left alone; being back at 1251 is the work of
  // this click.
  EXPECT_EQ(rig.X(kCoinBody), 1251);
}

TEST(ToastsTest, RootsFollowTheScreenWidthAndTheOtherPartStaysPut) {
  struct Case {
    bool wide;
    double achievements, collectibles, coins;
  };
  // The wide screen shifts the achievements and coin roots right by 171 and the item root left by
  // the same.
  for (const Case& c : {Case{false, 851, 0, 0}, Case{true, 1022, -171, 171}}) {
    ToastsRig rig(c.wide);
    // The places are checked over repeated layout updates, because an offset applied to the last
    // result instead of the layout would add up: 1022 would become 1193.
    for (int update = 0; update < 3; ++update) {
      EXPECT_EQ(rig.Num("int_achievements", Num::pos_x), c.achievements) << c.wide;
      EXPECT_EQ(rig.Num("int_button_collectibles", Num::pos_x), c.collectibles) << c.wide;
      EXPECT_EQ(rig.Num("int_button_collectibles2", Num::pos_x), c.coins) << c.wide;
      // Its layout x (0) less the root's: the same place on screen at every update.
      EXPECT_EQ(rig.Num("obj_int_achievements_other", Num::pos_x), -c.achievements) << c.wide;
      rig.platform().bus().Send(platform::notices::kTexturesReloaded);
    }
    EXPECT_EQ(rig.X(kAchBody), 390);
    EXPECT_EQ(rig.X(kItemBody), -317);
    EXPECT_EQ(rig.X(kCoinBody), 1251);
  }
}

}  // namespace
}  // namespace game
