// The death funnel played by clicks and drags on the bonus chapter's scene
// data: the carpet's close-up, six ground finds bringing Agatha once, her
// board, the key missed and then dropped, the cap, the lightning and the
// eye, to the reward; the pupil's box, second visits, reloads, hints and
// damaged saved finds.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "game/levels/levelext/ho_hodeathfunnel/hodeathfunnel.h"
#include "game/levels/levelext/levelext_scene_rig.h"

namespace game::levelext {
namespace {

using platform::Num;
using platform::Value;
using testing::Contains;
using testing::ElementsAre;
using Funnel = HoHodeathfunnel;
using Stages = FunnelStages;

constexpr const char* kScene = "ho_hodeathfunnel";
constexpr const char* kWin = "win_hodeathfunnel";
constexpr const char* kRoom = "rm_timelessness";
constexpr const char* kExit = "grm_hodeathfunnel_timelessness";
constexpr const char* kSpirit = "bbt_hodeathfunnel_voice_spirit2";

// Builds saved finds in the shape the scene restores: each row names a task and that task's own
// object. Rows({2}) gives one row for task 2, and Rows({}) gives an empty list, which is still a
// saved value, unlike the nullopt default of EnterTheScene.
Value Rows(const std::vector<int>& tasks) {
  Value rows = Value::array();
  for (int n : tasks)
    rows.push_back(Value{{"task", Funnel::Task(n)}, {"object", Funnel::Object(n)}});
  return rows;
}

// GoogleTest builds a new fixture for every TEST_F, so rig and texts start fresh and their counts
// never carry over from another test. The table-driven tests make their own rig for each row and
// leave these members untouched.
class DeathFunnelTest : public testing::Test {
 protected:
  // The order matters: the save must be in place before Launch, and texts must watch the rig
  // before Enter, or the lines shown on entry would go uncounted. An ASSERT in a helper like this
  // one ends only the helper, not the test that called it.
  void EnterTheScene(const std::optional<Value>& found = std::nullopt) {
    rig.NewProfile();
    rig.Save(testing_support::InTheBonusChapter({.room = kRoom, .win = kWin, .found = found}));
    rig.Launch();
    texts.Watch(rig);
    rig.Enter(kScene);
    ASSERT_EQ(rig.room().GetCurrent(), kScene);
  }
  double LineAlpha(int n) { return rig.Alpha(Funnel::Line(n)); }
  // The pointer moved to a point of the game field, which the wide layout
  // shifts on screen.
  void PointAt(double x, double y) {
    // Gives the field position of the screen's corner, so that subtracting it turns a field point
    // into a screen point. If the corner lies at field x -100, field x 300 is at screen x 300 -
    // (-100) = 400. This corrects a shift only, not a change of scale.
    const auto origin = rig.scene().SceneToLocal(platform::roots::kLevel, {0, 0});
    ASSERT_TRUE(origin.has_value());
    rig.platform().input().MouseMove({x - origin->x, y - origin->y});
  }
  // The wait is kept shorter than the runs some finds start, so a test can still see the lock
  // right after Find(6) or Find(7) and must then wait by itself before the next click.
  void Find(int n) {
    ASSERT_TRUE(rig.Click(Funnel::Object(n))) << n;
    rig.Wait(0.1);
  }
  void Leave() {
    ASSERT_TRUE(rig.EnterThrough(kExit));
    ASSERT_EQ(rig.room().GetCurrent(), kRoom);
  }
  // Two clicks are needed: the first lifts the cover and opens the close-up, the second closes it.
  // The lock holds at 0.6 s and is gone by 1.8 s. Object 4 can be reached only after the second
  // click, so every Find(4) in these tests comes after this helper.
  void LiftTheCarpet() {
    ASSERT_TRUE(rig.Click(Stages::kCover));
    rig.Wait(0.6);
    EXPECT_FALSE(rig.InputFree()) << "the carpet lifts under the lock";
    // Sounds are counted over the rig's whole life, so an exact 1 means that this helper can run
    // only once per rig. The same holds for OpenTheCap and Strike.
    EXPECT_EQ(rig.Sounds("aud_clk_carpet"), 1);
    rig.Wait(1.2);
    EXPECT_TRUE(rig.InputFree());
    EXPECT_TRUE(texts.Shown("bbt_hodeathfunnel_carpet"));
    EXPECT_DOUBLE_EQ(LineAlpha(4), Funnel::kDimmed) << "lit only as the close-up closes";
    ASSERT_TRUE(rig.Click(Stages::kCarpet));
    rig.Wait(0.6);
    EXPECT_FALSE(rig.scene().Exists(Stages::kCover));
    EXPECT_DOUBLE_EQ(LineAlpha(4), 1.0);
    EXPECT_TRUE(rig.Reachable(Funnel::Object(4)));
  }
  // The key is spent by the drop at once, while the cap takes about a second to open. Only then
  // does the lightning accept a click, so this must run before Strike.
  void OpenTheCap() {
    ASSERT_TRUE(rig.Drop(Stages::kKey, Stages::kKeyPlace, 0.1));
    EXPECT_FALSE(rig.scene().Exists(Stages::kKey));
    EXPECT_FALSE(rig.InputFree()) << "the cap opens under the lock";
    EXPECT_EQ(rig.Sounds("aud_chest_open"), 1);
    rig.Wait(1.0);
    EXPECT_TRUE(rig.InputFree());
    EXPECT_TRUE(rig.Input(Stages::kCap));
    EXPECT_TRUE(rig.Reachable(Stages::kLightning));
  }
  // Needs OpenTheCap first. The checks run on one clock from the click: 0.3, 0.45, 0.55, 1.85 and
  // 2.25 s. Changing one wait moves all the later checks.
  void Strike() {
    ASSERT_TRUE(rig.Click(Stages::kLightning));
    EXPECT_FALSE(rig.scene().Exists(Stages::kLightning));
    EXPECT_EQ(rig.Sounds("aud_eye_damage"), 1);
    // The looks at 0.3 s and at 0.3 + 0.15 = 0.45 s stand on both sides of the 0.38 s at which the
    // eye stops, so a stop that comes too early fails as surely as one that comes too late.
    rig.Wait(0.3);
    EXPECT_TRUE(rig.scene().Exists(FunnelEye::kTimer)) << "the eye still follows";
    rig.Wait(0.15);
    EXPECT_FALSE(rig.scene().Exists(FunnelEye::kTimer)) << "the eye stops at 0.38 s";
    EXPECT_DOUBLE_EQ(rig.Alpha(FunnelEye::kPupil), 0.0);
    rig.Wait(0.1);
    EXPECT_DOUBLE_EQ(rig.Alpha(FunnelEye::kEye), 0.0);
    EXPECT_DOUBLE_EQ(rig.Alpha(Stages::kPendant), 0.0);
    // This brings the clock to 0.55 + 1.3 = 1.85 s, just past the moment the pendant shows. It is
    // visible by then but cannot be taken yet: object 12 accepts input only once the lock ends,
    // checked at 2.25 s.
    rig.Wait(1.3);
    EXPECT_DOUBLE_EQ(rig.Alpha(Stages::kPendant), 1.0) << "the pendant shows at 1.8 s";
    EXPECT_FALSE(rig.InputFree());
    EXPECT_FALSE(rig.Input(Funnel::Object(12)));
    rig.Wait(0.4);
    EXPECT_TRUE(rig.InputFree());
    EXPECT_TRUE(rig.Reachable(Funnel::Object(12)));
    EXPECT_DOUBLE_EQ(LineAlpha(12), 1.0);
  }

