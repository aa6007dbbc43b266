/*
 * Opens and closes zones over the hall and checks callbacks, input, backdrop and timing. Opening
 * puts a zone on the zone layer, takes input from the room and runs PreOpen at once and Open 0.5 s
 * later; closing mirrors this with PreClose and Close. Two lists follow the open zones:
 * navigation's list_zz drops a zone when its close is requested, the switcher's own list when the
 * close ends. The room gets its input back when the last zone has gone.
 */
#include "game/shared/subroom/subroom_module.h"

#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/levels/common/subroom_impl/subroom_impl.h"
#include "game/shared/hubs.h"
#include "platform/hit_test.h"
#include "support/chapter/chapter_rig.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using testing_support::ChapterRig;
using Strings = std::vector<std::string>;

constexpr double kTickTolerance = ChapterRig::kTick + 1e-9;

// The chapter in its hall, with the zone callbacks journalled.
class SubroomModuleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rig.NewProfile();
    rig.Start();
    rig.Wait(1.0);
    rig.journal().Clear();
    t0 = rig.platform().Now();
  }
  // The study map is matched by its full name because the tests open it as a zone, though it lacks
  // the zz_ prefix.
  Strings Zones() const { return rig.journal().With({"zz_", "spr_study_map"}); }
  double Num(std::string_view object, platform::Num n) { return rig.scene().GetNum(object, n); }
  double Backdrop() { return Num("spr_subroom_black_screen", platform::Num::alp); }
  // Both flags have to be 1; either one at 0 counts as the hall being shut off.
  bool HallTakesInput() {
    return Num("rm_hall", platform::Num::active) == 1.0 &&
           Num("rm_hall", platform::Num::input) == 1.0;
  }
  void Open(const std::string& zone, std::optional<ZoneOpenOptions> options = std::nullopt) {
    rig.Run([&] { rig.hubs().common.GotoSubRoom(zone, options); });
  }
  void CloseTop() {
    rig.Run([&] { rig.hubs().common.CloseSubRoom(); });
  }
  // Tells a list that does not exist from one that is empty: it is absent before the first zone is
  // opened and empty after the last is closed.
  Strings ListZz() {
    const auto& zones = rig.hubs().cmn.list_zz;
    return zones ? *zones : Strings{"<absent>"};
  }

  ChapterRig rig{testing_support::FixtureChapterSetup()};
  double t0 = 0.0;
};

TEST_F(SubroomModuleTest, ZoneOpensAndClosesOnTheClock) {
  EXPECT_THAT(ListZz(), ElementsAre("<absent>"));
  Open("zz_cabinet");
  EXPECT_THAT(Zones(), ElementsAre("zz_cabinet.PreOpen"));
  // The zone is listed and the hall shut off from the request on, not from the Open half a second
  // later.
  EXPECT_THAT(ListZz(), ElementsAre("zz_cabinet"));
  EXPECT_FALSE(HallTakesInput());
  EXPECT_TRUE(rig.subroom().IsAnim());
  EXPECT_EQ(rig.scene().ParentName("zz_cabinet"), SubroomModule::kZoneLayer);
  rig.Wait(0.5);
  EXPECT_THAT(Zones(), ElementsAre("zz_cabinet.PreOpen", "zz_cabinet.Open"));
  EXPECT_NEAR(rig.journal().TimeOf("zz_cabinet.Open") - t0, 0.5, kTickTolerance);
  EXPECT_FALSE(rig.subroom().IsAnim());
  EXPECT_DOUBLE_EQ(Backdrop(), 0.8);
  EXPECT_DOUBLE_EQ(Num("zz_cabinet", platform::Num::scale_x), 1.0);
  EXPECT_DOUBLE_EQ(Num("zz_cabinet", platform::Num::pos_y), 364.0);
  EXPECT_EQ(Num("zz_cabinet", platform::Num::input), 1.0);

  // The close is timed from here, since t0 marks the start of the opening.
  const double closing = rig.platform().Now();
  CloseTop();
  EXPECT_EQ(Zones().back(), "zz_cabinet.PreClose");
  // Navigation's list lets go at once; the switcher's stack at the end.
  EXPECT_THAT(ListZz(), ElementsAre());
  EXPECT_FALSE(rig.hubs().common.IsInSubRoom());
  EXPECT_EQ(rig.subroom().Current(), "zz_cabinet");
  rig.Wait(0.5);
  EXPECT_EQ(Zones().back(), "zz_cabinet.Close");
  EXPECT_NEAR(rig.journal().TimeOf("zz_cabinet.Close") - closing, 0.5, kTickTolerance);
  EXPECT_EQ(rig.subroom().Current(), std::nullopt);
  EXPECT_DOUBLE_EQ(Backdrop(), 0.0);
  EXPECT_TRUE(HallTakesInput());
  EXPECT_EQ(Num(SubroomModule::kZoneLayer, platform::Num::visible), 0.0);
  // A closed zone is kept in storage, not destroyed, so it can be opened again.
  EXPECT_TRUE(rig.scene().InStorage(*rig.scene().Find("zz_cabinet")));
}

