// The castle wall and the plunderers' hall under the expedition's "exp" with
// its stand-in: PreOpen hands over to the loader and Open does nothing; the
// replayed events rebuild each finished room, the gazebo's and the
// chandelier's exp-only checks close their zones, and no entry music, zoom,
// collapse or switch plays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/levels/level3/rm_castlewall/castlewall_moves.h"
#include "game/levels/level3/rm_plunderershall/plunderershall_setup.h"
#include "game/shared/hubs.h"
#include "support/room/expedition_replay.h"

namespace {

using testing_support::RoomChapterRig;

// Each case is one room taken from its start to its finished state. `gates` must all exist before
// the events and be gone after them, and `setup` is kept as a function so that the rig is built
// inside the running test.
struct ExpeditionCase {
  const char* name;
  testing_support::RoomSetup (*setup)();
  std::vector<std::string> gates;
  std::vector<std::string> events;
  std::vector<std::string> never;  // sounds the live room plays, the replay not
  int piece;  // the room's puzzle piece, which the player found before
};

class ChapterThreeExpeditionTest : public testing::TestWithParam<ExpeditionCase> {};

// The events fire one after another with no wait between them, the puzzle piece follows, and a
// single three-second wait lets the closings finish before anything is checked.
TEST_P(ChapterThreeExpeditionTest, TheReplayedRowsCloseEveryZoneAndPlayNoScene) {
  const ExpeditionCase c = GetParam();
  RoomChapterRig rig{c.setup()};
  testing_support::LaunchUnderExpedition(rig);
  // The gates are checked first, because a misspelt or never created gate would otherwise pass the
  // check for absence below.
  for (const std::string& gate : c.gates) EXPECT_TRUE(rig.Exists(gate)) << gate;
  for (const std::string& e : c.events) rig.Fire(e);
  // The piece is not among the event strings: it goes through the shared collect handler by its
  // number, 13 for the castle wall and 16 for the hall. The stream of the castle wall does not
  // complete without its piece.
  rig.Run([&] { rig.hubs().common_impl.GetCollect2(c.piece, {}); });
  rig.Wait(3.0);
  for (const std::string& gate : c.gates) EXPECT_FALSE(rig.Exists(gate)) << gate;
  for (const std::string& sound : c.never) EXPECT_EQ(rig.Plays(sound), 0) << sound;
  // A replayed event that touches an object the room does not have leaves a trace in the log;
  // traces about the map or the inventory are not counted here.
  EXPECT_EQ(testing_support::RoomObjectTraces(rig), 0);
  EXPECT_EQ(rig.LogCount("no animation"), 0);
  EXPECT_EQ(rig.CurrentRoom(), rig.room_name());
  // The castle wall's rows end with `see_collapse`, whose live scene leads into the hall, so a
  // count of zero shows that the replay marks the event without travelling.
  EXPECT_EQ(rig.Switches(), 0);
}

// The rows follow the order of play, from the net to the collapse, so that each use comes after
// the pick-ups it depends on.
ExpeditionCase CastleWall() {
  return {"castlewall",
          testing_support::CastleWallSetup,
          {"gzz_castlewall_statue", "gzz_castlewall_stream", "gzz_castlewall_gazebo"},
          {"get_net3", "get_stoneheart", "use_net3", "get_ipcrustaceanhouse", "get_leftlever",
           "see_opengazebo", "get_macefastening", "use_rightlever3", "use_leftlever",
           "get_protectiveribbon", "get_file3", "use_agateheart", "use_stoneheart",
           "use_protectiveribbon", "see_animcaretaker_1", "get_macefire", "get_copperknob",
           "see_animcaretaker_2", "use_weakeningmace", "win_hoplunderersstory",
           "use_copperknob", "use_bronzeknob", "get_screwdriver3", "get_rheasmedallion",
           "use_screwdriver3", "get_statuenameplate", "use_statuenameplate", "get_picklock",
           "get_pedal", "use_picklock", "see_collapse"},
          {"aud_zoom_start_lvl", "aud_tension2_mus", "aud_zz_wall_collapse", "aud_zoom_caretaker"},
          13};
}

// This room starts from its arrival setup, and its rows include both game wins,
// `win_mgsymbolsmovement` and `win_musicinstruments3`, as plain events, so neither game is played.
ExpeditionCase Hall() {
  return {"plunderershall",
          testing_support::PlunderersHallArrivalSetup,
          {"gzz_plunderershall_chandelier3", "gzz_plunderershall_secretpassage3",
           "gzz_plunderershall_tapestry", "gzz_plunderershall_musicinstruments3"},
          {"get_chain", "get_chandelierstick15", "get_ipdecorationstand", "get_mirrorshard14",
           "use_pedal", "use_chain", "get_tuningpegset", "get_seamripper", "use_seamripper",
           "get_strings", "get_ipscalebase", "use_tuningpegset", "use_strings",
           "get_rheassignetring", "get_chandelierstick25", "use_rheasmedallion",
           "use_rheassignetring", "win_mgsymbolsmovement", "use_flute3", "win_musicinstruments3",
           "use_chandelierstick55", "get_sacredapple", "get_newbowl3",
           "use_sacredapple", "use_hornofwisdom", "get_collect_item_3_1"},
          {"aud_danger_3_mus", "aud_win_mgsymbolsmovement", "aud_see_mechanism"},
          16};
}

INSTANTIATE_TEST_SUITE_P(BothRooms, ChapterThreeExpeditionTest,
                         testing::Values(CastleWall(), Hall()),
                         [](const testing::TestParamInfo<ExpeditionCase>& info) {
                           // The name becomes part of the test's name, so it must be unique and
                           // hold only letters, digits and underscores.
                           return std::string(info.param.name);
                         });

}  // namespace
