// The fades and moves of chapter 1 whose curve the story names, sampled a
// quarter of the way through: the ivy's light dims on an ease-out, the
// basket's fall swings on an ease-in-out, Agatha's puzzle layer leaves and
// the crown's pommel rises on a straight line.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/levels/level1/rm_abandonedhall/abandonedhall_setup.h"
#include "game/levels/level1/rm_castlekitchen/castlekitchen.h"
#include "game/levels/level1/rm_castlekitchen/castlekitchen_setup.h"
#include "game/levels/level1/rm_spiritsroom/spiritsroom_setup.h"
#include "support/platform/curve_sample.h"

namespace {

using game::level1::CastleKitchen;
using platform::Num;
using testing_support::RoomChapterRig;

// One row of the table: a way to build the chapter, the steps that lead up to a motion, and the
// property to watch with the curve it should follow. The shared test body plays the rows, so a new
// motion needs only a new row here.
struct CurveCase {
  const char* name;
  // A factory, not a rig: the table is built whole before the first row is played, and this way
  // each chapter starts only when its own turn comes.
  std::function<std::unique_ptr<RoomChapterRig>()> rig;
  // Brings the game to the moment before the fade starts, or starts it.
  std::function<void(RoomChapterRig&)> start;
  // The object that moves or fades. It may be a whole room: the basket's fall is seen in pos_x of
  // rm_castlekitchen itself.
  std::string object;
  Num n;
  // End values, length in seconds and kind, where 0 is the straight line, 2 the ease-out and 3 the
  // ease-in-out. For the pommel, 34 to 24 in 1.0 s on kind 0, a quarter of the way through is
  // 31.5.
  testing_support::CurveSpec curve;
};

std::vector<CurveCase> Cases() {
  const auto hall = [] {
    return std::make_unique<RoomChapterRig>(testing_support::AbandonedHallSetup());
  };
  const auto kitchen = [] {
    return std::make_unique<RoomChapterRig>(testing_support::CastleKitchenSetup());
  };
  const auto spirits = [] {
    return std::make_unique<RoomChapterRig>(testing_support::SpiritsRoomSetup());
  };
  return {
      {.name = "the ivy's light",
       .rig = hall,
       .start =
           [](RoomChapterRig& rig) {
             rig.Begin();
             rig.Wait(testing_support::kHallEntrance);
             rig.Did({"see_skeletonrats", "get_pieceoffabric", "use_pieceoffabric",
                      "use_allseeingsolution2", "see_magicalsight"});
             // The click's result is not looked at here. If the fade does not follow, the
             // sampler's negative elapsed time reports it in the test body.
             rig.platform().Click("obj_abandonedhall_clk_ivy");
           },
       .object = "anm_abandonedhall_light_ivy",
       .n = Num::alp,
       .curve = {.from = 1.0, .to = 0.0, .seconds = 1.25, .kind = 2}},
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
       .curve = {.from = 0.0, .to = -400.0, .seconds = 0.3, .kind = 3}},
      {.name = "Agatha's puzzle layer at the win",
       .rig = kitchen,
       .start =
           [](RoomChapterRig& rig) {
             rig.Begin();
             rig.Did({"use_magicturn", "clk_firststone"});
             rig.OpenZone("firststone");
             rig.Wait(1.0);
             auto& kitchen_rig = static_cast<RoomChapterRig&>(rig);
             // The win is reached by skipping the puzzle, so no moves have to be played; the
             // layer's fade is what follows it.
             rig.Run([&] { kitchen_rig.As<CastleKitchen>()->Skip("win_agathapower"); });
           },
       .object = "obj_mmg_agathapower",
       .n = Num::alp,
       .curve = {.from = 1.0, .to = 0.0, .seconds = 0.2, .kind = 0}},
      {.name = "the crown's pommel rising",
       .rig = spirits,
       .start =
           [](RoomChapterRig& rig) {
             rig.Begin();
             rig.Did({"get_oakum", "use_oakum", "use_monocle", "opn_basementcorridor",
                      "get_crownpommel"});
             // No pick-up of the petal is among the steps above, so it is handed over directly;
             // the drop below needs it held.
             rig.Give({"inv_crownpetal"});
             rig.OpenZone("ritualtrap");
             // The petal goes in before the pommel and gets 4.0 s of its own, so that the pommel's
             // drop is the last thing to happen before sampling.
             rig.Drop("inv_crownpetal", "obj_ritualtrap_use_crownpetal", 4.0);
             rig.Drop("inv_crownpommel", "obj_ritualtrap_use_crownpommel");
           },
       .object = "spr_ritualtrap_pommel",
       .n = Num::pos_y,
       .curve = {.from = 34.0, .to = 24.0, .seconds = 1.0, .kind = 0}},
  };
}

// Each row runs in a rig of its own, so nothing done for one motion carries over to the next. A
// motion that never starts ends the whole test at the ASSERT, while a wrong value is only recorded
// and the later rows still run.
TEST(Level1CurvesTest, EachNamedFadeAndMoveRunsItsCurve) {
  for (const CurveCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<RoomChapterRig> rig = c.rig();
    c.start(*rig);
    const testing_support::CurveSample s = testing_support::SampleQuarter(
        rig->platform(), [&] { return rig->Num(c.object, c.n); }, c.curve);
    ASSERT_GE(s.elapsed, 0.0) << "it never started";
    // The expected value is worked out for the time that really elapsed, not for an exact quarter,
    // so the tolerance can be as tight as 1e-6 even when the sample falls a little off the
    // quarter.
    EXPECT_NEAR(s.value, testing_support::OnCurve(c.curve, s.elapsed), 1e-6)
        << "after " << s.elapsed << " s";
  }
}

// Linear would stand at 0.75 here; the ease-out has dimmed it to 0.5625.
TEST(Level1CurvesTest, TheIvysLightIsAtAlmostHalfAQuarterOfTheWayThrough) {
  RoomChapterRig rig{testing_support::AbandonedHallSetup()};
  rig.Begin();
  rig.Wait(testing_support::kHallEntrance);
  rig.Did({"see_skeletonrats", "get_pieceoffabric", "use_pieceoffabric", "use_allseeingsolution2",
           "see_magicalsight"});
  ASSERT_TRUE(rig.platform().Click("obj_abandonedhall_clk_ivy"));
  // A quarter of 1.25 s is 0.3125 s, and the ease-out leaves (1 - 0.25) squared = 0.5625. The
  // light falls by about 1.2 per second at that point, so the 0.02 below allows for roughly 0.017
  // s of slip and still rules out the straight line's 0.75.
  rig.platform().Advance(1.25 / 4.0);
  EXPECT_NEAR(rig.Alpha("anm_abandonedhall_light_ivy"), 0.5625, 0.02);
}

}  // namespace