TEST_F(SubroomModuleTest, SecondZoneKeepsTheBackdropAndOnlyTheLastCloseFadesIt) {
  Open("zz_cabinet");
  rig.Wait(0.5);
  Open("zz_drawer");
  rig.Wait(0.5);
  EXPECT_THAT(ListZz(), ElementsAre("zz_cabinet", "zz_drawer"));
  EXPECT_DOUBLE_EQ(Backdrop(), 0.8);
  CloseTop();
  EXPECT_THAT(ListZz(), ElementsAre("zz_cabinet"));
  // Halfway through the drawer's close. The cabinet still needs the backdrop, so it must stay at
  // 0.8; the same moment in the cabinet's close below finds it already falling.
  rig.Wait(0.25);
  EXPECT_DOUBLE_EQ(Backdrop(), 0.8);
  rig.Wait(0.25);
  EXPECT_EQ(rig.subroom().Current(), "zz_cabinet");
  EXPECT_FALSE(HallTakesInput());
  CloseTop();
  rig.Wait(0.25);
  EXPECT_LT(Backdrop(), 0.8);
  rig.Wait(0.25);
  EXPECT_TRUE(HallTakesInput());
}

TEST_F(SubroomModuleTest, ClicksBesideTheZonesCloseAStackOfThreeFromTheTop) {
  Open("zz_cabinet");
  rig.Wait(0.5);
  Open("zz_drawer");
  rig.Wait(0.5);
  // Any scene object can be opened as a zone.
  Open("spr_study_map");
  rig.Wait(0.5);
  EXPECT_THAT(rig.subroom().List(), ElementsAre("zz_cabinet", "zz_drawer", "spr_study_map"));
  rig.journal().Clear();
  for (int i = 0; i < 3; ++i) {
    // A point outside all three zones. Each wait lets one close finish before the next click, so
    // the clicks take the map, the drawer and the cabinet in turn.
    rig.platform().Click(20.0, 20.0);
    rig.Wait(0.5);
  }
  // Three closes but two zones' worth of lines: the map goes first and has no callbacks to
  // journal.
  EXPECT_THAT(rig.journal().With({"zz_"}),
              ElementsAre("zz_drawer.PreClose", "zz_drawer.Close", "zz_cabinet.PreClose",
                          "zz_cabinet.Close"));
  EXPECT_THAT(rig.subroom().List(), ElementsAre());
  EXPECT_THAT(ListZz(), ElementsAre());
  EXPECT_TRUE(HallTakesInput());
}

TEST_F(SubroomModuleTest, ClickOnTheLowerZoneClosesTheUpperOneOnly) {
  Open("zz_cabinet");
  rig.Wait(0.5);
  Open("zz_drawer");
  rig.Wait(0.5);
  // Inside the cabinet (312..712 x 214..514), beside the drawer (362..662 x 264..464).
  rig.platform().Click(330.0, 230.0);
  rig.Wait(0.5);
  EXPECT_THAT(rig.subroom().List(), ElementsAre("zz_cabinet"));
  // The cabinet's drawer gate sits under the click area while the drawer is open.
  Open("zz_drawer");
  rig.Wait(0.5);
  // (632, 480) is inside the cabinet, whose bottom is 514, but below the drawer, which ends at
  // 464. The hit has to be the outside area, or a click there would reach the gate instead of
  // closing the drawer.
  EXPECT_EQ(platform::HitTest(rig.scene(), {632.0, 480.0}), SubroomModule::kOutside);
}

TEST_F(SubroomModuleTest, CloseAllRunsTheClosesFromTheTopAndGivesTheRoomBackLast) {
  Open("zz_cabinet");
  rig.Wait(0.5);
  Open("zz_drawer");
  rig.Wait(0.5);
  Open("spr_study_map");
  rig.Wait(0.5);
  // The map has no callback table; a table of its own journals it here.
  ZoneCallbacks& map = rig.subroom().Define("spr_study_map");
  // Writes the hall's input flag into the line itself, since it has to be sampled during the
  // callback. The time is a plain 0.0 because the test compares order, not times.
  map.Close = [this] {
    rig.journal().Add("spr_study_map.Close room_input=" +
                          std::to_string(static_cast<int>(Num("rm_hall", platform::Num::input))),
                      0.0);
  };
  rig.journal().Clear();
  rig.Run([&] { rig.hubs().common.CloseSubRoomAll(); });
  EXPECT_THAT(ListZz(), ElementsAre());
  // The map's table has no PreClose, so its line is absent here even though it is the top zone.
  EXPECT_THAT(Zones(), ElementsAre("zz_drawer.PreClose", "zz_cabinet.PreClose"));
  EXPECT_EQ(rig.subroom().List().size(), 3u);  // they still fly back
  rig.Wait(0.5);
  // The closes end together but run from the top down. room_input=0 in the first of them shows
  // that the hall is still shut off while callbacks run.
  EXPECT_THAT(Zones(), ElementsAre("zz_drawer.PreClose", "zz_cabinet.PreClose",
                                   "spr_study_map.Close room_input=0", "zz_drawer.Close",
                                   "zz_cabinet.Close"));
  EXPECT_TRUE(HallTakesInput());
}

