// Replay equals play: the hall played by injected input to the brick open
// with two sticks held, and on to the chandelier lit and the tapestry's
// door open, whose exit glows; the game closed as its window closes and
// started again at each point, then the room and each zone compared.
#include <gtest/gtest.h>

#include "support/room/room_reload_compare.h"

#include <string>
#include <vector>

#include "game/levels/level3/rm_plunderershall/plunderershall_moves.h"

namespace {

using testing_support::Bring;
using testing_support::DropOn;
using testing_support::RoomChapterRig;

constexpr const char* kHallRoom = "rm_plunderershall";
const std::vector<std::string> kZones = {"zz_chandelier3", "zz_secretpassage3", "zz_tapestry",
                                         "zz_musicinstruments3"};

void ExpectHallSameAfterRestart(RoomChapterRig& rig) {
  testing_support::ExpectTheReloadShowsWhatPlayShowed(rig, {.room = kHallRoom, .zones = kZones});
}

// The sticks' use waits for the walkthrough's prerequisites of the other rooms.
std::vector<std::string> StickPrerequisites() {
  std::vector<std::string> done;
  for (const char* e : {"get_chandelierstick35", "get_chandelierstick45", "get_flute3",
                        "use_flute3", "win_musicinstruments3"})
    done.push_back(e);
  return done;
}

TEST(PlunderersHallReplayTest, AtTheBrickAndAtTheDoorAReloadShowsWhatPlayShowed) {
  RoomChapterRig rig{testing_support::PlunderersHallSetup()};
  rig.Begin();
  Bring(rig, {"inv_pedal"});
  rig.OpenZone("chandelier3");
  rig.Click("spr_chandelier3_chain", 2.0);
  rig.CloseZone();
  rig.OpenZone("tapestry");
  rig.Click("spr_tapestry_chandelierstick15", 2.0);
  rig.CloseZone();
  rig.OpenZone("secretpassage3");
  DropOn(rig, "inv_pedal", "obj_secretpassage3_use_pedal");
  DropOn(rig, "inv_chain", "obj_secretpassage3_use_chain", 5.0);
  rig.Click("spr_secretpassage3_seamripper", 2.0);
  rig.Click("spr_secretpassage3_tuningpegset", 2.0);
  rig.CloseZone();
  rig.OpenZone("tapestry");
  DropOn(rig, "inv_seamripper", "obj_tapestry_use_seamripper");
  rig.CloseZone();
  rig.OpenZone("musicinstruments3");
  DropOn(rig, "inv_tuningpegset", "obj_musicinstruments3_use_tuningpegset");
  DropOn(rig, "inv_strings", "obj_musicinstruments3_use_strings", 5.0);
  rig.Click("spr_musicinstruments3_chandelierstick25", 2.0);
  rig.CloseZone();
  ASSERT_EQ(testing_support::SticksCount(rig), "2");
  ExpectHallSameAfterRestart(rig);

  rig.Reached(StickPrerequisites());
  Bring(rig, {"inv_hornofwisdom"});
  rig.OpenZone("chandelier3");
  DropOn(rig, "inv_chandelierstick55", "obj_chandelier3_use_chandelierstick55");
  ASSERT_TRUE(rig.IsDone("use_chandelierstick55"));
  rig.Click("spr_chandelier3_sacredapple", 2.0);
  ASSERT_TRUE(rig.Has("inv_sacredapple"));
  rig.CloseZone();
  rig.OpenZone("tapestry");
  DropOn(rig, "inv_sacredapple", "obj_tapestry_use_sacredapple");
  ASSERT_TRUE(rig.IsDone("use_sacredapple"));
  DropOn(rig, "inv_hornofwisdom", "obj_tapestry_use_hornofwisdom", 5.0);
  rig.CloseZone();
  ASSERT_TRUE(rig.Takes("grm_plunderershall_mediumsroom3"));
  ExpectHallSameAfterRestart(rig);
}

}  // namespace