  testing_support::LevelextSceneRig rig;
  testing_support::ShownTexts texts;
};

TEST_F(DeathFunnelTest, PlayedThroughEveryStageToThePendantInTheInventory) {
  EnterTheScene();
  EXPECT_EQ(texts.Count(kSpirit), 1);
  EXPECT_EQ(rig.Sounds("aud_evil_gloamveil_spirit_2_voc"), 1);
  // These three objects wait behind stages: 4 under the carpet, 7 on Agatha's board, 12 behind the
  // lightning. Their lines stay dimmed until the stage opens, whatever else has been found.
  for (int n : {4, 7, 12}) EXPECT_DOUBLE_EQ(LineAlpha(n), Funnel::kDimmed) << n;
  EXPECT_FALSE(rig.Input(Funnel::Object(7)));
  EXPECT_FALSE(rig.Input(Funnel::Object(12)));
  EXPECT_FALSE(rig.Input(Stages::kLightning)) << "no strike before the cap is open";

  Find(1);
  EXPECT_TRUE(texts.Shown("bbt_hodeathfunnel_voice_spirit3"));
  EXPECT_EQ(rig.Sounds("aud_evil_gloamveil_spirit_3_voc"), 1);
  LiftTheCarpet();
  // With the first object these make five ground finds, one short of the six that bring Agatha, so
  // the board's object must still refuse input below.
  for (int n : {2, 3, 4, 5}) Find(n);
  EXPECT_TRUE(rig.InputFree());
  EXPECT_FALSE(rig.Input(Funnel::Object(7)));

  // The sixth ground find brings Agatha, once, under the lock.
  Find(6);
  EXPECT_FALSE(rig.InputFree());
  EXPECT_EQ(rig.Sounds("aud_theresa_appear"), 1);
  // Together with the 0.1 s in Find this makes 1.3 s after the click, enough for the appearance to
  // end and the lock to be released.
  rig.Wait(1.2);
  EXPECT_TRUE(rig.InputFree());
  EXPECT_TRUE(texts.Shown("bbt_hodeathfunnel_voice_agatha"));
  EXPECT_EQ(rig.Sounds("aud_agatha_1_voc"), 1);
  EXPECT_DOUBLE_EQ(rig.Alpha(Funnel::kBoard), 1.0);
  EXPECT_DOUBLE_EQ(LineAlpha(7), 1.0);
  EXPECT_TRUE(rig.Reachable(Funnel::Object(7)));
  ASSERT_TRUE(rig.Click(Funnel::kAgathaText));
  EXPECT_TRUE(texts.Shown("bbt_hodeathfunnel_agatha"));
  for (int n : {8, 9, 10, 11}) Find(n);
  // The count is taken again after finds seven to ten: the appearance belongs to the sixth ground
  // find and must not repeat with later ones.
  EXPECT_EQ(rig.Sounds("aud_theresa_appear"), 1);

  // The key missed once goes back to its holder; nothing is recorded.
  ASSERT_TRUE(rig.Drop(Stages::kKey, "spr_hodeathfunnel_back", 0.2));
  // A miss must restore the parent and the depth as well as keep the key alive; otherwise the
  // second drop, in OpenTheCap, would start from the wrong place.
  EXPECT_EQ(rig.scene().ParentName(Stages::kKey), Stages::kKeyHolder);
  EXPECT_DOUBLE_EQ(rig.scene().GetNum(Stages::kKey, Num::pos_z), 0.0);
  EXPECT_EQ(rig.Sounds("aud_get_key"), 1);
  EXPECT_TRUE(rig.scene().Exists(Stages::kKeyPlace));
  // Six ground finds and objects 8 to 11 make ten. The missed drop adds nothing, and only 7 and 12
  // are left.
  EXPECT_EQ(rig.Finds(kWin), 10);
  OpenTheCap();
  Strike();

  // The board is used before the twelfth object is taken, so the twelfth is the last find and
  // brings the win dialog closed below.
  Find(7);
  EXPECT_FALSE(rig.InputFree()) << "the board's use runs under the lock";
  EXPECT_FALSE(rig.scene().Exists(Funnel::kAgathaText));
  EXPECT_EQ(rig.Sounds("aud_theresa_plate"), 1);
  rig.Wait(1.2);
  EXPECT_TRUE(rig.InputFree());
  EXPECT_TRUE(texts.Shown("bbt_hodeathfunnel_agatha_done"));

  Find(12);
  rig.CloseWinDialog();
  EXPECT_TRUE(rig.IsDone(kWin));
  EXPECT_THAT(rig.Items(), Contains("inv_diamondpendant"));
  EXPECT_EQ(rig.room().GetCurrent(), kRoom);
  EXPECT_EQ(texts.Count(kSpirit), 1);
}

// The pupil is held to x 294 to 322 and y 198 to 202, each axis by itself. The pointer loop lives
// as long as its timer object, so the timer's existence is what tells whether the loop runs.
TEST_F(DeathFunnelTest, ThePupilFollowsThePointerInsideItsBoxUntilTheSceneIsLeft) {
  EnterTheScene();
  struct Case {
    double x, y, want_x, want_y;
  };
  // The first two points lie outside the box on both axes and end in opposite corners. The third
  // is inside and is reached exactly. The last three leave one axis free: for (310, 100) x stays
  // 310 while y is raised to 198.
  const Case cases[] = {{0, 0, 294, 198},     {1000, 700, 322, 202}, {300, 200, 300, 200},
                        {310, 100, 310, 198}, {100, 201, 294, 201},  {320, 760, 320, 202}};
  for (const Case& c : cases) {
    PointAt(c.x, c.y);
    rig.Wait(0.8);
    EXPECT_NEAR(rig.scene().GetNum(FunnelEye::kPupil, Num::pos_x), c.want_x, 0.01) << c.x;
    EXPECT_NEAR(rig.scene().GetNum(FunnelEye::kPupil, Num::pos_y), c.want_y, 0.01) << c.y;
  }
  EXPECT_TRUE(rig.scene().Exists(FunnelEye::kTimer));
  Leave();
  EXPECT_FALSE(rig.scene().Exists(FunnelEye::kTimer));
  // Read only after the scene is left, so any move made on the way out is already included and
  // just the time outside is tested. The pointer then goes to x 800, right of the box, where a
  // running loop would pull the pupil to 322.
  const double x = rig.scene().GetNum(FunnelEye::kPupil, Num::pos_x);
  PointAt(800, 600);
  rig.Wait(1.0);
  EXPECT_DOUBLE_EQ(rig.scene().GetNum(FunnelEye::kPupil, Num::pos_x), x) << "no loop outside";
  rig.Enter(kScene);
  EXPECT_TRUE(rig.scene().Exists(FunnelEye::kTimer));
  rig.Wait(0.8);
  // The pointer was left at x 800, so the restarted loop has to bring the pupil to the right edge
  // of its box without a new pointer move from the test.
  EXPECT_NEAR(rig.scene().GetNum(FunnelEye::kPupil, Num::pos_x), 322, 0.01);
}

// The lines of stages already open stay lit on a second visit, although
// their objects are still to find.
TEST_F(DeathFunnelTest, ASecondVisitKeepsTheStagesAndLightsTheLinesOfOpenStages) {
  EnterTheScene();
  LiftTheCarpet();
  OpenTheCap();
  Strike();
  Leave();
  // Clearing before the scene is entered again makes the next count cover the new visit alone.
  // Without it the spirit's line from the first visit would be counted too.
  texts.Clear();
  rig.Enter(kScene);
  EXPECT_FALSE(rig.scene().Exists(Stages::kCover));
  EXPECT_FALSE(rig.scene().Exists(Stages::kLightning));
  EXPECT_FALSE(rig.scene().Exists(Stages::kKey));
  EXPECT_DOUBLE_EQ(LineAlpha(4), 1.0);
  EXPECT_DOUBLE_EQ(LineAlpha(12), 1.0);
  // The line for 7 depends on the six ground finds, not on the carpet or the strike, so it stays
  // dimmed here.
  EXPECT_DOUBLE_EQ(LineAlpha(7), Funnel::kDimmed);
  EXPECT_TRUE(rig.Reachable(Funnel::Object(4)));
  EXPECT_TRUE(rig.Reachable(Funnel::Object(12)));
  EXPECT_EQ(texts.Count(kSpirit), 1) << "nothing found yet: the spirit speaks again";
  // After the first find the spirit stays silent.
  Find(2);
  Leave();
  texts.Clear();
  rig.Enter(kScene);
  EXPECT_FALSE(texts.Shown(kSpirit));
}

// Only finds are saved in these rows, so each stage has to be inferred: object 4 found means the
// carpet is gone, the six ground finds mean Agatha came, and object 12 found means the key, the
// cap and the lightning are spent.
TEST_F(DeathFunnelTest, AReloadRebuildsTheStagesFromTheFindsAloneAndSilently) {
  struct Case {
    const char* what;
    std::vector<int> found;
    bool agatha;  // Agatha and her board shown, the board's object offered
    bool line7;
    bool cover;  // the carpet's cover still lies there
    bool strike_spent;
  };
  // The five ground finds leave out 4, so the cover is still there. The row with 12 alone shows
  // that the strike is derived from that one find, without help from the others.
  const Case cases[] = {
      {"nothing", {}, false, false, true, false},
      {"five ground finds", {1, 2, 3, 5, 6}, false, false, true, false},
      {"six ground finds", {1, 2, 3, 4, 5, 6}, true, true, false, false},
      {"six ground finds and the board", {1, 2, 3, 4, 5, 6, 7}, false, true, false, false},
      {"the twelfth", {12}, false, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing_support::LevelextSceneRig r;
    testing_support::ShownTexts shown;
    r.NewProfile();
    r.Save(
        testing_support::InTheBonusChapter({.room = kRoom, .win = kWin, .found = Rows(c.found)}));
    r.Launch();
    shown.Watch(r);
    r.Enter(kScene);
    ASSERT_EQ(r.room().GetCurrent(), kScene);
    for (int n = 1; n <= Funnel::kTasks; ++n) {
      const bool found = std::find(c.found.begin(), c.found.end(), n) != c.found.end();
      EXPECT_EQ(r.scene().Exists(Funnel::Object(n)), !found) << n;
    }
    // Comparing with 1.0 first makes this a yes or no check: where she is not expected, any lower
    // alpha passes.
    EXPECT_EQ(r.Alpha(Funnel::kBoard) == 1.0, c.agatha);
    EXPECT_EQ(r.Alpha(Funnel::kAgatha) == 1.0, c.agatha);
    EXPECT_EQ(r.Reachable(Funnel::Object(7)), c.agatha);
    EXPECT_EQ(r.Input(Funnel::kAgathaText), c.agatha);
    EXPECT_DOUBLE_EQ(r.Alpha(Funnel::Line(7)), c.line7 ? 1.0 : Funnel::kDimmed);
    EXPECT_EQ(r.scene().Exists(Stages::kCover), c.cover);
    EXPECT_DOUBLE_EQ(r.Alpha(Funnel::Line(4)), c.cover ? Funnel::kDimmed : 1.0);
    EXPECT_EQ(r.scene().Exists(Stages::kKey), !c.strike_spent);
    EXPECT_EQ(r.scene().Exists(FunnelEye::kPupil), !c.strike_spent);
    EXPECT_EQ(r.scene().Exists(Stages::kLightning), !c.strike_spent);
    EXPECT_EQ(r.Input(Stages::kCap), c.strike_spent);
    EXPECT_EQ(r.Alpha(Stages::kPendant) == 1.0, c.strike_spent);
    EXPECT_DOUBLE_EQ(r.Alpha(Funnel::Line(12)), c.strike_spent ? 1.0 : Funnel::kDimmed);
    EXPECT_EQ(r.scene().Exists(FunnelEye::kTimer), !c.strike_spent);
    EXPECT_EQ(r.Sounds("aud_theresa_appear"), 0);
    EXPECT_FALSE(shown.Shown("bbt_hodeathfunnel_voice_agatha"));
    EXPECT_EQ(shown.Shown(kSpirit), c.found.empty());
    EXPECT_TRUE(r.InputFree());
  }
}

// The sixth ground find after a reload with five brings Agatha live, once.
TEST_F(DeathFunnelTest, TheSixthGroundFindAfterAReloadBringsAgathaOnce) {
  // Object 4 is the missing ground find, so the carpet has to be lifted before the sixth find can
  // be made.
  EnterTheScene(Rows({1, 2, 3, 5, 6}));
  LiftTheCarpet();
  Find(4);
  rig.Wait(1.5);
  EXPECT_EQ(rig.Sounds("aud_theresa_appear"), 1);
  EXPECT_TRUE(rig.Reachable(Funnel::Object(7)));
  Leave();
  rig.Enter(kScene);
  // Still 1 after the second entry, since the count includes the first visit: entering again shows
  // Agatha's board without playing her appearance.
  EXPECT_EQ(rig.Sounds("aud_theresa_appear"), 1);
  EXPECT_TRUE(rig.Reachable(Funnel::Object(7)));
}

TEST_F(DeathFunnelTest, TheHintOffersOnlyClickableTasksThenTheKeyWithItsPlaceThenTheLightning) {
  // Nine of the twelve tasks are saved as found, which leaves 4, 7 and 12.
  EnterTheScene(Rows({1, 2, 3, 5, 6, 8, 9, 10, 11}));
  // Agatha's board and the fourth object are left: only objects that take
  // a click, never the twelfth before the strike.
  for (int draw = 0; draw < 20; ++draw) {
    // The hint is drawn twenty times because more than one answer is accepted, and a single draw
    // could miss a wrong one, such as the twelfth object.
    const std::vector<std::string> hint = rig.Hint(kScene);
    ASSERT_EQ(hint.size(), 1u);
    EXPECT_TRUE(hint[0] == Funnel::Object(4) || hint[0] == Funnel::Object(7)) << hint[0];
  }
  LiftTheCarpet();
  Find(4);
  rig.Wait(1.2);
  Find(7);
  rig.Wait(1.5);
  // Only the twelfth is left now, and it cannot be clicked yet, so the hint turns to the next step
  // toward it. ElementsAre also fixes the order: the key first, then its place.
  EXPECT_THAT(rig.Hint(kScene), ElementsAre(Stages::kKey, Stages::kKeyPlace));
  OpenTheCap();
  EXPECT_THAT(rig.Hint(kScene), ElementsAre(Stages::kLightning));
  Strike();
  EXPECT_THAT(rig.Hint(kScene), ElementsAre(Funnel::Object(12)));
}

TEST_F(DeathFunnelTest, DamagedSavedFindsAreSkippedWithATraceAndTheValidOnesRestored) {
  struct Case {
    const char* what;
    Value found;
    std::vector<int> restored;
    // A substring looked for in the log; nullptr means that the row checks no trace.
    const char* trace;
  };
  const Value good = Rows({2})[0];
  // In the rows with a bad record, the valid one stands beside it to show that one bad row does
  // not stop the rest from loading. The number in the trace is the position in the list, counted
  // from 0: of two equal rows the second is dropped, hence "saved find 1".
  const Case cases[] = {
      {"not a list", Value("obj_1"), {}, nullptr},
      {"a row that is no record", Value::array({Value(3), good}), {2}, "saved find 0 skipped"},
      {"an unknown task",
       Value::array({Value{{"task", "obj_99"}, {"object", Funnel::Object(9)}}, good}),
       {2},
       "saved find 0 skipped"},
      {"a repeated find", Value::array({good, good}), {2}, "saved find 1 skipped"},
      {"another task's object",
       Value::array({Value{{"task", "obj_5"}, {"object", Funnel::Object(3)}}, good}),
       {2},
       "not its own object"},
      {"the twelfth by another name",
       Value::array({Value{{"task", "obj_12"}, {"object", "spr_hodeathfunnel_obj_12"}}, good}),
       {2},
       "not its own object"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing_support::LevelextSceneRig r;
    r.NewProfile();
    r.Save(testing_support::InTheBonusChapter({.room = kRoom, .win = kWin, .found = c.found}));
    r.Launch();
    r.Enter(kScene);
    ASSERT_EQ(r.room().GetCurrent(), kScene);
    if (c.trace) {
      EXPECT_GE(r.LogCount(c.trace), 1);
    }
    for (int n = 1; n <= Funnel::kTasks; ++n) {
      const bool found = std::find(c.restored.begin(), c.restored.end(), n) != c.restored.end();
      EXPECT_EQ(r.scene().Exists(Funnel::Object(n)), !found) << n;
    }
    // The count must match as well as the objects: a repeated row would remove the same object but
    // raise the count to 2.
    EXPECT_EQ(r.Finds(kWin), static_cast<int>(c.restored.size()));
    EXPECT_TRUE(r.scene().Exists(Stages::kKey));
    EXPECT_TRUE(r.InputFree());
  }
}

}  // namespace
}  // namespace game::levelext