TEST_F(SubroomModuleTest, IsAnimHoldsThroughOpenAndCloseAndDefineEmptiesATable) {
  std::vector<bool> seen;
  SubroomModule& subroom = rig.subroom();
  // Define hands back an emptied table, so the journalling callbacks of the cabinet are gone and
  // these two stand alone.
  ZoneCallbacks& table = subroom.Define("zz_cabinet");
  table.Open = [&] { seen.push_back(subroom.IsAnim()); };
  table.Close = [&] { seen.push_back(subroom.IsAnim()); };
  Open("zz_cabinet");
  rig.Wait(0.5);
  EXPECT_FALSE(subroom.IsAnim());
  CloseTop();
  rig.Wait(0.5);
  // IsAnim is still true inside both callbacks and turns false after they return, so code in an
  // Open or Close must not take it as a sign that the move is over.
  EXPECT_THAT(seen, ElementsAre(true, true));
  EXPECT_FALSE(subroom.IsAnim());

  // Defining the zone again drops the two lambdas. The next opening therefore journals nothing and
  // leaves seen at two entries.
  subroom.Define("zz_cabinet");
  rig.journal().Clear();
  Open("zz_cabinet");
  rig.Wait(0.5);
  EXPECT_THAT(Zones(), ElementsAre());
  EXPECT_EQ(seen.size(), 2u);
}

TEST_F(SubroomModuleTest, FrameVariantsPlaceTheCloseButton) {
  std::vector<std::string> frames;
  Interface& hud = rig.hubs().interface;
  // Replaces the frame builder with a recorder; -1 and "none" stand for values the switcher did
  // not pass.
  hud.ConstructFrameSubroom = [&](const game::FrameSubroomOptions& o) {
    frames.push_back(fmt::format("{} {} {}", o.width.value_or(-1), o.height.value_or(-1),
                                 o.close_button ? o.close_button->dump() : "none"));
  };
  // Its name ends in the zone's name, which ties it to the cabinet. Opening moves it under the
  // zone at depth 15, and closing destroys it, so the second opening runs without it.
  rig.scene().Create(platform::ObjectKind::Obj, "pnt_int_frame_subroom_rgt_top_zz_cabinet",
                     platform::roots::kStorage);
  ZoneOpenOptions options;
  options.frame = "not_frame";
  Open("zz_cabinet", options);
  EXPECT_EQ(rig.scene().ParentName("pnt_int_frame_subroom_rgt_top_zz_cabinet"), "zz_cabinet");
  EXPECT_EQ(Num("pnt_int_frame_subroom_rgt_top_zz_cabinet", platform::Num::pos_z), 15.0);
  rig.Wait(0.5);
  CloseTop();
  rig.Wait(0.5);
  EXPECT_FALSE(rig.scene().Exists("pnt_int_frame_subroom_rgt_top_zz_cabinet"));
  options.frame = "under_frame";
  options.button_position = platform::Vec2{10.0, -20.0};
  options.zz_position_start = platform::Vec2{100.0, 700.0};
  Open("zz_cabinet", options);
  // The input rectangle is centred on the zone: 400 wide, so it starts at -400 / 2 = -200.
  EXPECT_DOUBLE_EQ(Num("zz_cabinet", platform::Num::inputrect_w), 400.0);
  EXPECT_DOUBLE_EQ(Num("zz_cabinet", platform::Num::inputrect_x), -200.0);
  // The first opening gave no button position and got [190,-182]; the second passes its own
  // through unchanged. Both report the cabinet's size of 400 by 300.
  EXPECT_THAT(frames, ElementsAre("400 300 [190.0,-182.0]", "400 300 [10.0,-20.0]"));
  rig.Wait(0.25);
  // On its way from the start point to the show point.
  EXPECT_GT(Num("zz_cabinet", platform::Num::pos_x), 100.0);
  EXPECT_LT(Num("zz_cabinet", platform::Num::pos_x), 512.0);
}

}  // namespace
}  // namespace game
