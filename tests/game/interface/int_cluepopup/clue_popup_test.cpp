// The clue chain on the fixture chapter's hall: timings, placement, the
// arrows, the dismissal and its end operation, and a chain replacing another.
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/game_install.h"
#include "game/interface/int_cluepopup/clue_popup_widget.h"
#include "game/shared/hubs.h"
#include "game/shared/module_paths.h"
#include "game/shared/world.h"
#include "platform/platform.h"
#include "support/chapter/fixture_assets.h"
#include "support/chapter/fixture_chapter.h"
#include "support/platform/player_profile.h"
#include "support/platform/temp_dir.h"
#include "support/platform/test_platform_options.h"

namespace game {
namespace {

using platform::Num;
using platform::Value;

// The named lock holds input while the chain comes up. The global lock below takes over from the
// click that dismisses the chain until its objects are gone, so the tests tell the two phases
// apart by which one is on.
constexpr const char* kNamedLock = "obj_int_lock_clue_popup";
constexpr const char* kGlobalLock = "obj_int_lock";
constexpr const char* kLight = "spr_hall_clock_popup_light";

// The fixture chapter on screen in its hall, with the lock and the clue
// chain added as the chapter module adds them (z 20).
class ClueRig {
 public:
  static constexpr double kTick = platform::Platform::kTick;

  // The order matters: the assets are laid in the temporary directory before the platform is made
  // over it, and the chapter and a player profile are registered before the launch that needs
  // them.
  ClueRig() {
    testing_support::CopyChapterAssetsWith(dir_.path() / "assets",
                                           {"interface/int_cluepopup", "interface/int_lock"});
    platform_ =
        std::make_unique<platform::Platform>(testing_support::TestPlatformOptions(dir_, {}));
    InstallGame(*platform_, {.content = false});
    testing_support::RegisterFixtureChapter(platform_->modules(), journal_);
    testing_support::AddPlayerProfile(platform_->profiles());
    platform_->Launch(paths::kCommon);
    Run([&] {
      world().hubs().common.LoadCurrent();
      world().hubs().common.LevelSwitch("level1", std::nullopt);
    });
    // Runs in a dispatch of its own after the level switch. world() is evaluated again here, so
    // the lock and the chain go into the level that is current now.
    Run([&] {
      world().hubs().interface.LockAdd();
      world().hubs().interface.CluePopupAdd(20);
    });
    platform_->RunUntilIdle(5.0);
  }

  platform::Platform& platform() { return *platform_; }
  platform::SceneGraph& scene() { return platform_->scene(); }
  // Looked up on each call instead of kept, because a level switch changes what Current() returns.
  // It may be used only while the current level is a World.
  World& world() { return *dynamic_cast<World*>(platform_->levels().Current()); }
  CluePopupWidget& popup() { return *world().FindAs<CluePopupWidget>(CluePopupWidget::kName); }
  void Run(const std::function<void()>& fn) { platform_->Dispatch(fn); }
  // The extra half tick keeps a step due exactly at the end of the wait from being missed through
  // rounding. The tests leave margins of about 0.05 s, so these halves do not matter when several
  // waits add up.
  void Wait(double seconds) { platform_->Advance(seconds + kTick / 2.0); }
  void Show(const CluePopupParams& params) {
    Run([&] { popup().Show(params); });
  }
  void ShowRecord(const Value& record) {
    Run([&] { world().hubs().interface.CluePopupShow(record); });
  }
  // The light is created fully transparent, so an alpha of 1 later shows that the chain lit it.
  // The tests call this before Show, since the light can delay the chain and give it its start.
  void MakeLight(double x, double y) {
    scene().Create(platform::ObjectKind::Spr, kLight, "rm_hall");
    scene().SetParams(kLight, {{"pos_x", x}, {"pos_y", y}, {"alp", 0}});
  }
  // Counts an object as on only if it exists, takes input and is visible. A lock object that has
  // been removed therefore reads as off. It looks at the object's own flags, not at those of its
  // parents.
  bool On(const std::string& object) {
    return scene().Exists(object) && scene().GetNum(object, Num::input) > 0.5 &&
           scene().GetNum(object, Num::visible) > 0.5;
  }
  bool ClickCatcherOn() { return scene().GetNum(CluePopupWidget::kClick, Num::input) > 0.5; }
  platform::Vec2 Pos(const std::string& object) {
    return {scene().GetNum(object, Num::pos_x), scene().GetNum(object, Num::pos_y)};
  }
  int Sounded(const std::string& file) {
    int n = 0;
    for (const std::string& line : platform_->sound().Journal())
      if (line.find(file + " ") != std::string::npos || line.ends_with(file)) ++n;
    return n;
  }

