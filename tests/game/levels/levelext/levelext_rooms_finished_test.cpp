// Every room of the bonus chapter replayed whole under the expedition's
// "exp" with its stand-in: PreOpen hands over to the loader and Open does
// nothing; the events of the room's walkthrough rows and its puzzle piece
// rebuild the finished room, every zone gate goes, the scene and game gates
// take no input, the exits stand open, and nothing of the room's story
// plays: no entry music, intro, video, voice, flash or chapter switch.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "game/levels/levelext/rm_armory/armory_setup.h"
#include "game/levels/levelext/rm_astralground/astralground_setup.h"
#include "game/levels/levelext/rm_brokenastralsquare/brokenastralsquare_setup.h"
#include "game/levels/levelext/rm_castlevillage/castlevillage_setup.h"
#include "game/levels/levelext/rm_hideout/hideout_setup.h"
#include "game/levels/levelext/rm_pharmacyhall/pharmacyhall_setup.h"
#include "game/levels/levelext/rm_privateroom/privateroom_setup.h"
#include "game/levels/levelext/rm_stashofancestors/stashofancestors_setup.h"
#include "game/levels/levelext/rm_timelessness/timelessness_moves.h"
#include "game/shared/hubs.h"
#include "support/room/room_replay.h"

namespace {

using testing_support::RoomChapterRig;

// One room's expectations, filled by name in the builders below. An empty list just gives its loop
// in the test nothing to do, so a builder leaves out what its room does not have.
struct FinishedCase {
  // Feeds three names: for "armory" the room is "rm_armory", the opening event "opn_armory", and
  // the test's suffix "armory". The suffix means it must be unique in the suite and hold only
  // letters, digits and underscores.
  const char* name;  // the room's short name
  testing_support::RoomSetup (*setup)();
  std::vector<std::string> gates = {};     // zone gates: there before, gone after
  // Checked only after the replay, and met by a gate that is gone as well as by one that stays but
  // is shut. Where the difference matters, the case asks for the removal in its own `also`.
  std::vector<std::string> no_input = {};  // scene and game gates
  std::vector<std::string> taking = {};    // exits open once the room is done
  // Rows the room's games give there, replayed with the room's own.
  std::vector<std::string> games = {};
  std::vector<std::string> never = {};  // sounds the live room plays, the replay not
  // Not among the walkthrough events: the test collects it with GetCollect2 once those have been
  // fired. The castle village, the pharmacy hall and the armory leave it 0.
  int piece = 0;                        // the room's puzzle piece; 0: none
  // How long to wait after the launch, before the first checks. The castle village sets it to its
  // intro's length, so an intro that wrongly played would have had its time.
  double entrance = 0.0;
  // Items taken with no bar loaded leave their pictures; the bar's stand-in
  // takes them off the scene as the real bar does.
  bool bar_stand_in = false;
  // Entered once more after the replay, as the expedition's next room does.
  bool reenter = false;
  // Checks that fit one room only, run last on the same rig. It is a plain function pointer, so
  // the lambdas given to it cannot capture anything.
  void (*also)(RoomChapterRig&) = nullptr;
};

std::string FinishedRoomName(const FinishedCase& c) { return "rm_" + std::string(c.name); }

// The room's rows and those of its games, in the file's order.
std::vector<std::string> FinishedRowEvents(RoomChapterRig& rig, const FinishedCase& c) {
  // For the armory this becomes {"mg_mgthingsofancestors", "rm_armory"}; for a room without games
  // it is the room alone. The order here does not matter, as the list is only searched.
  std::vector<std::string> places = c.games;
  places.push_back(FinishedRoomName(c));
  std::vector<std::string> events;
  // The walk goes over the file's rows, not over the places, so a game's events fall between the
  // room's own just where the walkthrough has them. An event that needs an earlier one is then
  // fired after it.
  for (const game::ProgressRow& row :
       game::LoadWalkthroughFile(
           rig.platform().loader(), rig.platform().log(),
           {.assets_root = HOG_SOURCE_ASSETS, .file = game::WalkthroughFileOf("levelext")})
           .rows)
    if (std::ranges::find(places, row.place) != places.end()) events.push_back(row.event);
  return events;
}

// Must run before the first event is fired, since a picture is removed at the moment its item is
// added. The callback keeps a reference to the rig, which has to outlive the hubs' use of it.
void FinishedBarStandIn(RoomChapterRig& rig) {
  game::Hubs& hubs = rig.hubs();
  hubs.interface.InventoryItemAdd = [&rig](const std::string&, const game::InventoryAddOptions& o) {
    // The object is optional and may also be an empty name; both mean the item has no picture in
    // the scene to delete.
    if (o.object && !o.object->empty()) rig.scene().Delete(*o.object);
  };
  hubs.interface.InventoryItemRemove = [](const std::string&) {};
}

// Holds no state: each case builds its own rig, so nothing replayed in one room reaches the next.
class LevelextRoomsFinishedTest : public testing::TestWithParam<FinishedCase> {};

TEST_P(LevelextRoomsFinishedTest, TheRoomReplayedWholeClosesEveryZoneAndPlaysNothing) {
  const FinishedCase c = GetParam();
  RoomChapterRig rig{c.setup()};
  // A fresh profile, so that whatever is done at the end comes from the events fired here.
  rig.NewProfile();
  rig.Launch("exp");
  rig.Wait(c.entrance);
  // Exactly one hand-over to the loader: none would mean PreOpen took the ordinary way, two that
  // the handlers were loaded twice.
  EXPECT_EQ(rig.journal().With({"rm_expedition.LoadHandlers"}).size(), 1u);
  EXPECT_FALSE(rig.IsDone("opn_" + std::string(c.name))) << "Open ran";
  // Without this a misspelt gate name would pass the check after the replay, as an object that
  // never existed is also absent.
  for (const std::string& gate : c.gates) ASSERT_TRUE(rig.Exists(gate)) << gate << " before";
  if (c.bar_stand_in) FinishedBarStandIn(rig);
  const std::vector<std::string> events = FinishedRowEvents(rig, c);
  // A place name that matches no row would otherwise leave the room untouched, and the checks that
  // nothing plays would pass without testing anything.
  ASSERT_FALSE(events.empty());
  for (const std::string& e : events) rig.Fire(e);
  if (c.piece > 0) rig.Run([&] { rig.hubs().common_impl.GetCollect2(c.piece, {}); });
  rig.Wait(1.0);
  // Going to the room that is already current runs its entry again with everything done. The
  // checks below then cover the second entry too: a gate that came back or a sound that started
  // would fail them.
  if (c.reenter) {
    rig.Run([&] { rig.hubs().cmn.GotoRoom(FinishedRoomName(c), {}); });
    rig.Wait(2.0);
  }
  rig.Wait(2.0);
  EXPECT_EQ(rig.CurrentRoom(), FinishedRoomName(c));
  for (const std::string& gate : c.gates) EXPECT_FALSE(rig.Exists(gate)) << gate << " after";
  for (const std::string& gate : c.no_input) EXPECT_FALSE(rig.Takes(gate)) << gate;
  for (const std::string& exit : c.taking) EXPECT_TRUE(rig.Takes(exit)) << exit;
  for (const std::string& sound : c.never) EXPECT_EQ(rig.Plays(sound), 0) << sound;
  // Full red is the untinted room; a fade or flash still under way, or left behind, would show as
  // another value.
  EXPECT_EQ(rig.Num(FinishedRoomName(c), platform::Num::color_r), 1.0) << "no darkening or flash";
  // These two catch replay steps that reach for something the finished room no longer has: such a
  // step leaves a log line rather than a crash, so the state checks alone could miss it.
  EXPECT_EQ(rig.LogCount("no object"), 0);
  EXPECT_EQ(rig.LogCount("no animation"), 0);
  EXPECT_EQ(rig.Switches(), 0);
  if (c.also) c.also(rig);
}

FinishedCase FinishedCastleVillage() {
  return {.name = "castlevillage",
          .setup = testing_support::CastleVillageSetup,
          .gates = {"gzz_castlevillage_informationboard", "gzz_castlevillage_performancearea",
                    "gzz_castlevillage_well4"},
          .no_input = {"gho_castlevillage_hovillagehistory"},
          .taking = {"grm_castlevillage_pharmacyhall"},
          // The chapter's start plays its background track.
          .never = {"aud_intro4", "aud_4attack", "aud_4falling", "aud_escapefire",
                    "aud_castlevillage_env", "aud_tension", "aud_danger"},
          .entrance = testing_support::kVillageIntro,
          .also = [](RoomChapterRig& rig) {
            // Stricter than the `no_input` entry above, which a gate still standing but shut would
            // satisfy.
            EXPECT_FALSE(rig.Exists("gho_castlevillage_hovillagehistory")) << "the scene is won";
          }};
}

FinishedCase FinishedPharmacyHall() {
  return {
      .name = "pharmacyhall",
      .setup = testing_support::PharmacyHallSetup,
      .gates = {"gzz_pharmacyhall_coctorium", "gzz_pharmacyhall_humanmodel",
                "gzz_pharmacyhall_theresasdoor"},
      .no_input = {"gmg_pharmacyhall_mgmagicopening"},
      .never = {"aud_danger_moment2_mus", "aud_door_open", "aud_hide_open", "aud_danger_1_mus"}};
}

// One exit is listed under `no_input`: the way to the stash is expected to take no input even with
// the room done, unlike the exits other rooms list under `taking`.
FinishedCase FinishedPrivateRoom() {
  return {.name = "privateroom",
          .setup = testing_support::PrivateRoomSetup,
          .gates = {"gzz_privateroom_undercarpet", "gzz_privateroom_chestofdrawers",
                    "gzz_privateroom_otherworldlywarbrobe", "gzz_privateroom_scrolls"},
          .no_input = {"gho_privateroom_hohappened", "grm_privateroom_stashofancestors"},
          .never = {"aud_danger_2_mus", "aud_4transition", "aud_stash_open", "aud_tension1_mus"},
          .piece = 19};
}

FinishedCase FinishedStashOfAncestors() {
  return {.name = "stashofancestors",
          .setup = testing_support::StashOfAncestorsSetup,
          .gates = {"gzz_stashofancestors_chest", "gzz_stashofancestors_summoningground",
                    "gzz_stashofancestors_ritualvestment"},
          .no_input = {"gho_stashofancestors_hosearch"},
          .taking = {"grm_stashofancestors_armory"},
          .never = {"aud_see_animmarauder", "aud_tension2_mus", "aud_tension1_mus",
                    "aud_danger_moment1_mus", "aud_rhea_1_voc"},
          .piece = 20,
          .reenter = true};
}

// The only case with `games`. Without the rings' rows the coat of arms would never be given, and a
// zone gate would still stand at the end.
FinishedCase FinishedArmory() {
  return {.name = "armory",
          .setup = testing_support::ArmorySetup,
          .gates = {"gzz_armory_ladder", "gzz_armory_storage", "gzz_armory_kinchronicle"},
          .no_input = {"gmg_armory_mgthingsofancestors"},
          .taking = {"grm_armory_astralground", "grm_armory_stashofancestors"},
          // The rings give the coat of arms, whose taking clears their gate.
          .games = {"mg_mgthingsofancestors"},
          .never = {"aud_4totower", "aud_danger_1_mus", "aud_see_room_quake"}};
}

// Besides the game's gate, `no_input` holds an ordinary object of the room,
// obj_astralground_loc_voice, which must not answer a click once the room is finished.
FinishedCase FinishedAstralGround() {
  return {.name = "astralground",
          .setup = testing_support::AstralgroundSetup,
          .gates = {"gzz_astralground_magicthrones", "gzz_astralground_pedestal"},
          .no_input = {"gmg_astralground_mgrobertssphere", "obj_astralground_loc_voice"},
          .taking = {"grm_astralground_timelessness", "grm_astralground_armory"},
          .never = {"aud_danger_3_mus", "aud_danger_moment1_mus", "aud_evil_gloamveil_spirit",
                    "aud_robert_", "aud_see_spirit_angry", "aud_spirits_appear",
                    "aud_spirits_disappear", "aud_tension2_mus", "aud_monster_env",
                    "aud_portal_opening"},
          .piece = 21,
          .also = [](RoomChapterRig& rig) {
            EXPECT_FALSE(rig.Exists("anm_astralground_static_portal")) << "no portal animation";
          }};
}

// The path puzzle belongs to the room itself, so its state is looked at directly: its win event
// has to be recorded while the puzzle was never built and no zone was opened for it.
FinishedCase FinishedTimelessness() {
  using game::levelext::SilverwaterfallPath;
  return {.name = "timelessness",
          .setup = testing_support::TimelessnessSetup,
          .gates = {"gzz_timelessness_cerberus", "gzz_timelessness_debris",
                    "gzz_timelessness_portalofdeath", "gzz_timelessness_silverwaterfall"},
          .no_input = {"gho_timelessness_hodeathfunnel"},
          .taking = {"grm_timelessness_hideout", "grm_timelessness_astralground"},
          .never = {"aud_danger_2_mus", "aud_danger_moment2_mus", "aud_portal_opening"},
          .piece = 22,
          .also = [](RoomChapterRig& rig) {
            // Solved: done, and never brought up on the map.
            auto& record = rig.world().record();
            // Reads the done mark from the current profile's own progress record, the data that is
            // kept, rather than asking the rig.
            EXPECT_EQ(
                record.progress[record.currentprogress].events[SilverwaterfallPath::kWinEvent].done,
                1);
            EXPECT_FALSE(testing_support::PathOf(rig).Built());
            EXPECT_EQ(rig.OpenZoneName(), std::nullopt);
          }};
}

FinishedCase FinishedHideout() {
  return {.name = "hideout",
          .setup = testing_support::HideoutSetup,
          .gates = {"gzz_hideout_mirrorofreturn", "gzz_hideout_oven", "gzz_hideout_chainedlibrary",
                    "gzz_hideout_creaturecorner"},
          .no_input = {"gho_hideout_hoknowledge"},
          .never = {"aud_danger_1_mus", "aud_tension2_mus", "aud_agatha_potion", "aud_see_books"},
          .piece = 23,
          .bar_stand_in = true,
          .also = [](RoomChapterRig& rig) {
            EXPECT_FALSE(rig.Exists("gho_hideout_hoknowledge")) << "the scene is won";
          }};
}

FinishedCase FinishedBrokenAstralSquare() {
  return {
      .name = "brokenastralsquare",
      .setup = testing_support::BrokenAstralSquareSetup,
      .gates = {"gzz_brokenastralsquare_spiritportal", "gzz_brokenastralsquare_otherworldlytree"},
      .no_input = {"gmg_brokenastralsquare_mgagatha"},
      .never = {"aud_see_sarcophagus", "aud_tension1_mus", "aud_danger_moment2_mus",
                "aud_monster_disappear", "aud_4outro4lvl", "aud_monster_env"},
      .piece = 24,
      .bar_stand_in = true,
      .reenter = true};
}

// A builder counts only once it is listed here; a new room needs both. The last argument names
// each test after its room, so a failure shows which one broke.
INSTANTIATE_TEST_SUITE_P(
    EveryRoom, LevelextRoomsFinishedTest,
    testing::Values(FinishedCastleVillage(), FinishedPharmacyHall(), FinishedPrivateRoom(),
                    FinishedStashOfAncestors(), FinishedArmory(), FinishedAstralGround(),
                    FinishedTimelessness(), FinishedHideout(), FinishedBrokenAstralSquare()),
    [](const testing::TestParamInfo<FinishedCase>& info) { return std::string(info.param.name); });

}  // namespace
