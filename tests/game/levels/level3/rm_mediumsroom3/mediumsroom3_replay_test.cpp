// Replay equals play: the medium's room played to two points by injected
// input, the game closed as its window closes and started again, then the
// room and each zone compared with what the player saw before.
#include <gtest/gtest.h>

#include "support/room/room_reload_compare.h"

#include <string>
#include <vector>

#include "game/levels/level3/rm_mediumsroom3/mediumsroom3_moves.h"

namespace {

using testing_support::RoomChapterRig;

constexpr const char* kRoom = "rm_mediumsroom3";
const std::vector<std::string> kZones = {"zz_mediumstable3", "zz_fountain3", "zz_blackthorn",
                                         "zz_mirror3"};

// Both tests end here, so each compares the same room and the same four zones, the ones its play
// never opened among them.
void ExpectReplayEqualsPlay(RoomChapterRig& rig) {
  testing_support::ExpectTheReloadShowsWhatPlayShowed(rig, {.room = kRoom, .zones = kZones});
}

// The game is closed half way through the binding: the bracelet is on, the rings are unused, and
// so the spirit still stands at the table.
TEST(MediumsRoomReplayTest, WithTheSpiritRaisedAndTheBraceletOnAReloadShowsWhatPlayShowed) {
  RoomChapterRig rig{testing_support::MediumsRoom3Setup()};
  rig.Begin({"win_firstvictim"});
  rig.Give({"inv_rheasball", "inv_shacklesbracelet"});
  rig.OpenZone("mediumstable3");
  rig.Drop("inv_rheasball", "obj_mediumstable3_use_rheasball", 4.0);
  ASSERT_TRUE(rig.IsDone("use_rheasball"));
  rig.Click("spr_mediumstable3_stoneofsoul", 1.0);
  rig.Drop("inv_shacklesbracelet", "obj_mediumstable3_use_shacklesbracelet", 4.0);
  ASSERT_TRUE(rig.IsDone("use_shacklesbracelet"));
  // Play leaves the table before the comparison, which therefore starts from the room view with no
  // zone open.
  rig.CloseZone();
  ExpectReplayEqualsPlay(rig);
}

TEST(MediumsRoomReplayTest, AfterNeilsDialogueWithTheGlovesNotYetUsedAReloadShowsWhatPlayShowed) {
  RoomChapterRig rig{testing_support::MediumsRoom3Setup()};
  // The potion is marked used but see_ghostlyarmy is left out, so the army still has to play when
  // the room is entered.
  rig.Begin({"win_firstvictim", "use_rheasball", "get_connectingrings", "use_connectingrings",
             "get_potionrecipe", "use_materialitypotion"});
  rig.Wait(6.0);
  ASSERT_TRUE(rig.IsDone("see_ghostlyarmy")) << "the army comes at the entry";
  rig.Click("obj_mediumsroom3_dlg_neil2_talk", 1.0);
  rig.Talk(2);
  ASSERT_TRUE(rig.IsDone("dlg_neil2"));
  rig.OpenZone("mediumstable3");
  // No Give comes first, because finishing Neil's dialogue is what puts the bracelet in the bar.
  rig.Drop("inv_shacklesbracelet", "obj_mediumstable3_use_shacklesbracelet", 5.0);
  // With the rings already used, the bracelet is the second binding. It ends the spirit and leaves
  // the skull and the gloves on the table, untaken when the game closes.
  ASSERT_TRUE(rig.IsDone("use_shacklesbracelet"));
  rig.CloseZone();
  ExpectReplayEqualsPlay(rig);
}

}  // namespace
