// Rhea's room played by injected input: the horn and the flute with their
// key task, the headboard, the balcony's door, spirit and clicks, the
// ingredients that lead into the potion game, the way back from it, and the
// boudoir's reactions.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/levels/level3/rm_rheasroom/rheasroom_moves.h"
#include "support/room/room_test_base.h"

namespace {

using platform::Num;
using testing_support::RheasRoomSetup;
using testing_support::RoomChapterRig;

// The texts and tasks recorded by the base belong to the fixture and not to a rig, so a test that
// builds its own rigs must clear them between runs.
class RheasRoomTest : public testing_support::RoomTestBase {
 protected:
  // This listens to rig_ alone; a test with a local rig calls Record on that one itself.
  void Spy() { Record(rig_, {.texts = true, .tasks = true}); }
  // Counts how often the task was given, so that a task given twice shows up as 2 and not merely
  // as present.
  int Tasked(const std::string& task) const {
    return static_cast<int>(std::count(tasks_.begin(), tasks_.end(), task));
  }

  RoomChapterRig rig_{RheasRoomSetup()};
};

// The task hangs on both items being taken, whichever comes first, so the same steps run in both
// orders on a fresh rig each.
TEST_F(RheasRoomTest, TheSecondOfTheHornAndTheFluteGivesTheKeyTaskOnce) {
  const std::vector<std::vector<std::string>> orders = {
      {"spr_boudoir_hornofwisdom", "spr_boudoir_flute3"},
      {"spr_boudoir_flute3", "spr_boudoir_hornofwisdom"}};
  for (const std::vector<std::string>& order : orders) {
    RoomChapterRig rig{RheasRoomSetup()};
    SCOPED_TRACE(order.front());
    // Left uncleared, the task given in the first order would still be counted in the second, and
    // the check for 0 after the first item would fail.
    tasks_.clear();
    rig.Begin();
    rig.Give({"inv_pearlstand"});
    Record(rig, {.texts = true, .tasks = true});
    rig.OpenZone("boudoir");
    EXPECT_FALSE(rig.Reachable(order.front())) << "only the stand frees them";
    rig.Drop("inv_pearlstand", "obj_boudoir_use_pearlstand", 3.0);
    ASSERT_TRUE(rig.IsDone("use_pearlstand"));
    ASSERT_TRUE(rig.Click(order[0], 1.0));
    // One item alone must not give the task; the next click brings the count from 0 to 1.
    EXPECT_EQ(Tasked("task3_3"), 0);
    ASSERT_TRUE(rig.Click(order[1], 1.0));
    EXPECT_EQ(Tasked("task3_3"), 1);
    EXPECT_TRUE(rig.IsDone("get_hornofwisdom"));
    EXPECT_TRUE(rig.IsDone("get_flute3"));
    EXPECT_EQ(rig.Alpha("spr_rheasroom_boudoir_cap"), 0.0);
    // In the story the boudoir's gate stays.
    rig.CloseZone();
    EXPECT_TRUE(rig.Exists("gzz_rheasroom_boudoir"));
  }
}

// The reaction and the real use share one spot, so their animations must trade places: one is
// shown while the other is hidden, and back again when the reaction ends.
TEST_F(RheasRoomTest, TheBoudoirsReactionShowsItsAnimationInThePlaceOfTheUsesOne) {
  rig_.Begin();
  Spy();
  rig_.OpenZone("boudoir");
  // No item is held here, so this asks for the reaction and not the use. The short wait lands the
  // next checks while it still plays and input is locked.
  rig_.Click("obj_boudoir_use_stoneofsoul", 0.1);
  EXPECT_EQ(rig_.Alpha("anm_boudoir_box_hh"), 1.0);
  EXPECT_EQ(rig_.Alpha("anm_boudoir_open_box"), 0.0);
  EXPECT_FALSE(rig_.InputFree());
  rig_.Wait(2.0);
  EXPECT_TRUE(Shown("bbt_boudoir_use_stoneofsoul"));
  EXPECT_EQ(rig_.Alpha("anm_boudoir_box_hh"), 0.0);
  EXPECT_EQ(rig_.Alpha("anm_boudoir_open_box"), 1.0);
  EXPECT_TRUE(rig_.InputFree());
}

// One animation object serves both the empty-handed click and the real use. Its tag tells which
// function ran last: func_hh_old after the click, func_use_tweezers after the drop.
TEST_F(RheasRoomTest, TheTweezersPlayTheirFunctionRaisedAndFreeTheBowl) {
  rig_.Begin();
  rig_.Give({"inv_tweezers3"});
  Spy();
  rig_.OpenZone("bed3");
  rig_.Click("obj_bed3_use_tweezers3", 2.0);
  EXPECT_TRUE(Shown("bbt_bed3_use_tweezers3"));
  EXPECT_EQ(rig_.scene().Find("anm_bed3_use_tweezers3")->Get(platform::Str::anim_tag),
            "func_hh_old");
  rig_.Drop("inv_tweezers3", "obj_bed3_use_tweezers3", 3.0);
  ASSERT_TRUE(rig_.IsDone("use_tweezers3"));
  EXPECT_EQ(rig_.Num("anm_bed3_use_tweezers3", Num::pos_z), 5.0);
  EXPECT_EQ(rig_.scene().Find("anm_bed3_use_tweezers3")->Get(platform::Str::anim_tag),
            "func_use_tweezers");
  EXPECT_TRUE(rig_.Reachable("spr_bed3_oldbowl"));
  rig_.Click("spr_bed3_oldbowl", 1.0);
  EXPECT_TRUE(rig_.IsDone("get_oldbowl"));
  // The shadow is an object of its own and must go together with the bowl.
  EXPECT_FALSE(rig_.Exists("spr_bed3_oldbowl_shadow"));
}

// The waits sample one long sequence at chosen moments, so changing one of them shifts every later
// check. They add up to 1.2 + 1.5 + 3.5 = 6.2 s, just past the end of the door and the 5 s that
// follow it.
TEST_F(RheasRoomTest, TheBalconyDoorPlaysTheSpiritUnderCrossingLightsThenTheMusic) {
  rig_.Begin({"opn_cap", "get_balconyhandle"});
  rig_.Give({"inv_balconyhandle"});
  rig_.OpenZone("balcony");
  // With no settling time the next checks see the moment of the drop, when input is already locked
  // and the old music has been told to stop.
  rig_.Drop("inv_balconyhandle", "obj_balcony_use_balconyhandle", 0.0);
  EXPECT_FALSE(rig_.InputFree());
  EXPECT_GE(rig_.Stops("_mus"), 1) << "the music stops first";
  rig_.Wait(1.2);
  EXPECT_FALSE(rig_.Exists("anm_balcony_func_spirit_anm")) << "the door's function ended";
  EXPECT_EQ(rig_.Alpha("vid_balcony_spirit"), 1.0);
  rig_.Wait(1.5);
  // About 2.7 s in, both lights are partly faded. The strict bounds on the dark one fail if it has
  // not started or has already finished.
  const double dark = rig_.Alpha("anm_balcony_func_light_fx_dark");
  const double light = rig_.Alpha("anm_balcony_func_light_fx");
  EXPECT_GT(dark, 0.0);
  EXPECT_LT(dark, 1.0);
  EXPECT_GT(light, 0.0);
  // The step counts as done only when the whole sequence is over, and the new music waits for that
  // too.
  EXPECT_FALSE(rig_.IsDone("use_balconyhandle"));
  EXPECT_EQ(rig_.Plays("aud_tension2_mus"), 0);
  // The video and the lights end together, 5 s after the door.
  rig_.Wait(3.5);
  EXPECT_TRUE(rig_.IsDone("use_balconyhandle"));
  EXPECT_TRUE(rig_.InputFree());
  EXPECT_EQ(rig_.Plays("aud_tension2_mus"), 1);
  EXPECT_FALSE(rig_.Exists("vid_balcony_spirit"));
  EXPECT_EQ(rig_.Alpha("anm_balcony_func_light_fx"), 1.0);
  EXPECT_TRUE(rig_.Reachable("obj_balcony_clk_1"));
  EXPECT_TRUE(rig_.Reachable("spr_balcony_collect2"));
}

// Each click frees the next one, and the reload falls between the first and the second to show
// that the order is kept in the save and not only in the running scene.
TEST_F(RheasRoomTest, TheBalconysClicksGoInTheirOrderAndComeBackAfterAReload) {
  rig_.Begin({"opn_cap", "get_balconyhandle", "use_balconyhandle"});
  rig_.OpenZone("balcony");
  EXPECT_FALSE(rig_.Reachable("obj_balcony_clk_2"));
  EXPECT_FALSE(rig_.Reachable("obj_balcony_clk_3"));
  ASSERT_TRUE(rig_.Click("obj_balcony_clk_1", 2.0));
  EXPECT_TRUE(rig_.IsDone("clk_balcony_1"));
  EXPECT_FALSE(rig_.Exists("obj_balcony_clk_1"));
  EXPECT_FALSE(rig_.Exists("spr_rheasroom_balcony_board"));
  EXPECT_FALSE(rig_.Reachable("obj_balcony_clk_3"));

  rig_.Quit();
  rig_.OpenZone("balcony");
  EXPECT_FALSE(rig_.Exists("obj_balcony_clk_1"));
  // The plank's animation must stand at this frame after the reload, as the first click is already
  // done.
  EXPECT_EQ(rig_.Num("anm_balcony_func_clk_plank", Num::frame), 999.0);
  EXPECT_TRUE(rig_.Reachable("obj_balcony_clk_2"));
  EXPECT_FALSE(rig_.Reachable("obj_balcony_clk_3"));
  ASSERT_TRUE(rig_.Click("obj_balcony_clk_2", 2.0));
  ASSERT_TRUE(rig_.Click("obj_balcony_clk_3", 2.0));
  EXPECT_TRUE(rig_.IsDone("clk_balcony_3"));
  EXPECT_TRUE(rig_.Reachable("spr_balcony_standbase"));
  EXPECT_TRUE(rig_.Reachable("spr_balcony_chandelierstick45"));
}

// The zone has three things to take. With the stand base and the stick gone it must stay open,
// since the collectible piece still holds its gate; taking the piece closes both.
TEST_F(RheasRoomTest, TheBalconysGateWaitsForPieceFourteenWhoseTakingClosesTheZone) {
  rig_.Begin({"opn_cap", "get_balconyhandle", "use_balconyhandle", "clk_balcony_1",
              "clk_balcony_2", "clk_balcony_3"});
  rig_.OpenZone("balcony");
  rig_.Click("spr_balcony_standbase", 1.0);
  rig_.Click("spr_balcony_chandelierstick45", 1.0);
  ASSERT_TRUE(rig_.IsDone("get_standbase"));
  ASSERT_TRUE(rig_.IsDone("get_chandelierstick45"));
  EXPECT_EQ(rig_.OpenZoneName(), "zz_balcony") << "the piece still lies there";
  EXPECT_TRUE(rig_.Exists("gzz_rheasroom_balcony"));
  rig_.Click("spr_balcony_collect2", 3.0);
  EXPECT_TRUE(rig_.IsDone("get_collect2_obj_14"));
  EXPECT_FALSE(rig_.Exists("gzz_rheasroom_balcony"));
  EXPECT_EQ(rig_.OpenZoneName(), std::nullopt);
  EXPECT_FALSE(rig_.Exists("spr_rheasroom_balcony_collect2"));
}

const std::vector<std::string> kIngredients = {"inv_blackthornbranch", "inv_potionrecipe",
                                               "inv_scales", "inv_corkedtimelessness"};

// The first four characters, "inv_", are cut off, so "inv_scales" gives
// "obj_windowsillofpotions_use_scales". An item without that prefix would lose part of its name.
std::string PlaceOf(const std::string& item) {
  return "obj_windowsillofpotions_use_" + item.substr(4);
}

// Each ingredient takes a turn as the last one, so no single item may be what opens the game.
// Every turn has its own rig, as the steps done cannot be taken back.
TEST_F(RheasRoomTest, TheFourthIngredientInAnyOrderEntersThePotionGameAndSwitchesTheGates) {
  for (std::size_t last = 0; last < kIngredients.size(); ++last) {
    RoomChapterRig rig{RheasRoomSetup()};
    SCOPED_TRACE(kIngredients[last]);
    rig.Begin({"use_setofrunes", "opn_cap", "get_handsofstand", "get_balconyhandle",
                "get_mirrorshard24"});
    for (const std::string& item : kIngredients) rig.Bring(item);
    // The pick-ups are marked as done as well as the items being brought, so the record agrees
    // with what the player holds.
    rig.Did({"get_blackthornbranch", "get_potionrecipe", "get_scales", "get_corkedtimelessness"});
    rig.OpenZone("windowsillofpotions");
    for (std::size_t i = 0; i < kIngredients.size(); ++i) {
      if (i == last) continue;
      rig.Drop(kIngredients[i], PlaceOf(kIngredients[i]), 3.0);
    }
    // Three ingredients are not enough to leave the room, and the zone's gate must still work for
    // the player to bring the fourth.
    EXPECT_EQ(rig.CurrentRoom(), "rm_rheasroom");
    rig.CloseZone();
    EXPECT_TRUE(rig.Takes("gzz_rheasroom_windowsillofpotions")) << "three leave it working";
    EXPECT_FALSE(rig.Takes("gmg_rheasroom_mgpotion"));
    rig.OpenZone("windowsillofpotions");
    // No settling time is given to the drop itself; the wait after it covers the move to the other
    // room.
    rig.Drop(kIngredients[last], PlaceOf(kIngredients[last]), 0.0);
    rig.Wait(5.0);
    EXPECT_EQ(rig.CurrentRoom(), "mg_mgpotion");
    EXPECT_TRUE(rig.IsDone("use_" + kIngredients[last].substr(4)));
    // The gates are checked on the way back into the room: from now on the potion game's gate
    // takes the click in place of the windowsill's.
    rig.Visit("mg_mgpotion", "rm_rheasroom");
    EXPECT_TRUE(rig.Takes("gmg_rheasroom_mgpotion"));
    EXPECT_FALSE(rig.Takes("gzz_rheasroom_windowsillofpotions"));
  }
}

TEST_F(RheasRoomTest, BackFromThePotionGameWithBothPrizesTheGateGoesAndTheMusicPlaysOnce) {
  rig_.Begin({"use_blackthornbranch", "use_potionrecipe", "use_scales", "use_corkedtimelessness",
              "get_connectingrings", "get_materialitypotion"});
  EXPECT_FALSE(rig_.Exists("gmg_rheasroom_mgpotion"));
  EXPECT_FALSE(rig_.Exists("spr_rheasroom_windowsillofpotions_pot"));
  EXPECT_TRUE(rig_.IsDone("clk_aftermgpotion"));
  EXPECT_EQ(rig_.Plays("aud_before_action_mus"), 1);
  // Leaving and entering again must not repeat the music, so the count stays at 1.
  rig_.Visit("rm_plunderershall", "rm_rheasroom");
  EXPECT_EQ(rig_.Plays("aud_before_action_mus"), 1);
}

}  // namespace
