// Replay equals play: the castle village played to a point by injected
// input, the game closed as its window closes and started again, then the
// room and each zone compared with what the player saw before. Three
// points: the headman at work with two bracer parts taken, the door open
// with the well's cap off, and the way on open after the water.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/levels/levelext/rm_castlevillage/castlevillage_setup.h"
#include "support/room/room_reload_compare.h"

namespace village_replay {

using testing_support::RoomChapterRig;

// Brings the village to three points of its story and hands each to a shared comparison of the
// room and its zones before and after a reload. Each play function begins from a save holding the
// events it does not want to act out, then performs the remaining steps by input, so the state
// compared is one that play itself produced. The test is parameterised over these functions, and a
// new point needs only a function and an entry in the list below.
constexpr double kUse = 3.0;
// Full names with their zz_ prefix, as the comparison takes them; OpenZone in the functions above
// the test takes the name without it.
const std::vector<std::string> kZones = {"zz_informationboard", "zz_performancearea", "zz_well4"};

// Starts with no events beyond the setup's own. A note is taken by two clicks, one to open it and
// one on its big picture, while the fifth part is taken by a single click. The event checks catch
// a click that missed.
void HeadmanAtWorkAndTwoParts(RoomChapterRig& rig) {
  rig.BeginSaved({});
  ASSERT_TRUE(rig.Click("obj_castlevillage_dlg_villageheadman1_talk", 2.0));
  rig.Talk(2);
  ASSERT_TRUE(rig.IsDone("dlg_villageheadman1"));
  rig.Wait(1.0);
  rig.OpenZone("informationboard");
  rig.Click("spr_informationboard_note1", 1.5);
  rig.Click("spr_informationboard_note1_big", 2.0);
  ASSERT_TRUE(rig.IsDone("get_headmansbracer15"));
  rig.CloseZone();
  rig.OpenZone("well4");
  rig.Click("spr_well4_headmansbracer55", 1.5);
  ASSERT_TRUE(rig.IsDone("get_headmansbracer55"));
  rig.CloseZone();
}

// The order matters: the flower can be taken only when seal and coat of arms are both in place,
// and it is then what opens the well where the secateurs lie.
void DoorOpenAndTheWellsCapOff(RoomChapterRig& rig) {
  rig.BeginSaved({"dlg_villageheadman1", "use_headmansbracer55", "dlg_villageheadman2",
                  "get_woodenseal", "get_woodencoatofarms"});
  rig.Give({"inv_woodenseal", "inv_woodencoatofarms"});
  rig.OpenZone("performancearea");
  ASSERT_TRUE(rig.Drop("inv_woodenseal", "obj_performancearea_use_woodenseal", kUse));
  ASSERT_TRUE(rig.Drop("inv_woodencoatofarms", "obj_performancearea_use_woodencoatofarms", kUse));
  ASSERT_TRUE(rig.Click("spr_performancearea_amuletflower", 1.5));
  rig.CloseZone();
  rig.OpenZone("well4");
  ASSERT_TRUE(rig.Drop("inv_amuletflower", "obj_well4_use_amuletflower", kUse));
  ASSERT_TRUE(rig.Click("spr_well4_secateurs4", 1.5));
  rig.CloseZone();
}

// The chain is used inside the well's zone and the water on the room itself, hence the closing
// between them. The last wait lets what the water sets off play out before the comparison.
void TheWayOnOpenAfterTheWater(RoomChapterRig& rig) {
  rig.BeginSaved({"dlg_villageheadman1", "use_headmansbracer55", "dlg_villageheadman2",
                  "use_secateurs4", "win_hovillagehistory", "see_attack", "dlg_robert1",
                  "use_loadedslingshot", "see_fallingext", "dlg_robert2", "see_escapefire",
                  "get_wellchain", "get_water"});
  rig.Give({"inv_wellchain", "inv_water"});
  rig.OpenZone("well4");
  ASSERT_TRUE(rig.Drop("inv_wellchain", "obj_well4_use_wellchain", 4.0));
  rig.CloseZone();
  ASSERT_TRUE(rig.Drop("inv_water", "obj_castlevillage_use_water", kUse));
  ASSERT_TRUE(rig.IsDone("use_water"));
  rig.Wait(1.0);
}

class CastleVillageReplayTest : public ::testing::TestWithParam<testing_support::ReplayPoint> {};

TEST_P(CastleVillageReplayTest, AReloadShowsWhatPlayShowed) {
  RoomChapterRig rig{testing_support::SavedCastleVillageSetup()};
  testing_support::ExpectTheReloadShowsWhatThePointShowed(rig, GetParam(), kZones);
}

INSTANTIATE_TEST_SUITE_P(ThreeSavedPoints, CastleVillageReplayTest,
                         ::testing::Values(testing_support::ReplayPoint{"HeadmanAtWorkAndTwoParts",
                                                                        HeadmanAtWorkAndTwoParts},
                                           testing_support::ReplayPoint{"DoorOpenAndTheWellsCapOff",
                                                                        DoorOpenAndTheWellsCapOff},
                                           testing_support::ReplayPoint{"TheWayOnOpenAfterTheWater",
                                                                        TheWayOnOpenAfterTheWater}),
                         testing_support::ReplayPointName);

}  // namespace village_replay
