// Replay equals play: the castle wall played by injected input to the
// statue's break and on to the caretaker near, the game closed as its
// window closes and started again at each point, then the room and each
// zone compared with what the player saw before.
#include <gtest/gtest.h>

#include "support/room/room_reload_compare.h"

#include <algorithm>
#include <string>
#include <vector>

#include "game/levels/level3/rm_castlewall/castlewall_moves.h"
#include "support/play/play_restart.h"
#include "support/play/play_snapshot.h"

namespace {

using testing_support::PlaySnapshot;
using testing_support::RoomChapterRig;
using testing_support::TakePlaySnapshot;

// The comparison helper and both direct snapshots use this one name, so that what is compared
// before and after a restart is the same room.
constexpr const char* kWallRoom = "rm_castlewall";

void ExpectWallSameAfterRestart(RoomChapterRig& rig, const std::vector<std::string>& zones) {
  testing_support::ExpectTheReloadShowsWhatPlayShowed(rig, {.room = kWallRoom, .zones = zones});
}

// There are two restart points in one run: the statue broken with the caretaker far off, then the
// caretaker near. The second part plays on in the game that the first restart loaded, so it also
// shows that a loaded room can be played further.
TEST(CastleWallReplayTest, WithTheStatueBrokenAndThenTheCaretakerNearAReloadShowsWhatPlayShowed) {
  RoomChapterRig rig{testing_support::CastleWallSetup()};
  rig.Enter();
  rig.PastIntro();
  rig.OpenZone("statue");
  rig.Click("spr_statue_net3", 2.0);
  rig.CloseZone();
  rig.OpenZone("stream");
  rig.Click("spr_stream_stoneheart", 2.0);
  // The net has to be used before the left lever is clicked, since the lever can be reached only
  // after that.
  testing_support::DropOn(rig, "inv_net3", "obj_stream_use_net3");
  rig.Click("spr_stream_leftlever", 2.0);
  rig.CloseZone();
  rig.OpenZone("gazebo");
  testing_support::DropOn(rig, "inv_leftlever", "obj_gazebo_use_leftlever");
  // The second lever plays the gazebo's opening and is marked only at its end, hence the longer
  // settle before the ribbon is clicked.
  testing_support::DropOn(rig, "inv_rightlever3", "obj_gazebo_use_rightlever3", 4.0);
  rig.Click("spr_gazebo_protectiveribbon", 2.0);
  rig.Click("spr_gazebo_macefastening", 2.0);
  rig.CloseZone();
  // No step played here yields the agate heart, so the rig hands it over.
  rig.Give({"inv_agateheart"});
  rig.OpenZone("statue");
  testing_support::DropOn(rig, "inv_agateheart", "obj_statue_use_agateheart");
  testing_support::DropOn(rig, "inv_stoneheart", "obj_statue_use_stoneheart");
  // The third item starts the explosion, the zone's closing and the caretaker's appearance. The
  // room's own test allows 0.5 + 1 + 2 + 1 + 3 = 7.5 seconds for these, so 8 covers them.
  testing_support::DropOn(rig, "inv_protectiveribbon", "obj_statue_use_protectiveribbon", 8.0);
  ASSERT_TRUE(rig.IsDone("see_animcaretaker_1"));
  // The break has closed the zone, so it must be opened again to reach the mace's part.
  rig.OpenZone("statue");
  rig.Click("spr_statue_macefire", 2.0);
  rig.CloseZone();
  const std::vector<std::string> zones = {"zz_statue", "zz_stream", "zz_gazebo"};
  ExpectWallSameAfterRestart(rig, zones);

  testing_support::BuildMace(rig);
  ASSERT_TRUE(rig.IsDone("see_animcaretaker_2"));
  // The snapshot is taken before the quit, as the picture the restarted game has to match. Only
  // the room is compared, because the caretaker near hides the gates of the zones.
  const PlaySnapshot room = TakePlaySnapshot(rig, {.room = kWallRoom});
  ASSERT_TRUE(testing_support::QuitAsWindowAndRestart(rig, {.room = kWallRoom}));
  rig.Wait(2.0);
  EXPECT_TRUE(testing_support::SameSnapshot(room, TakePlaySnapshot(rig, {.room = kWallRoom})));
}

// The statue's use takes the heart out of the bar on the load's replay too.
TEST(CastleWallReplayTest, AReloadAfterTheCrustaceanHouseHoldsTheHeartUntilTheStatueTookIt) {
  // The two saves differ in one event, `use_agateheart`, so a difference in the bar can come only
  // from that use.
  for (const bool used : {false, true}) {
    SCOPED_TRACE(used ? "heart used" : "heart held");
    // The file is both taken and used in this save, so a replay that ran only the pick-ups would
    // leave `inv_file3` in the bar.
    std::vector<std::string> done = {"get_net3",
                                     "get_stoneheart",
                                     "use_net3",
                                     "get_ipcrustaceanhouse",
                                     "get_leftlever",
                                     "see_opengazebo",
                                     "get_protectiveribbon",
                                     "get_file3",
                                     "use_file3",
                                     "get_agateheart"};
    if (used) done.push_back("use_agateheart");
    RoomChapterRig rig{testing_support::CastleWallSetup()};
    rig.BeginSaved(done);
    const std::vector<std::string> items = rig.Items();
    const auto holds = [&](const char* item) {
      return std::find(items.begin(), items.end(), item) != items.end();
    };
    EXPECT_FALSE(holds("inv_file3"));
    EXPECT_FALSE(holds("inv_ipcrustaceanhouse"));
    // With `used` false the heart must be held, with `used` true it must be gone; the first case
    // keeps the test from passing on an empty bar.
    EXPECT_EQ(holds("inv_agateheart"), !used);
  }
}

}  // namespace
