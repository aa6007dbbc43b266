// Composite items and multi-part items: counters, plus markers lit when a
// next step is possible, the window, and the grant of the result.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/levels/common/counted_part.h"
#include "game/shared/hubs.h"
#include "support/hud/sachet_inventory.h"

namespace game {
namespace {

using platform::Num;
using platform::Str;
using testing_support::RunsWorld;
using testing_support::SetUpSachet;

// Sets up a world with one composite item, the sachet, and checks how the run rules light its plus
// marker, open and close its window and hand out its result. The fixture creates the marker first
// and the step relations after it. A test then sets progress entries done, calls the rule, and
// reads the effect from the scene, the fired events and the recorded calls. Progress does not
// refresh the marker by itself here, so the tests call the check after each change. The last tests
// cover counted parts, whose picture and number follow one shared count, and the order of drop
// checks.
class RunRulesCompositeTest : public testing::Test {
 protected:
  void SetUp() override {
    inventory = &SetUpSachet(w);
    rules().DeployInvCreatePlus("level1");
    rules().DeployInvRelationsCreate();
  }
  CommonImpl& rules() { return w.hubs().common_impl; }
  std::string Plus() { return w.scene().Find("inv_ipsachet_plus")->Get(Str::res); }
  bool Glows() { return w.scene().GetNum("inv_ipsachet_plus_add", Num::visible) != 0.0; }

