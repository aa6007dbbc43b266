// Replay equals play: Rhea's room played to two points by injected input,
// the game closed as its window closes and started again, then the room
// and each zone compared with what the player saw before.
#include <gtest/gtest.h>

#include "support/room/room_reload_compare.h"

#include <string>
#include <vector>

#include "game/levels/level3/rm_rheasroom/rheasroom_moves.h"

namespace {

using testing_support::RoomChapterRig;

// Both tests compare this room, then the zones listed next.
constexpr const char* kRoom = "rm_rheasroom";
// These are the zones' full names, while OpenZone takes them without "zz_". A zone left out of
// this list is not handed to the comparison.
const std::vector<std::string> kZones = {"zz_boudoir", "zz_bed3", "zz_windowsillofpotions",
                                         "zz_balcony"};

void ExpectReplayEqualsPlay(RoomChapterRig& rig) {
  testing_support::ExpectTheReloadShowsWhatPlayShowed(rig, {.room = kRoom, .zones = kZones});
}

// The reload comes in the middle of the puzzle, so neither the start layout nor the finished one
// would pass for what play showed.
TEST(RheasRoomReplayTest, WithTheRunesHalfLaidAReloadShowsWhatPlayShowed) {
  RoomChapterRig rig{testing_support::RheasRoomSetup()};
  rig.Begin();
  rig.OpenZone("boudoir");
  rig.Click("spr_boudoir_headboard", 1.0);
  rig.CloseZone();
  rig.OpenZone("bed3");
  rig.Drop("inv_headboard", "obj_bed3_use_headboard", 3.0);
  rig.Click("spr_bed3_setofrunes", 1.0);
  rig.Click("spr_bed3_chandelierstick35", 1.0);
  rig.CloseZone();
  rig.OpenZone("windowsillofpotions");
  rig.Drop("inv_setofrunes", "obj_windowsillofpotions_use_setofrunes", 3.0);
  // Without the set in place the drags below would move nothing and the comparison would prove
  // little, so the test stops here.
  ASSERT_TRUE(rig.IsDone("use_setofrunes"));
  // Rune 1 lands on place 1 and sends rune 5 to holder 2, then rune 8 fills the empty place 8: one
  // exchange and one plain move are both in the save.
  testing_support::DragRuneOnto(rig, 1, 1);
  testing_support::DragRuneOnto(rig, 8, 8);
  rig.CloseZone();
  ExpectReplayEqualsPlay(rig);
}

TEST(RheasRoomReplayTest, WithTheBalconysSecondClickDoneAReloadShowsWhatPlayShowed) {
  RoomChapterRig rig{testing_support::RheasRoomSetup()};
  // The steps up to the open cap come from the record; the handle and the balcony are played for
  // real.
  rig.Begin({"get_headboard", "use_headboard", "get_setofrunes", "get_mirrorshard24",
             "use_setofrunes", "opn_cap"});
  rig.OpenZone("windowsillofpotions");
  rig.Click("spr_windowsillofpotions_balconyhandle", 1.0);
  rig.CloseZone();
  rig.OpenZone("balcony");
  rig.Drop("inv_balconyhandle", "obj_balcony_use_balconyhandle", 6.0);
  ASSERT_TRUE(rig.IsDone("use_balconyhandle"));
  rig.Click("obj_balcony_clk_1", 2.0);
  // Two of the three clicks are done, so the reload must keep the third one waiting.
  rig.Click("obj_balcony_clk_2", 2.0);
  ASSERT_TRUE(rig.IsDone("clk_balcony_2"));
  rig.CloseZone();
  ExpectReplayEqualsPlay(rig);
}

}  // namespace
