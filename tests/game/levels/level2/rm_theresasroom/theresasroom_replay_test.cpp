// Theresa's room rebuilt from progress alone: the room view and its zones
// after the player closed the window mid-way look as they did in play, and
// the rooms' two unfinished sequences (the keeper's house, the way to the
// forest) start again at the next entry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/levels/level2/rm_theresasroom/theresasroom_moves.h"
#include "game/shared/hubs.h"
#include "support/play/play_restart.h"
#include "support/play/play_snapshot.h"

namespace {

using testing_support::PlaySnapshot;
using testing_support::QuitAsWindowAndRestart;
using testing_support::RoomChapterRig;
using testing_support::SameSnapshot;
using testing_support::SnapshotScope;
using testing_support::TakePlaySnapshot;
using testing_support::TheresasRoomSetup;

constexpr const char* kRoom = "rm_theresasroom";

// Closes the window and plays on: the same room, and the zone opened again.
void ExpectSameAfterRestart(RoomChapterRig& rig, const std::string& zone) {
  const SnapshotScope room{.room = kRoom};
  const PlaySnapshot before = TakePlaySnapshot(rig, room);
  rig.OpenZone(zone);
  const SnapshotScope in_zone{.room = kRoom, .zones = {"zz_" + zone}};
  const PlaySnapshot zone_before = TakePlaySnapshot(rig, in_zone);
  rig.CloseZone();
  ASSERT_TRUE(QuitAsWindowAndRestart(rig, {.room = kRoom}));
  // The potion's room animation plays again as its handler runs again.
  rig.Wait(1.0);
  EXPECT_TRUE(SameSnapshot(before, TakePlaySnapshot(rig, room)));
  rig.OpenZone(zone);
  EXPECT_TRUE(SameSnapshot(zone_before, TakePlaySnapshot(rig, in_zone)));
}

TEST(TheresasRoomReplayTest, TheClosetTheMoonsAndTheShelfComeBackAsPlayed) {
  RoomChapterRig rig{TheresasRoomSetup()};
  rig.Enter();
  rig.Give({"inv_controllerhandle", "inv_returningspell"});
  rig.OpenZone("map2");
  rig.Click("spr_map2_cordofblinds", 2.0);
  rig.CloseZone();
  rig.OpenZone("keeperscloset");
  rig.Drop("inv_controllerhandle", "obj_keeperscloset_use_controllerhandle", 3.0);
  rig.Drop("inv_cordofblinds", "obj_keeperscloset_use_cordofblinds", 6.0);
  rig.Drop("inv_potionofallseeing", "obj_keeperscloset_use_potionofallseeing", 4.0);
  rig.CloseZone();
  ToTheMoons(rig);
  Moon(rig, 5);
  Moon(rig, 3);
  rig.CloseZone();
  rig.OpenZone("library2");
  rig.Drop("inv_returningspell", "obj_library2_use_returningspell", 3.0);
  rig.Drop("inv_quillofknowledge", "obj_library2_use_quillofknowledge", 3.0);
  rig.Click("obj_library2_book1", 1.5);
  rig.Click("obj_library2_book1_close", 1.5);
  rig.Click("obj_library2_use_returningspell", 3.0);
  rig.Click("obj_library2_book2", 1.5);
  rig.CloseZone();
  ExpectSameAfterRestart(rig, "library2");
  rig.CloseZone();
  rig.OpenZone("underfloorboard");
  EXPECT_EQ(LitMoons(rig), (std::vector<int>{3, 5}));
  EXPECT_EQ(Due(rig), 2);
}

TEST(TheresasRoomReplayTest, ASequenceLeftUnfinishedStartsAgainAtTheNextEntry) {
  struct Case {
    std::vector<const char*> done;
    const char* sound;
  };
  for (const Case& c :
       {Case{{"opn_theresasroom"}, "aud_see_animkeeperhouse"},
        Case{{"opn_theresasroom", "see_animkeeperhouse", "use_mapcoordinates", "win_map2"},
             "aud_to_the_forest"}}) {
    SCOPED_TRACE(c.sound);
    RoomChapterRig rig{TheresasRoomSetup()};
    rig.Enter();
    rig.Run([&] {
      for (const char* e :
           {"opn_theresasroom", "see_animkeeperhouse", "use_mapcoordinates", "win_map2"})
        rig.Entry(e).done = 0;
      for (const char* e : c.done) rig.Entry(e).done = 1;
      rig.hubs().common.SaveAll();
    });
    rig.Quit();
    rig.Wait(1.0);
    EXPECT_EQ(rig.Sounds(c.sound), 1) << "in the next run";
  }
}

}  // namespace
