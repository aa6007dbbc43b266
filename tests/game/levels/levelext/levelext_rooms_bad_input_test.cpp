// Bad input in the bonus chapter's rooms: a note pick-up whose big picture
// is gone, an object gone from the scene that a step plays (the step ends
// at once, with a trace line), a drop that nothing takes. None crashes,
// input comes back, and what was taken or kept is still there after a reload.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/levels/levelext/rm_brokenastralsquare/brokenastralsquare_setup.h"
#include "game/levels/levelext/rm_castlevillage/castlevillage_setup.h"
#include "game/levels/levelext/rm_pharmacyhall/pharmacyhall_setup.h"
#include "game/levels/levelext/rm_timelessness/timelessness_setup.h"

namespace rooms_bad_input {

using testing_support::RoomChapterRig;

struct BadInputCase {
  const char* name;
  testing_support::RoomSetup (*setup)();
  std::vector<std::string> done;
  std::vector<std::string> give;
  const char* zone;     // opened first; "": the room view
  const char* missing;  // taken out of the scene before the act; "": nothing
  const char* item;     // dropped; "": a click
  const char* target;
  const char* event;    // the act's event
  bool event_done;      // whether it is done after the act
  const char* had;      // an item in the bar after the act and after a reload; "": none
  const char* trace;    // a log line holding it; "": none asked
};

class LevelextRoomsBadInputTest : public testing::TestWithParam<BadInputCase> {};

TEST_P(LevelextRoomsBadInputTest, NothingCrashesAndNothingIsLost) {
  const BadInputCase c = GetParam();
  RoomChapterRig rig{c.setup()};
  rig.BeginSaved(c.done);
  for (const std::string& item : c.give) rig.Bring(item);
  rig.Wait(1.0);
  if (*c.zone) rig.OpenZone(c.zone);
  if (*c.missing) {
    ASSERT_TRUE(rig.Exists(c.missing));
    rig.Run([&] { rig.scene().Delete(c.missing); });
  }
  if (*c.item)
    rig.Drop(c.item, c.target, 5.0);
  else
    rig.Click(c.target, 3.0);
  rig.Wait(3.0);
  EXPECT_TRUE(rig.InputFree());
  EXPECT_EQ(rig.IsDone(c.event), c.event_done);
  if (*c.had) {
    EXPECT_TRUE(rig.Has(c.had));
  }
  if (*c.trace) {
    EXPECT_GE(rig.LogCount(c.trace), 1) << c.trace;
  }
  if (*c.zone) rig.CloseZone();
  rig.Run([&] { rig.hubs().common.SaveAll(); });
  rig.Quit();
  EXPECT_EQ(rig.IsDone(c.event), c.event_done) << "after a reload";
  if (*c.had) {
    EXPECT_TRUE(rig.Has(c.had)) << "after a reload";
  }
  EXPECT_EQ(rig.CurrentRoom(), rig.room_name());
}

INSTANTIATE_TEST_SUITE_P(
    ThreeKinds, LevelextRoomsBadInputTest,
    testing::Values(
        // A note pick-up whose big picture is gone is taken at the click.
        BadInputCase{"VillageNoteWithoutItsBigPicture", testing_support::SavedCastleVillageSetup,
                     {"dlg_villageheadman1"}, {}, "informationboard",
                     "spr_informationboard_note1_big", "", "spr_informationboard_note1",
                     "get_headmansbracer15", true, "inv_headmansbracer55", "no big picture"},
        BadInputCase{"HallNoteWithoutItsBigPicture", testing_support::PharmacyHallSetup,
                     {"dlg_pharmacist", "get_medicaltweezers", "use_medicaltweezers"}, {},
                     "coctorium", "spr_coctorium_maraudersnote_big", "",
                     "spr_coctorium_maraudersnote", "get_maraudersnote", true,
                     "inv_maraudersnote", "no big picture"},
        // A use whose animation is gone ends at once and is done.
        BadInputCase{"VillageUseWithoutItsAnimation", testing_support::SavedCastleVillageSetup,
                     {"dlg_villageheadman1", "use_woodenseal", "use_woodencoatofarms",
                      "get_amuletflower"},
                     {"inv_amuletflower"}, "well4", "anm_well4_use_amuletflower",
                     "inv_amuletflower", "obj_well4_use_amuletflower", "use_amuletflower", true,
                     "", "no animation 'anm_well4_use_amuletflower'"},
        BadInputCase{"TimelessnessUseWithoutItsAnimation", testing_support::TimelessnessSetup,
                     {"opn_timelessness", "get_lock4"}, {"inv_lock4"}, "portalofdeath",
                     "anm_portalofdeath_use_lock4", "inv_lock4", "obj_portalofdeath_use_lock4",
                     "use_lock4", true, "", "no animation 'anm_portalofdeath_use_lock4'"},
        BadInputCase{"SquareUseWithoutItsAnimation", testing_support::BrokenAstralSquareSetup,
                     {"opn_brokenastralsquare", "get_astraldagger", "get_bookbuckle23",
                      "use_astraldagger", "get_stick"},
                     {"inv_stick"}, "otherworldlytree", "anm_otherworldlytree_stick",
                     "inv_stick", "obj_otherworldlytree_use_stick", "use_stick", true, "",
                     "no animation 'anm_otherworldlytree_stick'"},
        // A drop that nothing takes keeps the item.
        BadInputCase{"VillageDropOnANote", testing_support::SavedCastleVillageSetup,
                     {"dlg_villageheadman1", "use_woodenseal", "use_woodencoatofarms",
                      "get_amuletflower"},
                     {"inv_amuletflower"}, "well4", "", "inv_amuletflower", "spr_well4_note4",
                     "use_amuletflower", false, "inv_amuletflower", ""},
        BadInputCase{"HallDropOnTheRecipe", testing_support::PharmacyHallSetup,
                     {"get_livingherbs"}, {"inv_livingherbs"}, "coctorium", "",
                     "inv_livingherbs", "obj_coctorium_clk_recept", "use_livingherbs", false,
                     "inv_livingherbs", ""},
        BadInputCase{"TimelessnessDropOnTheWrongPlace", testing_support::TimelessnessSetup,
                     {"opn_timelessness", "get_pickaxe"}, {"inv_pickaxe"}, "portalofdeath", "",
                     "inv_pickaxe", "obj_portalofdeath_use_otherworldspider", "use_pickaxe",
                     false, "inv_pickaxe", ""},
        BadInputCase{"SquareDropOnTheRoomView", testing_support::BrokenAstralSquareSetup,
                     {"opn_brokenastralsquare", "get_astraldagger", "get_bookbuckle23",
                      "use_astraldagger", "get_stick"},
                     {"inv_stick"}, "", "", "inv_stick", "obj_brokenastralsquare_use_powerofadamini",
                     "use_stick", false, "inv_stick", ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace rooms_bad_input
