// The torture chamber on the game's assets: the entrance, the hemp that
// takes the lead, the guillotine's piece, the iron beam's rack and the valve
// into the turning mechanism and back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/levels/level1/rm_torturechamber/torturechamber_setup.h"
#include "game/shared/hubs.h"
#include "platform/hit_test.h"
#include "support/room/room_test_base.h"

namespace {

using platform::Num;
using testing_support::RoomChapterRig;

constexpr const char* kRoom = "rm_torturechamber";
using testing_support::kChamberEntrance;
// Seconds given to a drop's animation before its event is checked. The hemp test deliberately
// waits only 0.2 first, so that it can look at the middle of the same animation.
constexpr double kStep = 4.0;
constexpr const char* kMechanismGate = "gmg_torturechamber_mgturningmechanism";

// The tests share the rig's pattern: enter, bring the save to the wanted point by play or with Did
// and Give, then act in a zone and check events, objects and sounds. Each test builds its own rig,
// so no progress passes between them.
class TortureChamberTest : public testing_support::RoomTestBase {
 protected:
  // Waits out the entrance before anything is clicked, because input is not free while it plays.
  // The entrance test does without this helper, as it has to look at the room partway through.
  void Enter(RoomChapterRig& rig) {
    rig.Begin();
    rig.Wait(kChamberEntrance);
    Record(rig);
  }
};

TEST_F(TortureChamberTest, TheEntranceSetsItsEventOnlyAtItsEndAndPlaysOnce) {
  RoomChapterRig rig{testing_support::TortureChamberSetup()};
  rig.NewProfile();
  rig.Start();
  Record(rig);
  // Polls tick by tick and stops at the first count of the sound, so the next check is timed from
  // the entrance's real start. If the sound never comes, the loop ends after 180 ticks and the
  // count below fails.
  for (int t = 0; t < 180 && rig.Sounds("aud_boo_ghosts") == 0; ++t)
    rig.Wait(RoomChapterRig::kTick);
  // 0.2 is well short of the 2.0 entrance, so the event must still be unset here.
  rig.Wait(0.2);
  EXPECT_EQ(rig.Sounds("aud_boo_ghosts"), 1);
  EXPECT_FALSE(rig.IsDone("opn_torturechamber")) << "the animation comes first";
  rig.Wait(kChamberEntrance + 2.0);
  EXPECT_TRUE(rig.IsDone("opn_torturechamber"));
  EXPECT_TRUE(Shown("bbt_torturechamber_open"));
  EXPECT_FALSE(rig.Exists("anm_torturechamber_open"));
  EXPECT_TRUE(rig.Click("gzz_torturechamber_rack", 3.0)) << "input is free again";
  EXPECT_EQ(rig.OpenZoneName(), "zz_rack");

  // The count stood at 1 before Quit, so the 0 expected below relies on counting starting again
  // with the reloaded game.
  rig.Quit();
  rig.Wait(kChamberEntrance);
  EXPECT_EQ(rig.Sounds("aud_boo_ghosts"), 0) << "later entries play nothing";
  EXPECT_FALSE(rig.Exists("anm_torturechamber_open"));
}

TEST_F(TortureChamberTest, TheHempTakesTheLeadFirstThenOpensThePlaceOfTheBlade) {
  RoomChapterRig rig{testing_support::TortureChamberSetup()};
  Enter(rig);
  rig.OpenZone("rack");
  rig.Click("spr_rack_hemp", 2.0);
  ASSERT_TRUE(rig.Has("inv_hemp"));
  EXPECT_FALSE(rig.Exists("spr_torturechamber_rack_rope"));
  rig.CloseZone();
  rig.OpenZone("guillotine");
  // Taken as a baseline after the hemp's own pickup, so the later check counts just the lead's
  // sound.
  const int pickups = rig.Sounds("aud_get_inv_sfx");
  // Stays empty if the subscriber never runs. The comparison with true therefore fails both when
  // the event is missed and when the hemp had already left the bar.
  std::optional<bool> hemp_in_bar;
  rig.Run([&] {
    rig.hubs().cmn.AddSubscriber(
        "get_iplead", [&] { hemp_in_bar = rig.Has("inv_hemp"); }, std::nullopt);
  });
  // The short wait stops between the two events: the lead is already taken while use_hemp is still
  // to come.
  rig.Drop("inv_hemp", "obj_guillotine_use_hemp", 0.2);
  EXPECT_TRUE(rig.IsDone("get_iplead")) << "the lead goes before the hemp's animation";
  EXPECT_EQ(hemp_in_bar, true) << "and before the hemp leaves the bar";
  EXPECT_FALSE(rig.IsDone("use_hemp"));
  EXPECT_EQ(rig.Sounds("aud_get_inv_sfx"), pickups + 1);
  rig.Wait(kStep);
  EXPECT_TRUE(rig.IsDone("use_hemp"));
  EXPECT_TRUE(rig.Has("inv_iplead"));
  EXPECT_FALSE(rig.Has("inv_hemp"));
  EXPECT_FALSE(rig.Exists("spr_torturechamber_guillotine_ball"));
  // With use_hemp done, the blade's drop place takes input, and the second wood plate stands where
  // the first one is gone.
  EXPECT_EQ(rig.Num("obj_guillotine_use_guillotine_blade", Num::input), 1.0);
  EXPECT_EQ(rig.Alpha("anm_guillotine_guillotine_blade_hh"), 1.0);
  EXPECT_EQ(rig.Alpha("spr_torturechamber_guillotine_wood_plate_2"), 1.0);
  EXPECT_FALSE(rig.Exists("spr_torturechamber_guillotine_wood_plate_1"));
}

TEST_F(TortureChamberTest, TheGuillotineClosesOnlyWithPieceSix) {
  RoomChapterRig rig{testing_support::TortureChamberSetup()};
  Enter(rig);
  // Marking the pickups as done stands for playing them, so the test can go straight to the two
  // drops.
  rig.Did({"get_hemp", "get_guillotine_blade"});
  rig.OpenZone("guillotine");
  rig.Drop("inv_hemp", "obj_guillotine_use_hemp", kStep);
  rig.Drop("inv_guillotine_blade", "obj_guillotine_use_guillotine_blade", kStep);
  ASSERT_TRUE(rig.IsDone("use_guillotine_blade"));
  EXPECT_EQ(rig.Alpha("spr_torturechamber_guillotine_inv_acid"), 1.0);
  rig.Click("spr_guillotine_acid", 2.0);
  ASSERT_TRUE(rig.IsDone("get_acid"));
  EXPECT_FALSE(rig.Exists("spr_torturechamber_guillotine_inv_acid"));
  EXPECT_EQ(rig.OpenZoneName(), "zz_guillotine") << "piece 6 still lies there";
  EXPECT_TRUE(rig.Exists("gzz_torturechamber_guillotine"));
  rig.Click("spr_guillotine_collect2", 4.0);
  EXPECT_FALSE(rig.Exists("spr_torturechamber_guillotine_collect2"));
  EXPECT_FALSE(rig.Exists("gzz_torturechamber_guillotine"));
  // No open zone and an empty zone name both count as closed here.
  EXPECT_EQ(rig.OpenZoneName().value_or(""), "");
}

TEST_F(TortureChamberTest, TheIronBeamFreesTheValveAndTheFourthThorns) {
  RoomChapterRig rig{testing_support::TortureChamberSetup()};
  Enter(rig);
  rig.Give({"inv_ironbeam"});
  rig.OpenZone("rack");
  // Clicked before the beam on purpose: the same sprite must give nothing now and the valve after
  // use_ironbeam.
  rig.Click("spr_rack_valve");
  EXPECT_FALSE(rig.IsDone("get_valve")) << "held by the rack until the beam";
  rig.Drop("inv_ironbeam", "obj_rack_use_ironbeam", kStep);
  ASSERT_TRUE(rig.IsDone("use_ironbeam"));
  EXPECT_EQ(rig.Alpha("spr_torturechamber_rack_iron_brunch"), 1.0);
  EXPECT_EQ(rig.Sounds("aud_use_ironbeam_torturechamber"), 1);
  rig.Click("spr_rack_thorns44", 2.0);
  rig.Click("spr_rack_valve", 2.0);
  EXPECT_TRUE(rig.Has("inv_thorns44"));
  EXPECT_TRUE(rig.Has("inv_valve"));
  EXPECT_EQ(rig.hubs().common_impl.InvCount("thorns44").value_or(0), 1);
  EXPECT_FALSE(rig.Exists("spr_torturechamber_rack_spike"));
  EXPECT_FALSE(rig.Exists("spr_torturechamber_rack_over_nail"));
  // The hemp is the last of the four here, after the beam, the thorns and the valve, so this click
  // is what removes the rack's zone gate.
  rig.Click("spr_rack_hemp", 4.0);
  EXPECT_FALSE(rig.Exists("gzz_torturechamber_rack")) << "all four rack events done";
}

TEST_F(TortureChamberTest, TheValveLeadsIntoTheMechanismWhoseGateStaysUntilBothRewards) {
  RoomChapterRig rig{testing_support::TortureChamberSetup()};
  Enter(rig);
  // The beam's event goes with the valve's because the rack holds the valve until the beam is
  // used.
  rig.Did({"use_ironbeam", "get_valve"});
  rig.OpenZone("interrogationchair");
  // One second is enough for the sound but not for the event, which shows that the drop alone does
  // not complete use_valve.
  rig.Drop("inv_valve", "obj_interrogationchair_use_valve", 1.0);
  EXPECT_EQ(rig.Sounds("aud_use_valve_torturechamber"), 1);
  EXPECT_FALSE(rig.IsDone("use_valve")) << "the video and the door come first";
  rig.Wait(2 * kStep);
  ASSERT_TRUE(rig.IsDone("use_valve"));
  EXPECT_EQ(rig.CurrentRoom(), "mg_mgturningmechanism");

  // Back before the win: the gate leads in again.
  rig.GotoRoom("rm_torturechamber");
  rig.Wait(2.0);
  EXPECT_EQ(rig.Alpha(kMechanismGate), 1.0);
  EXPECT_EQ(rig.Alpha("spr_torturechamber_interrogationchair_mmg"), 1.0);
  EXPECT_FALSE(rig.Exists("spr_torturechamber_interrogationchair_close_door"));
  // Repeats the checks on a room rebuilt from the save, where no animation has just run to leave
  // the objects in their final state.
  rig.Quit();
  EXPECT_EQ(rig.Alpha(kMechanismGate), 1.0) << "after a reload too";
  EXPECT_EQ(rig.Alpha("spr_torturechamber_interrogationchair_use_valve"), 1.0);
  rig.OpenZone("interrogationchair");
  EXPECT_EQ(rig.Alpha("anm_interrogationchair_use_valve"), 1.0);
  EXPECT_EQ(rig.Alpha("vid_interrogationchair_use_valve"), 1.0);
  EXPECT_FALSE(rig.Exists("spr_interrogationchair_closedoor"));
  rig.CloseZone();

  rig.Click(kMechanismGate, 3.0);
  ASSERT_EQ(rig.CurrentRoom(), "mg_mgturningmechanism");
  // Sets the win and one of the two rewards, leaving the glove as the single reason for the gate
  // to stay.
  rig.Did({"win_mgturningmechanism", "get_ceiling_hook"});
  rig.GotoRoom("rm_torturechamber");
  rig.Wait(2.0);
  EXPECT_FALSE(rig.Exists("spr_torturechamber_interrogationchair_mg"));
  EXPECT_FALSE(rig.Exists("spr_torturechamber_interrogationchair_ceiling_hook"));
  EXPECT_TRUE(rig.Exists(kMechanismGate)) << "one reward is still in the mechanism";
  // The test waits for nothing between this event and the check, so the gate has to go as soon as
  // the second reward is taken, while the player stands in the chamber.
  rig.Did({"get_ipglove"});
  EXPECT_FALSE(rig.Exists(kMechanismGate));
  EXPECT_FALSE(rig.Exists("spr_torturechamber_interrogationchair_ipglove"));
}

}  // namespace
