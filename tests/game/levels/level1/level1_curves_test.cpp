// The fades and moves of chapter 1 whose curve the story names, sampled a
// quarter of the way through: the ivy's light dims on an ease-out, the
// basket's fall swings on an ease-in-out, Agatha's puzzle layer leaves on a
// straight line.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/easing.h"
#include "support/hall_rig.h"
#include "support/kitchen_rig.h"

namespace {

using platform::Num;
using testing_support::HallRig;
using testing_support::KitchenRig;
using testing_support::RoomChapterRig;

constexpr double kTick = platform::Platform::kTick;

struct CurveCase {
  const char* name;
  std::function<std::unique_ptr<RoomChapterRig>()> rig;
  // Brings the game to the moment before the fade starts, or starts it.
  std::function<void(RoomChapterRig&)> start;
  std::string object;
  Num n;
  double from;
  double to;
  double seconds;
  int kind;
};

struct Sample {
  double value = 0.0;
  double elapsed = -1.0;  // since the fade left its first value; < 0: it never did
};

// Ticks until the value leaves `from` (within a bound), then on to a quarter
// of the fade.
Sample QuarterOf(RoomChapterRig& rig, const CurveCase& c) {
  platform::Platform& p = rig.platform();
  double started = -1.0;
  for (int i = 0; i < 600 && started < 0.0; ++i) {
    const double before = p.Now();
    p.Advance(kTick);
    if (rig.Num(c.object, c.n) != c.from) started = before;
  }
  if (started < 0.0) return {};
  while (p.Now() - started + 1e-9 < c.seconds / 4.0) p.Advance(kTick);
  return {.value = rig.Num(c.object, c.n), .elapsed = p.Now() - started};
}

double OnCurve(const CurveCase& c, double elapsed) {
  return c.from + (c.to - c.from) * platform::Ease(c.kind, elapsed / c.seconds);
}

std::vector<CurveCase> Cases() {
  const auto hall = [] { return std::make_unique<HallRig>(); };
  const auto kitchen = [] { return std::make_unique<KitchenRig>(); };
  return {
      {.name = "the ivy's light",
       .rig = hall,
       .start =
           [](RoomChapterRig& rig) {
             rig.Begin();
             rig.Wait(HallRig::kEntrance);
             rig.Did({"see_skeletonrats", "get_pieceoffabric", "use_pieceoffabric",
                      "use_allseeingsolution2", "see_magicalsight"});
             rig.platform().Click("obj_abandonedhall_clk_ivy");
           },
       .object = "anm_abandonedhall_light_ivy",
       .n = Num::alp,
       .from = 1.0,
       .to = 0.0,
       .seconds = 1.25,
       .kind = 2},
      {.name = "the basket's fall",
       .rig = kitchen,
       .start =
           [](RoomChapterRig& rig) {
             rig.Begin();
             rig.Wait(1.0);
             rig.Did({"get_sharpstar"});
             rig.Drop("inv_sharpstar", "obj_castlekitchen_use_sharpstar");
           },
       .object = "rm_castlekitchen",
       .n = Num::pos_x,
       .from = 0.0,
       .to = -400.0,
       .seconds = 0.3,
       .kind = 3},
      {.name = "Agatha's puzzle layer at the win",
       .rig = kitchen,
       .start =
           [](RoomChapterRig& rig) {
             rig.Begin();
             rig.Did({"use_magicturn", "clk_firststone"});
             rig.OpenZone("firststone");
             rig.Wait(1.0);
             auto& kitchen_rig = static_cast<KitchenRig&>(rig);
             rig.Run([&] { kitchen_rig.kitchen().Skip("win_agathapower"); });
           },
       .object = "obj_mmg_agathapower",
       .n = Num::alp,
       .from = 1.0,
       .to = 0.0,
       .seconds = 0.2,
       .kind = 0},
  };
}

TEST(Level1CurvesTest, EachNamedFadeAndMoveRunsItsCurve) {
  for (const CurveCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<RoomChapterRig> rig = c.rig();
    c.start(*rig);
    const Sample s = QuarterOf(*rig, c);
    ASSERT_GE(s.elapsed, 0.0) << "it never started";
    EXPECT_NEAR(s.value, OnCurve(c, s.elapsed), 1e-6) << "after " << s.elapsed << " s";
  }
}

// Linear would stand at 0.75 here; the ease-out has dimmed it to 0.5625.
TEST(Level1CurvesTest, TheIvysLightIsAtAlmostHalfAQuarterOfTheWayThrough) {
  HallRig rig;
  rig.Begin();
  rig.Wait(HallRig::kEntrance);
  rig.Did({"see_skeletonrats", "get_pieceoffabric", "use_pieceoffabric", "use_allseeingsolution2",
           "see_magicalsight"});
  ASSERT_TRUE(rig.platform().Click("obj_abandonedhall_clk_ivy"));
  rig.platform().Advance(1.25 / 4.0);
  EXPECT_NEAR(rig.Alpha("anm_abandonedhall_light_ivy"), 0.5625, 0.02);
}

}  // namespace
