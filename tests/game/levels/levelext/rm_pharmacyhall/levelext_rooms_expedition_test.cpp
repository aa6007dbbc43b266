// The pharmacy hall and the private room under the expedition's "exp" with
// its stand-in: PreOpen hands over to the loader and Open does nothing; the
// replayed events rebuild each finished room, every zone gate goes, the
// scene and game gates take no input, and no entry music, door scene,
// niche, cover or cut-scene plays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/levels/levelext/rm_pharmacyhall/pharmacyhall_moves.h"
#include "game/levels/levelext/rm_privateroom/privateroom_setup.h"
#include "game/shared/hubs.h"

namespace {

using testing_support::RoomChapterRig;

// Each row describes one room, and a single parameterised body runs it: launch under "exp", see
// that the zone gates stand, fire the row's events in order, then see what is gone, silent or
// refusing input. The gate list is read on both sides of the replay, so the difference comes from
// the fired events alone. PharmacyHall and PrivateRoom build the rows, and every case has its own
// rig, so the rooms share no state.
struct ExpeditionCase {
  // Does two jobs: it is the test's name and the tail of the entry event, so "pharmacyhall" gives
  // "opn_pharmacyhall". It therefore goes without the "rm_" prefix.
  const char* name;
  testing_support::RoomSetup (*setup)();
  std::vector<std::string> gates;
  std::vector<std::string> events;
  std::vector<std::string> never;     // sounds the live room plays, the replay not
  std::vector<std::string> no_input;  // scene and game gates
  int piece;                          // the room's puzzle piece; 0: none
};

class LevelextRoomsExpeditionTest : public testing::TestWithParam<ExpeditionCase> {};

TEST_P(LevelextRoomsExpeditionTest, TheReplayedRowsCloseEveryZoneAndPlayNoScene) {
  const ExpeditionCase c = GetParam();
  RoomChapterRig rig{c.setup()};
  rig.NewProfile();
  rig.Launch("exp");
  EXPECT_EQ(rig.journal().With({"rm_expedition.LoadHandlers"}).size(), 1u);
  // The gates have to stand before the replay; otherwise a misspelt gate would pass the later
  // check that it is gone.
  for (const std::string& gate : c.gates) EXPECT_TRUE(rig.Exists(gate)) << gate;
  for (const std::string& e : c.events) rig.Fire(e);
  // A piece is collected by number and not by an event: the private room passes 19, while the
  // hall's 0 skips the call.
  if (c.piece > 0) rig.Run([&] { rig.hubs().common_impl.GetCollect2(c.piece, {}); });
  // The checks below are mostly that something did not happen, so time passes first for a late
  // sound or room change to show itself.
  rig.Wait(3.0);
  for (const std::string& gate : c.gates) EXPECT_FALSE(rig.Exists(gate)) << gate;
  for (const std::string& gate : c.no_input) EXPECT_FALSE(rig.Takes(gate)) << gate;
  for (const std::string& sound : c.never) EXPECT_EQ(rig.Plays(sound), 0) << sound;
  // The live room records this event on its first entry; here nothing may record it, which is why
  // the rows leave it out of their events.
  EXPECT_FALSE(rig.IsDone(std::string("opn_") + std::string(c.name)));
  EXPECT_EQ(testing_support::RoomObjectTraces(rig), 0);
  EXPECT_EQ(rig.LogCount("no animation"), 0);
  EXPECT_EQ(rig.CurrentRoom(), rig.room_name());
  // A trip out and back would still leave the right current room, so the switch count is held at
  // zero too.
  EXPECT_EQ(rig.Switches(), 0);
}

// The sounds are ones that pharmacyhall_test.cpp hears once each in live play: the first entry,
// the door, the niche and the pharmacist's talk.
ExpeditionCase PharmacyHall() {
  return {"pharmacyhall",
          testing_support::PharmacyHallSetup,
          {"gzz_pharmacyhall_coctorium", "gzz_pharmacyhall_humanmodel",
           "gzz_pharmacyhall_theresasdoor"},
          {"get_medicaltweezers", "dlg_pharmacist", "clk_recept", "clk_bank",
           "use_medicaltweezers", "get_amuletthistle", "get_maraudersnote", "use_livingherbs",
           "use_bloodhoundsclaw", "use_starfish", "use_marauderprints", "get_imprintpotion",
           "get_ipspiritsbowl", "use_skeletonstand", "get_starfish", "get_protectionrune",
           "use_amuletclover", "use_amuletthistle", "get_chalk4", "get_offeringforspirit",
           "use_chalk4", "win_mgmagicopening", "see_opendoorprivateroom"},
          {"aud_danger_moment2_mus", "aud_door_open", "aud_hide_open", "aud_danger_1_mus"},
          {"gmg_pharmacyhall_mgmagicopening"},
          0};
}

// The second no_input entry has the "grm_" prefix of a way between rooms, so that gate must refuse
// input even after see_transition is fired.
ExpeditionCase PrivateRoom() {
  return {"privateroom",
          testing_support::PrivateRoomSetup,
          {"gzz_privateroom_undercarpet", "gzz_privateroom_chestofdrawers",
           "gzz_privateroom_otherworldlywarbrobe", "gzz_privateroom_scrolls"},
          {"get_dresserhandle", "get_guardrune", "use_maraudersnote", "clk_symbol",
           "use_dresserhandle", "clk_box_1", "clk_box_2", "clk_box_3", "clk_box_4",
           "get_masterkey", "get_marauderprints", "use_veilspell", "get_bloodhoundsclaw",
           "get_skeletonstand", "use_magicfood", "win_hohappened", "use_amuletfeather",
           "clk_scroll", "get_tranquilityrune", "get_scroll4", "use_protectionrune",
           "use_tranquilityrune", "use_guardrune", "get_lift", "clk_diary_1", "clk_diary_2",
           "clk_diary_3", "get_rheasearring", "see_transition"},
          {"aud_danger_2_mus", "aud_4transition", "aud_stash_open", "aud_tension1_mus"},
          {"gho_privateroom_hohappened", "grm_privateroom_stashofancestors"},
          19};
}

INSTANTIATE_TEST_SUITE_P(BothRooms, LevelextRoomsExpeditionTest,
                         testing::Values(PharmacyHall(), PrivateRoom()),
                         [](const testing::TestParamInfo<ExpeditionCase>& info) {
                           // GoogleTest accepts only letters, digits and underscores here, and
                           // each name must be unique within the suite.
                           return std::string(info.param.name);
                         });

}  // namespace
