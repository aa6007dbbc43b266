// The menu's hover fades whose curve the screens name, sampled a quarter of
// the way through: the more-games entries brighten on a straight line, the
// achievements' close button on an ease-in-out.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/menu/menu_world_rig.h"
#include "support/platform/curve_sample.h"

namespace game {
namespace {

using testing_support::CurveSample;
using testing_support::CurveSpec;
using testing_support::MenuWorldRig;

struct HoverCurve {
  const char* room;
  const char* area;
  const char* focus;
  CurveSpec curve;
};

const std::vector<HoverCurve> kHoverCurves = {
    {"rm_moregames",
     "obj_moregames_game_gl1",
     "spr_moregames_game_gl1_focus",
     {.from = 0.0, .to = 1.0, .seconds = 0.3, .kind = 0}},
    {"rm_achievements",
     "obj_achievements_btn_close",
     "spr_achievements_btn_exit_focus",
     {.from = 0.0, .to = 1.0, .seconds = 0.3, .kind = 3}},
};

TEST(MenuCurvesTest, EachNamedHoverFadeRunsItsCurve) {
  for (const HoverCurve& c : kHoverCurves) {
    SCOPED_TRACE(c.focus);
    MenuWorldRig rig({.rooms = {c.room}});
    rig.Boot();
    rig.Enter(c.room);
    ASSERT_EQ(rig.Alpha(c.focus), 0.0);
    const std::optional<platform::Rect> r = rig.platform().scene().DrawnBounds(c.area);
    ASSERT_TRUE(r);
    rig.platform().MouseMove(r->x + r->w / 2, r->y + r->h / 2);
    const CurveSample s = testing_support::SampleQuarter(
        rig.platform(), [&] { return rig.Alpha(c.focus); }, c.curve);
    ASSERT_GE(s.elapsed, 0.0) << "it never started";
    EXPECT_NEAR(s.value, testing_support::OnCurve(c.curve, s.elapsed), 1e-6)
        << "after " << s.elapsed << " s";
  }
}

}  // namespace
}  // namespace game
