// Every scene and game of the bonus chapter's rooms entered as the player
// enters it: a click on the room's own gate, in the state that shows it,
// opens the real module, which takes the pointer; the gate takes no click
// before that state.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/levels/levelext/rm_armory/armory_setup.h"
#include "game/levels/levelext/rm_astralground/astralground_setup.h"
#include "game/levels/levelext/rm_brokenastralsquare/brokenastralsquare_setup.h"
#include "game/levels/levelext/rm_castlevillage/castlevillage_setup.h"
#include "game/levels/levelext/rm_hideout/hideout_setup.h"
#include "game/levels/levelext/rm_pharmacyhall/pharmacyhall_moves.h"
#include "game/levels/levelext/rm_privateroom/privateroom_setup.h"
#include "game/levels/levelext/rm_stashofancestors/stashofancestors_setup.h"
#include "game/levels/levelext/rm_timelessness/timelessness_setup.h"
#include "platform/hit_test.h"

namespace rooms_gates {

using testing_support::RoomChapterRig;

struct GateCase {
  // Serves as the module's name, the room expected after the click, the name of the scene's root
  // object and the test's name, so one spelling has to fit all four.
  const char* scene;
  testing_support::RoomSetup (*setup)();
  std::vector<std::string> done;  // the state that shows the gate
  const char* gate;
};

class LevelextRoomsGatesTest : public testing::TestWithParam<GateCase> {};

TEST_P(LevelextRoomsGatesTest, TheRoomsGateOpensTheRealModule) {
  const GateCase c = GetParam();
  testing_support::RoomSetup setup = c.setup();
  setup.real.push_back(c.scene);
  RoomChapterRig rig{setup};
  rig.BeginSaved({});
  EXPECT_FALSE(rig.Reachable(c.gate)) << "not before its state";
  // The done events are handed over as the saved game begins, so the later state gets a rig of its
  // own instead of moving the first one on.
  RoomChapterRig shown{setup};
  shown.BeginSaved(c.done);
  ASSERT_TRUE(shown.Reachable(c.gate));
  // The three seconds let the change of room finish before the current room is read.
  ASSERT_TRUE(shown.Click(c.gate, 3.0));
  EXPECT_EQ(shown.CurrentRoom(), c.scene);
  // The cast also gives null when Find returns null, so this check means something only together
  // with the room check above and the root check below.
  EXPECT_EQ(dynamic_cast<testing_support::NeighbourStandIn*>(shown.world().Find(c.scene)),
            nullptr);
  const platform::Object* root = shown.scene().Find(c.scene);
  ASSERT_NE(root, nullptr);
  EXPECT_FALSE(root->Children().empty()) << "its own scene data";
  EXPECT_TRUE(platform::TakesInput(shown.scene(), *root));
  // Counts over the rig's log, so a missing object is caught whether the room or the opened module
  // asked for it.
  EXPECT_EQ(testing_support::RoomObjectTraces(shown), 0);
}

// The done lists hold the events that bring up the gate, not a whole playthrough: use_chalk4 alone
// is enough for the chalk figure. Tests are named after the scene, so a second row for the same
// scene would need another naming rule.
INSTANTIATE_TEST_SUITE_P(
    ScenesAndGames, LevelextRoomsGatesTest,
    testing::Values(
        GateCase{"ho_hovillagehistory", testing_support::SavedCastleVillageSetup,
                 {"dlg_villageheadman1", "use_secateurs4"}, "gho_castlevillage_hovillagehistory"},
        GateCase{"ho_hohappened",
                 testing_support::PrivateRoomSetup,
                 {"use_veilspell", "get_bloodhoundsclaw", "get_skeletonstand", "use_magicfood"},
                 "gho_privateroom_hohappened"},
        GateCase{"ho_hosearch",
                 testing_support::StashOfAncestorsSetup,
                 {"use_soporificdart"},
                 "gho_stashofancestors_hosearch"},
        GateCase{"ho_hodeathfunnel",
                 testing_support::TimelessnessSetup,
                 {"opn_timelessness", "use_otherworldspider", "use_lock4"},
                 "gho_timelessness_hodeathfunnel"},
        GateCase{"ho_hoknowledge", testing_support::HideoutSetup, {"clk_openbook"},
                 "gho_hideout_hoknowledge"},
        GateCase{"mg_mgmagicopening", testing_support::PharmacyHallSetup, {"use_chalk4"},
                 "gmg_pharmacyhall_mgmagicopening"},
        GateCase{"mg_mgthingsofancestors", testing_support::ArmorySetup, {"use_valve4"},
                 "gmg_armory_mgthingsofancestors"},
        GateCase{"mg_mgrobertssphere", testing_support::AstralgroundSetup,
                 {"use_defensedestroyer"}, "gmg_astralground_mgrobertssphere"},
        GateCase{"mg_mgagatha",
                 testing_support::BrokenAstralSquareSetup,
                 {"opn_brokenastralsquare", "see_spiritappearance", "use_powerofadamini"},
                 "gmg_brokenastralsquare_mgagatha"}),
    [](const auto& info) { return std::string(info.param.scene); });

}  // namespace rooms_gates