 private:
  // Members are destroyed in reverse order, so the platform goes first, while the directory it was
  // built over and the journal its chapter was registered with still exist.
  testing_support::TempDir dir_;
  testing_support::ChapterJournal journal_;
  std::unique_ptr<platform::Platform> platform_;
};

// Leaves the start position and the end operation unset. The name "clock" must match kLight, as
// the chain finds its light by place and object: hall and clock give spr_hall_clock_popup_light.
CluePopupParams Clock(int count = 3) {
  CluePopupParams params;
  params.obj_name = "clock";
  params.count = count;
  return params;
}

TEST(CluePopup, ComesUpInTurnAndIsDismissedInTurn) {
  struct Case {
    const char* name;
    bool light;
    int count;
    // Each bubble takes 0.5 s to come up and the light adds 0.3 s before them, so three bubbles
    // with a light need 0.3 + 3 * 0.5 = 1.8 s. Going away costs 0.1 s a bubble, hence 0.3 s for
    // three.
    double shown_at;  // after Show
    double dismissed_in;
  };
  const std::vector<Case> cases = {
      {"three bubbles", false, 3, 1.5, 0.3},
      {"three bubbles after the light", true, 3, 1.8, 0.3},
      {"one bubble", false, 1, 0.5, 0.1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClueRig rig;
    if (c.light) rig.MakeLight(300, 200);
    rig.Show(Clock(c.count));
    EXPECT_TRUE(rig.On(kNamedLock));
    // The two waits bracket the expected moment. For three bubbles the state is read at 1.45 s,
    // when the chain must still be unfinished, and at 1.55 s, when it must be done.
    rig.Wait(c.shown_at - 0.05);
    EXPECT_FALSE(rig.popup().AnimEnd());
    EXPECT_FALSE(rig.ClickCatcherOn());
    EXPECT_TRUE(rig.On(kNamedLock));
    // A click while the chain comes up changes nothing.
    rig.platform().Click(512, 700);
    rig.Wait(0.1);
    EXPECT_TRUE(rig.popup().AnimEnd());
    EXPECT_TRUE(rig.ClickCatcherOn());
    EXPECT_FALSE(rig.On(kNamedLock));
    for (int i = 1; i <= c.count; ++i)
      EXPECT_DOUBLE_EQ(
          rig.scene().GetNum("obj_int_cluepopup_hall_clock_" + std::to_string(i), Num::scale_x),
          1.0);
    if (c.light) {
      EXPECT_DOUBLE_EQ(rig.scene().GetNum(kLight, Num::alp), 1.0);
    }

    // The lock and the click catcher are checked before any time passes: the catcher gives up its
    // input with the click itself, so a second click cannot start another dismissal.
    ASSERT_TRUE(rig.platform().Click(std::string(CluePopupWidget::kClick)));
    EXPECT_FALSE(rig.ClickCatcherOn());
    EXPECT_TRUE(rig.On(kGlobalLock));
    // Brackets the end of the dismissal in the same way, at 0.25 s and 0.35 s for three bubbles.
    // Bubble 1 must still exist just before the end, whatever it looks like by then.
    rig.Wait(c.dismissed_in - 0.05);
    EXPECT_TRUE(rig.scene().Exists("obj_int_cluepopup_hall_clock_1"));
    rig.Wait(0.1);
    EXPECT_FALSE(rig.On(kGlobalLock));
    for (int i = 1; i <= c.count; ++i) {
      EXPECT_FALSE(rig.scene().Exists("obj_int_cluepopup_hall_clock_" + std::to_string(i)));
      EXPECT_FALSE(rig.scene().Exists("obj_int_cluepopup_arrow_hall_clock_" + std::to_string(i)));
    }
    if (c.light) {
      EXPECT_DOUBLE_EQ(rig.scene().GetNum(kLight, Num::alp), 0.0);
    }
  }
}

// Bubble i stands at the start plus i steps of (30, 65). Three bubbles from (100, 500) would end
// at y 500 + 3 * 65 = 695, so the chain is moved up by 130: bubble 1 goes to 435 and the last to
// 565. A single bubble from the same start lands on 565 without being moved, and x stays as given
// in both cases.
TEST(CluePopup, BubblesStepFromTheStartAndALowChainEndsAtY600) {
  struct Case {
    const char* name;
    std::optional<platform::Vec2> position;
    std::optional<platform::Vec2> light;
    int count;
    platform::Vec2 first;  // bubble 1 once shown
  };
  const std::vector<Case> cases = {
      {"given start, high enough", platform::Vec2{100, 200}, std::nullopt, 3, {130, 265}},
      {"given start, too low: moved up", platform::Vec2{100, 500}, std::nullopt, 3, {130, 435}},
      {"one bubble may start lower", platform::Vec2{100, 500}, std::nullopt, 1, {130, 565}},
      {"the light's place", std::nullopt, platform::Vec2{300, 150}, 3, {330, 215}},
      {"the start wins over the light",
       platform::Vec2{100, 200},
       platform::Vec2{300, 150},
       3,
       {130, 265}},
      {"neither: the middle of the field, moved up", std::nullopt, std::nullopt, 3, {542, 435}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClueRig rig;
    if (c.light) rig.MakeLight(c.light->x, c.light->y);
    CluePopupParams params = Clock(c.count);
    // An empty position is passed on as it is, which makes the chain fall back to the light's
    // place or, without a light, to the middle of the field.
    params.position = c.position;
    rig.Show(params);
    // Longer than the slowest chain here, 1.8 s with the light, so the positions are read when all
    // bubbles are at rest.
    rig.Wait(2.5);
    for (int i = 1; i <= c.count; ++i) {
      const platform::Vec2 at = rig.Pos("obj_int_cluepopup_hall_clock_" + std::to_string(i));
      EXPECT_DOUBLE_EQ(at.x, c.first.x + 30 * (i - 1)) << i;
      EXPECT_DOUBLE_EQ(at.y, c.first.y + 65 * (i - 1)) << i;
    }
  }
}

TEST(CluePopup, ABubbleGrowsFromThePreviousOnesPlace) {
  ClueRig rig;
  CluePopupParams params = Clock(3);
  params.position = platform::Vec2{100, 200};
  rig.Show(params);
  // Read 0.05 s before the second bubble's turn at 0.5 s: bubble 1 has arrived at 100 + 30 = 130,
  // and bubble 3 is still transparent.
  rig.Wait(0.45);
  // Bubble 2 waits at bubble 1's place, with no size yet.
  EXPECT_DOUBLE_EQ(rig.Pos("obj_int_cluepopup_hall_clock_1").x, 130);
  EXPECT_DOUBLE_EQ(rig.Pos("obj_int_cluepopup_hall_clock_2").x, 130);
  EXPECT_DOUBLE_EQ(rig.scene().GetNum("obj_int_cluepopup_hall_clock_2", Num::scale_x), 0.0);
  EXPECT_DOUBLE_EQ(rig.scene().GetNum("obj_int_cluepopup_hall_clock_3", Num::alp), 0.0);
  rig.Wait(0.1);
  // At about 0.55 s bubble 2 is on its way from 130 to 160, so only a range can be checked. By
  // 0.85 s it must stand on its own place exactly.
  const double x = rig.Pos("obj_int_cluepopup_hall_clock_2").x;
  EXPECT_GT(x, 130);
  EXPECT_LT(x, 160);
  rig.Wait(0.3);
  EXPECT_DOUBLE_EQ(rig.Pos("obj_int_cluepopup_hall_clock_2").x, 160);
}

TEST(CluePopup, CopiesCarryThePlaceObjectAndNumber) {
  ClueRig rig;
  rig.Show(Clock(3));
  rig.Wait(2.0);
  platform::SceneGraph& scene = rig.scene();
  for (int i = 1; i <= 3; ++i) {
    // A copy's name is its template's name followed by place, object and number. The place is the
    // room's name without its rm_ prefix, so rm_hall gives _hall_clock_1 for the first bubble.
    const std::string suffix = "_hall_clock_" + std::to_string(i);
    EXPECT_EQ(scene.ParentName("obj_int_cluepopup" + suffix), CluePopupWidget::kName);
    EXPECT_EQ(scene.ParentName("txt_int_cluepopup" + suffix), "obj_int_cluepopup" + suffix);
    EXPECT_TRUE(scene.Exists("grd_int_cluepopup" + suffix));
    EXPECT_TRUE(scene.Exists("grd_int_cluepopup_add" + suffix));
    // The text is looked up under an id built from the same suffix, such as pop_clue_hall_clock_1,
    // so each bubble of each chain needs a text of its own.
    EXPECT_EQ(scene.GetParam("txt_int_cluepopup" + suffix, "text"), Value("pop_clue" + suffix));
  }
  // Arrows join neighbours only; the templates stay hidden.
  EXPECT_TRUE(scene.Exists("spr_int_cluepopup_line_hall_clock_2"));
  EXPECT_FALSE(scene.Exists("obj_int_cluepopup_arrow_hall_clock_3"));
  EXPECT_DOUBLE_EQ(scene.GetNum(CluePopupWidget::kBubbleTemplate, Num::visible), 0.0);
  // Inside a zoom zone the zone is the place.
  ClueRig zone;
  // Opens the zone while the room stays the hall. The zone must win, and its zz_ prefix is dropped
  // like the room's, so the copy is named after cabinet and not after hall.
  zone.Run([&] { zone.world().hubs().common.GotoSubRoom("zz_cabinet", std::nullopt); });
  zone.Wait(2.0);
  CluePopupParams letter;
  letter.obj_name = "letter";
  letter.count = 1;
  zone.Show(letter);
  zone.Wait(1.0);
  EXPECT_TRUE(zone.scene().Exists("obj_int_cluepopup_cabinet_letter_1"));
}

TEST(CluePopup, ArrowsPointFromEachBubbleToTheNext) {
  ClueRig rig;
  CluePopupParams params = Clock(3);
  params.position = platform::Vec2{100, 100};
  rig.Show(params);
  // Hidden while either end is still small.
  rig.Wait(0.55);
  // At 0.55 s bubble 2 has only just begun to grow, so the arrow leading to it must still be
  // nearly transparent although bubble 1 is complete.
  EXPECT_LT(rig.scene().GetNum("obj_int_cluepopup_arrow_hall_clock_1", Num::alp), 0.2);
  rig.Wait(1.2);
  // The step from one bubble to the next is (30, 65) along the whole chain, so both arrows share
  // one angle. It comes to about -1.138 rad, which is minus atan2(65, 30): the scene's angle runs
  // against the sign of the screen direction.
  const double angle = std::atan2(-30.0, -65.0) + std::numbers::pi / 2;
  for (int k = 1; k <= 2; ++k) {
    const std::string suffix = "_hall_clock_" + std::to_string(k);
    const std::string arrow = "obj_int_cluepopup_arrow" + suffix;
    // Arrow k sits on bubble k, the one it leaves, and its line is stretched to the distance
    // between the two: hypot(30, 65) is about 71.6, which divided by 32 gives a scale of about
    // 2.24.
    EXPECT_DOUBLE_EQ(rig.Pos(arrow).x, 100 + 30 * k);
    EXPECT_DOUBLE_EQ(rig.Pos(arrow).y, 100 + 65 * k);
    EXPECT_NEAR(rig.scene().GetNum(arrow, Num::ang), angle, 1e-9);
    EXPECT_NEAR(rig.scene().GetNum("spr_int_cluepopup_line" + suffix, Num::scale_x),
                std::hypot(30.0, 65.0) / 32.0, 1e-9);
    EXPECT_DOUBLE_EQ(rig.scene().GetNum(arrow, Num::alp), 1.0);
  }
  // The timer that keeps the arrows on the moving bubbles must be gone once the chain stands, so
  // that it does not go on working for a chain at rest.
  EXPECT_FALSE(rig.scene().Exists(std::string(CluePopupWidget::kArrowTimer)));
}

TEST(CluePopup, TheEndOperationRunsOnceAfterItsDismissal) {
  ClueRig rig;
  int ends = 0;
  CluePopupParams params = Clock(2);
  params.func_end = [&ends] { ++ends; };
  rig.Show(params);
  rig.Wait(1.1);
  ASSERT_TRUE(rig.platform().Click(std::string(CluePopupWidget::kClick)));
  // Two bubbles take 0.2 s to go, so the operation must not have run at 0.15 s and must have run
  // once at 0.25 s. It belongs to the end of the dismissal, not to the click.
  rig.Wait(0.15);
  EXPECT_EQ(ends, 0);
  rig.Wait(0.1);
  EXPECT_EQ(ends, 1);
  // A later chain without one runs none.
  rig.Show(Clock(2));
  rig.Wait(1.1);
  ASSERT_TRUE(rig.platform().Click(std::string(CluePopupWidget::kClick)));
  rig.Wait(0.5);
  EXPECT_EQ(ends, 1);
  // Shows that the second dismissal really finished, so the unchanged count above does not come
  // from looking too early.
  EXPECT_FALSE(rig.scene().Exists("obj_int_cluepopup_hall_clock_1"));
}

TEST(CluePopup, TheFacadesRecordNamesItsEndOperationByModule) {
  ClueRig rig;
  // Remembers how long the log already is, so that only lines written by this chain are searched.
  int before = rig.world().log().Lines().size();
  // The record's loc_name replaces the place taken from the current room, so the copy is named
  // study although the hall is on screen. The start (50, 60) puts the single bubble at (80, 125).
  rig.ShowRecord({{"loc_name", "study"},
                  {"obj_name", "safe"},
                  {"count", 1},
                  {"position", {{"pos_x", 50}, {"pos_y", 60}}},
                  {"func_end", {{"module", "rm_nowhere"}, {"operation", "ClueRead"}}}});
  rig.Wait(0.6);
  EXPECT_DOUBLE_EQ(rig.Pos("obj_int_cluepopup_study_safe_1").x, 80);
  EXPECT_DOUBLE_EQ(rig.Pos("obj_int_cluepopup_study_safe_1").y, 125);
  ASSERT_TRUE(rig.platform().Click(std::string(CluePopupWidget::kClick)));
  rig.Wait(0.2);
  int traced = 0;
  const auto& lines = rig.world().log().Lines();
  for (std::size_t i = before; i < lines.size(); ++i)
    if (lines[i].find("no operation rm_nowhere.ClueRead") != std::string::npos) ++traced;
  // Naming an operation in a module that does not exist is only logged, once, when the dismissal
  // ends. The player's dismissal still goes through.
  EXPECT_EQ(traced, 1);
  // A record without an object shows nothing and leaves input free.
  rig.ShowRecord({{"count", 2}});
  EXPECT_FALSE(rig.On(kNamedLock));
}

TEST(CluePopup, ASecondShowReplacesTheFirstChain) {
  ClueRig rig;
  rig.Show(Clock(3));
  // The first chain would be complete at 1.5 s, so it is replaced with 0.8 s to go. The next check
  // comes 1.2 s after the second Show, past that moment but before the second chain's own 1.5 s.
  rig.Wait(0.7);
  CluePopupParams vase;
  vase.obj_name = "vase";
  vase.count = 3;
  rig.Show(vase);
  // The first chain's own end (0.8 s later) does not cut the second short.
  rig.Wait(1.2);
  EXPECT_FALSE(rig.popup().AnimEnd());
  EXPECT_FALSE(rig.ClickCatcherOn());
  rig.Wait(0.35);
  EXPECT_TRUE(rig.popup().AnimEnd());
  EXPECT_EQ(rig.popup().Names().obj, "vase");
  ASSERT_TRUE(rig.platform().Click(std::string(CluePopupWidget::kClick)));
  rig.Wait(0.5);
  EXPECT_FALSE(rig.scene().Exists("obj_int_cluepopup_hall_vase_1"));
  EXPECT_FALSE(rig.scene().Exists("obj_int_cluepopup_arrow_hall_vase_1"));
  // Only the second chain's objects go.
  EXPECT_TRUE(rig.scene().Exists("obj_int_cluepopup_hall_clock_1"));
  // Both locks must be free at the end. A lock taken by the replaced chain and never given back
  // would show here.
  EXPECT_FALSE(rig.On(kGlobalLock));
  EXPECT_FALSE(rig.On(kNamedLock));
}

}  // namespace
}  // namespace game
