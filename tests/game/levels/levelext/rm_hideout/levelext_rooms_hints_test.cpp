// The hint of the bonus chapter's rooms, over a table of progress states:
// the step the hint button would show is one the player can take now. Its
// zone's gate takes the click in the room view, and once the zone is open,
// its object does (a use's item is in the bar).
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/levels/common/hints/hint_rules.h"
#include "game/levels/levelext/rm_armory/armory_setup.h"
#include "game/levels/levelext/rm_astralground/astralground_setup.h"
#include "game/levels/levelext/rm_brokenastralsquare/brokenastralsquare_setup.h"
#include "game/levels/levelext/rm_castlevillage/castlevillage_setup.h"
#include "game/levels/levelext/rm_hideout/hideout_setup.h"
#include "game/levels/levelext/rm_pharmacyhall/pharmacyhall_setup.h"
#include "game/levels/levelext/rm_privateroom/privateroom_setup.h"
#include "game/levels/levelext/rm_stashofancestors/stashofancestors_setup.h"
#include "game/levels/levelext/rm_timelessness/timelessness_setup.h"
#include "game/shared/hubs.h"
#include "support/chapter/hinted_event.h"

namespace rooms_hints {

using testing_support::RoomChapterRig;

struct HintCase {
  const char* name;
  testing_support::RoomSetup (*setup)();
  std::vector<std::string> done;
  std::vector<std::string> bring;  // items of other rooms, in the bar
};

// The objects of which one must take the click for the step itself.
std::vector<std::string> Targets(const game::HintRecord& r) {
  std::vector<std::string> out;
  for (const auto& o : {r.get_obj, r.use_place, r.clk_place, r.clk_obj})
    if (o) out.push_back(*o);
  if (r.type == "custom_hint" && r.custom_hint_func)
    for (const std::string& o : r.custom_hint_func()) out.push_back(o);
  return out;
}

bool AnyReachable(RoomChapterRig& rig, const std::vector<std::string>& objects) {
  for (const std::string& o : objects)
    if (rig.Reachable(o)) return true;
  return false;
}

class LevelextRoomsHintsTest : public testing::TestWithParam<HintCase> {};

TEST_P(LevelextRoomsHintsTest, TheHintNamesAStepThatTakesAClickNow) {
  const HintCase c = GetParam();
  RoomChapterRig rig{c.setup()};
  rig.BeginSaved(c.done);
  for (const std::string& item : c.bring) rig.Bring(item);
  rig.Wait(1.0);
  const std::optional<std::string> event = testing_support::HintedEvent(rig.world());
  ASSERT_TRUE(event.has_value()) << "no hint at all";
  SCOPED_TRACE(*event);
  const std::optional<game::HintRecord> r = rig.hubs().common_impl.FindHintRecord(*event);
  ASSERT_TRUE(r.has_value());
  if (r->room != rig.room_name()) {
    // Another room's step: the way there is the room's own exit.
    ASSERT_TRUE(r->type == "click" && r->clk_place) << "a step of " << r->room;
    return;
  }
  if (r->type == "use" && r->inv_obj) {
    EXPECT_TRUE(rig.Has(*r->inv_obj)) << *r->inv_obj;
  }
  if (r->zz) {
    ASSERT_TRUE(r->zz_gate.has_value());
    ASSERT_TRUE(rig.Reachable(*r->zz_gate)) << *r->zz_gate;
    rig.OpenZone(r->zz->substr(3));
    ASSERT_EQ(rig.OpenZoneName(), r->zz);
  }
  const std::vector<std::string> targets = Targets(*r);
  ASSERT_FALSE(targets.empty());
  EXPECT_TRUE(AnyReachable(rig, targets)) << targets.front();
}

INSTANTIATE_TEST_SUITE_P(
    ProgressStates, LevelextRoomsHintsTest,
    testing::Values(
        HintCase{"VillageBeforeTheHeadman", testing_support::SavedCastleVillageSetup, {}, {}},
        HintCase{"VillageAfterTheEscape", testing_support::SavedCastleVillageSetup,
                 {"dlg_villageheadman1", "use_headmansbracer55", "dlg_villageheadman2",
                  "get_woodenseal", "use_secateurs4", "win_hovillagehistory", "see_attack",
                  "dlg_robert1", "use_loadedslingshot", "see_fallingext", "dlg_robert2",
                  "get_grandmacoin2", "see_escapefire"},
                 {}},
        // Before his second dialogue Robert still holds the coin.
        HintCase{"VillageAfterRobertsFirstDialogue", testing_support::SavedCastleVillageSetup,
                 {"dlg_villageheadman1", "use_headmansbracer55", "dlg_villageheadman2",
                  "get_woodenseal", "use_secateurs4", "win_hovillagehistory", "see_attack",
                  "dlg_robert1"},
                 {}},
        HintCase{"HallAtItsStart", testing_support::PharmacyHallSetup, {}, {}},
        // The thistle waits for the tweezers' use.
        HintCase{"HallTweezersTaken", testing_support::PharmacyHallSetup,
                 {"dlg_pharmacist", "get_medicaltweezers"}, {}},
        HintCase{"HallTweezersUsed", testing_support::PharmacyHallSetup,
                 {"dlg_pharmacist", "get_medicaltweezers", "use_medicaltweezers"}, {}},
        HintCase{"PrivateRoomAtItsStart", testing_support::PrivateRoomSetup,
                 {"opn_privateroom"}, {}},
        HintCase{"StashAtItsStart", testing_support::StashOfAncestorsSetup,
                 {"opn_stashofancestors"}, {}},
        // The twisted key waits for the ladder's wheel.
        HintCase{"ArmoryAtItsStart", testing_support::ArmorySetup, {"opn_armory"}, {}},
        HintCase{"ArmoryLadderMended", testing_support::ArmorySetup,
                 {"opn_armory", "use_ladderwheel"}, {}},
        HintCase{"AstralGroundAtItsStart", testing_support::AstralgroundSetup,
                 {"opn_astralground"}, {}},
        HintCase{"TimelessnessAtItsStart", testing_support::TimelessnessSetup,
                 {"opn_timelessness"}, {}},
        HintCase{"HideoutAtItsStart", testing_support::HideoutSetup, {"opn_hideout"}, {}},
        HintCase{"SquareAtItsStart", testing_support::BrokenAstralSquareSetup,
                 {"opn_brokenastralsquare"}, {}},
        // The power waits for the portal's note.
        HintCase{"SquareBeforeTheNote", testing_support::BrokenAstralSquareSetup,
                 {"opn_brokenastralsquare", "get_astraldagger", "get_bookbuckle23",
                  "use_astraldagger", "get_guidingthread", "use_guidingthread", "get_gatekeeper",
                  "use_gatekeeper", "use_otherworldbird", "get_shiningbird", "use_shiningbird"},
                 {}},
        HintCase{"SquareNoteSigned", testing_support::BrokenAstralSquareSetup,
                 {"opn_brokenastralsquare", "get_astraldagger", "get_bookbuckle23",
                  "use_astraldagger", "get_guidingthread", "use_guidingthread", "get_gatekeeper",
                  "use_gatekeeper", "use_otherworldbird", "get_shiningbird", "use_shiningbird",
                  "get_stick", "get_ipmaterializationcage", "clk_spiritportal_note"},
                 {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace rooms_hints