  RunsWorld w;
  testing_support::SachetInventory* inventory = nullptr;
};

TEST_F(RunRulesCompositeTest, PlusLightsWhenANextStepIsPossible) {
  ASSERT_TRUE(w.scene().Exists("inv_ipsachet_plus"));
  EXPECT_EQ(w.scene().ParentName("inv_ipsachet_plus"), "inv_ipsachet");
  EXPECT_EQ(Plus(), "assets/interface/int_inventory/plus_noact");
  EXPECT_FALSE(Glows());
  // A composite item opens on a click; it is never dragged.
  EXPECT_EQ(w.scene().GetNum("inv_ipsachet", Num::drag), 0.0);

  // Taking the herb opens the step that applies it. The check gets the name of the part, not of
  // the sachet, and still has to find and light the sachet's marker.
  w.Done({"get_chamomile"});
  rules().CheckDeployInvPlus(std::string("inv_chamomile"));
  EXPECT_EQ(Plus(), "assets/interface/int_inventory/plus");
  EXPECT_TRUE(Glows());

  // The chamomile is spent and no lavender has been taken, so no step is open and the glow goes
  // out.
  w.Done({"use_chamomile"});
  rules().CheckDeployInvPlus(std::string("inv_ipsachet"));
  EXPECT_FALSE(Glows());
}

TEST_F(RunRulesCompositeTest, AStepWhoseHandlerRunsCountsAsFinishedButNotAtInit) {
  // Lavender is in and chamomile is in hand but not applied. The glow is lit by both checks below,
  // for different reasons: first by the result step, then by the chamomile step.
  w.Done({"get_chamomile", "get_lavender", "use_lavender"});
  // The "_inv" handler of the chamomile step runs before the step is set done.
  w.hubs().cmn.last_called_event = "use_chamomile_inv";
  // The pending handler makes chamomile count as applied. With lavender already done, both parts
  // are in.
  rules().CheckDeployInvPlus(std::string("inv_ipsachet"));
  EXPECT_TRUE(Glows());  // the result step is possible now
  rules().CheckDeployInvPlus(std::string("init"));
  EXPECT_TRUE(Glows());  // the chamomile step itself is possible
  w.Done({"use_chamomile"});
  // Progress alone now says that both parts are in, so the result step stays open without the
  // handler's name and without an item passed to the check.
  w.hubs().cmn.last_called_event.reset();
  rules().CheckDeployInvPlus(std::nullopt);
  EXPECT_TRUE(Glows());
}

// A row written without a prerequisite list counts as done for the plus
// marker: with both herbs applied the sachet has nothing left and leaves.
TEST_F(RunRulesCompositeTest, ARowWithoutAListCountsAsDoneForTheItemsSteps) {
  w.world().game().progress_names_room.back().prerequisites.clear();
  // The relations were built in SetUp from the rows as they stood, so they are built again after
  // the change.
  rules().DeployInvRelationsCreate();
  w.Done({"get_chamomile", "get_lavender", "use_chamomile"});
  rules().CheckDeployInvPlus(std::string("inv_ipsachet"));
  // One herb is applied and the other is in hand, so a step is left: the marker glows and the item
  // must stay.
  EXPECT_TRUE(Glows());
  EXPECT_FALSE(w.Has("InventoryItemRemove inv_ipsachet"));
  w.Done({"use_lavender"});
  rules().CheckDeployInvPlus(std::string("inv_ipsachet"));
  EXPECT_TRUE(w.Has("InventoryItemRemove inv_ipsachet"));
  // The sachet leaves although this entry is still 0: removal goes by what counts as done, not by
  // this flag.
  EXPECT_EQ(w.Entry("get_sedative").done, 0);
}

TEST_F(RunRulesCompositeTest, ClosingTheWindowWithAllPartsInGrantsTheResultOnce) {
  EXPECT_TRUE(rules().ShowDeployInv("inv_ipsachet"));
  EXPECT_TRUE(w.Has("DeployInvShow inv_ipsachet"));
  // The parts go in while the window is open. The grant belongs to the closing, which sounds, sets
  // the entry done and fires the event.
  w.Done({"use_chamomile", "use_lavender"});
  rules().HideDeployInv();
  EXPECT_TRUE(w.Has("DeployInvHide"));
  EXPECT_TRUE(w.Sounded("audio/aud_get_inv_sfx"));
  EXPECT_EQ(w.Entry("get_sedative").done, 1);
  EXPECT_THAT(w.fired, testing::ElementsAre("get_sedative"));

  // The window can be opened again, but get_sedative is already done, so closing it must not fire
  // the event a second time.
  rules().ShowDeployInv("inv_ipsachet");
  rules().HideDeployInv();
  EXPECT_EQ(w.fired.size(), 1u);
  // Every step done: the item leaves the bar.
  rules().CheckDeployInvPlus(std::string("inv_ipsachet"));
  EXPECT_TRUE(w.Has("InventoryItemRemove inv_ipsachet"));
}

TEST_F(RunRulesCompositeTest, ShowTogglesAndAResultWithItsOwnGrantUsesIt) {
  std::string seen;
  // The grant writes its text through this pointer, so the string has to outlive the grant.
  inventory->OwnGrant(&seen);
  // The back is made by hand so that opening the window has an object whose click area it can set,
  // to 900 by 500.
  w.scene().Create(platform::ObjectKind::Obj, "obj_int_deploy_inv_back", platform::roots::kLevel);
  EXPECT_TRUE(rules().ShowDeployInv("inv_ipsachet"));
  EXPECT_EQ(w.scene().GetNum("obj_int_deploy_inv_back", Num::inputrect_w), 900.0);
  EXPECT_EQ(w.scene().GetNum("obj_int_deploy_inv_back", Num::inputrect_h), 500.0);
  w.Done({"use_chamomile", "use_lavender"});
  // The return value tells the new state: true after opening, false after closing.
  EXPECT_FALSE(rules().ShowDeployInv("inv_ipsachet"));  // a second click closes it
  EXPECT_EQ(seen, "own grant");
  // The own grant replaces the usual one, so the entry is neither set done nor fired.
  EXPECT_EQ(w.Entry("get_sedative").done, 0);
  EXPECT_TRUE(w.fired.empty());
}

TEST_F(RunRulesCompositeTest, TakingTheResultInsideClosesTheFinishedWindow) {
  rules().ShowDeployInv("inv_ipsachet");
  w.Done({"use_chamomile", "use_lavender"});
  // Both parts are in but the result still lies in the window, so closing now would hide it from
  // the player.
  rules().CheckDeployInvClose();
  EXPECT_FALSE(w.Has("DeployInvHide"));
  w.Done({"get_sedative"});
  rules().CheckDeployInvClose();
  EXPECT_TRUE(w.Has("DeployInvHide"));
}

TEST_F(RunRulesCompositeTest, CounterShowsPartsFoundOutOfAll) {
  w.scene().Create(platform::ObjectKind::Spr, "inv_thorns44", "itm_int_inventory_0");
  // The number in the map is the total: 4 goes to the second text parameter, while the first
  // starts at 0 and rises with each CountInv.
  rules().InvCreateCounter(std::map<std::string, int>{{"thorns44", 4}});
  // The pointer is read again after CountInv, so the counter must be updated in place and not
  // created anew.
  const platform::Object* counter = w.scene().Find("txt_inv_thorns44_count");
  ASSERT_NE(counter, nullptr);
  EXPECT_EQ(counter->Get(Str::text), "str_int_inventory_counter");
  EXPECT_EQ(counter->Get(Str::text_p1), "0");
  EXPECT_EQ(counter->Get(Str::text_p2), "4");
  rules().CountInv("thorns44");
  EXPECT_EQ(counter->Get(Str::text_p1), "1");
  rules().CountInv("mirrorshard44");  // no counter: nothing
  // An item without a counter gives no value, which keeps it apart from a counter standing at 0.
  EXPECT_EQ(rules().InvCount("mirrorshard44"), std::nullopt);
}

// Whichever part comes first, the k-th part taken shows the k-th picture.
TEST_F(RunRulesCompositeTest, APartsPictureFollowsTheCountNotThePart) {
  w.scene().Create(platform::ObjectKind::Spr, "inv_thorns44", "itm_int_inventory_0");
  // The pictures run from spr_thorns14 to spr_thorns44: k comes before a fixed 4.
  for (int k = 1; k <= 4; ++k)
    w.scene().Create(platform::ObjectKind::Spr, "spr_thorns" + std::to_string(k) + "4",
                     "inv_thorns44");
  rules().InvCreateCounter(std::map<std::string, int>{{"thorns44", 4}});
  // Collects each k whose picture is fully opaque, so a match with one number also proves that the
  // earlier picture was put out.
  auto shown = [&] {
    std::vector<int> parts;
    for (int k = 1; k <= 4; ++k)
      if (w.scene().GetNum("spr_thorns" + std::to_string(k) + "4", Num::alp) == 1.0)
        parts.push_back(k);
    return parts;
  };
  // The part flies from the object ending in 44 but shows picture 1. The next one flies from the
  // object ending in 14 and shows picture 2.
  AddCountedPart(w.world(), {.slot = "thorns44", .fly_from = "spr_rack_thorns44"});
  EXPECT_THAT(shown(), testing::ElementsAre(1));
  AddCountedPart(w.world(), {.slot = "thorns44", .fly_from = "spr_guardsbench_thorns14"});
  EXPECT_THAT(shown(), testing::ElementsAre(2));
  EXPECT_EQ(rules().InvCount("thorns44"), 2);
}

TEST(RunRulesUseItemTest, ChecksRunInOrderUntilOneTakesTheDrop) {
  RunsWorld w;
  std::vector<int> ran;
  // The first check declines, so the drop passes to the second, whose true ends the run. The third
  // would take it too but is not reached.
  w.hubs().common_impl.UseItem(std::vector<UseCheck>{[&] { ran.push_back(1); return false; },
                                                     [&] { ran.push_back(2); return true; },
                                                     [&] { ran.push_back(3); return true; }});
  EXPECT_THAT(ran, testing::ElementsAre(1, 2));
}

}  // namespace
}  // namespace game
