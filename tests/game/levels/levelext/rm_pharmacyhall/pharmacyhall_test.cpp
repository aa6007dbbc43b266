// The pharmacy hall played by injected input on the injected clock: the
// pharmacist and his tweezers, the cauldron's places in their order, the
// amulets' niche in both orders, the marauder's note taken as it closes,
// the chalk into the chalk figure and the door scene after its win, the
// first entry, and the drops nothing takes.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "game/levels/levelext/rm_pharmacyhall/pharmacyhall_moves.h"
#include "support/room/room_test_base.h"

namespace {

using platform::Num;
using testing_support::DropOn;
using testing_support::PharmacyHallSetup;
using testing_support::RoomChapterRig;

// Plays the hall through clicks, drops and waits on a rig, then reads back events, items, sounds
// and what is on screen. PharmacyHallTest keeps one rig per test, and its Spy starts the recording
// that Said, Tasked and Answers count from, so it has to run before them. Quit closes and restarts
// the game within a test; sound counts then cover the new run only, which is how a scene shown as
// finished is told from one played again. The amulet test has its own rig because it runs once for
// each order.
constexpr const char* kSkip = "obj_int_dialog_character_skip";
// Reachable once the chalk is used, and it takes no more input after the win, also after a
// restart.
constexpr const char* kGameGate = "gmg_pharmacyhall_mgmagicopening";
// Checked as reachable after the door scene and again after a restart, so the opened way has to
// come back from the save.
constexpr const char* kExit = "grm_pharmacyhall_privateroom";
constexpr const char* kCauldron = "anm_coctorium_cauldron_hh";

class PharmacyHallTest : public testing_support::RoomTestBase {
 protected:
  // Called after Begin, so that what the entry itself shows stays out of the counts. Without it
  // Said and Tasked have nothing to count.
  void Spy() { Record(rig_, {.texts = true, .tasks = true}); }
  int Tasked(const std::string& task) const {
    return static_cast<int>(std::count(tasks_.begin(), tasks_.end(), task));
  }
  int Said(const std::string& text) const {
    return static_cast<int>(std::count(texts_.begin(), texts_.end(), text));
  }
  // A click on the place, answered by its hint animation and text.
  bool Answers(const std::string& place, const std::string& text) {
    // The count is taken before the click because the same text may have been said earlier. Going
    // from 0 to 1 passes; staying at 0 or jumping to 2 fails.
    const int before = Said(text);
    rig_.Click(place, 2.0);
    return Said(text) == before + 1;
  }

  // The setup's save stops at use_water with opn_pharmacyhall not done, which is what makes a
  // plain Begin the first entry.
  RoomChapterRig rig_{PharmacyHallSetup()};
};

TEST_F(PharmacyHallTest, TheFirstEntryRecordsTheVisitAndPlaysItsMusicOnce) {
  rig_.Begin();
  EXPECT_TRUE(rig_.IsDone("opn_pharmacyhall"));
  EXPECT_EQ(rig_.Plays("aud_danger_moment2_mus"), 1);
  EXPECT_EQ(rig_.Plays("aud_pharmacyhall_env"), 1);
  EXPECT_EQ(rig_.world().record().task_current, "none") << "no task comes with the entry";
  rig_.Quit();
  // With opn_pharmacyhall saved, the restart is no longer a first entry, so the music stays
  // silent.
  EXPECT_EQ(rig_.Plays("aud_danger_moment2_mus"), 0);
}

TEST_F(PharmacyHallTest, ThePharmacistHandsOverHisTweezersOnceAndTheTalkAreaGoesWithHim) {
  rig_.Begin();
  Spy();
  ASSERT_TRUE(rig_.Click("obj_pharmacyhall_dlg_pharmacist_talk", 1.0));
  // The dialogue's skip button stands for the dialogue itself: if it can be clicked, the dialogue
  // is up.
  EXPECT_TRUE(rig_.Reachable(kSkip)) << "the dialogue shows";
  rig_.Talk(1);
  EXPECT_TRUE(rig_.IsDone("get_medicaltweezers"));
  EXPECT_TRUE(rig_.IsDone("dlg_pharmacist"));
  EXPECT_TRUE(rig_.Has("inv_medicaltweezers"));
  EXPECT_EQ(Said("bbt_pharmacyhall_dlg_pharmacist"), 1);
  EXPECT_EQ(rig_.Plays("aud_danger_1_mus"), 1);
  EXPECT_TRUE(rig_.InputFree());
  // Both the figure and its talk area must go; a talk area left behind would let the dialogue be
  // started again.
  EXPECT_FALSE(rig_.Exists("obj_pharmacyhall_dlg_pharmacist"));
  EXPECT_FALSE(rig_.Exists("obj_pharmacyhall_dlg_pharmacist_talk"));
  EXPECT_EQ(rig_.Alpha("anm_pharmacyhall_pharmacist_after"), 1.0);

  rig_.Quit();
  EXPECT_FALSE(rig_.Exists("anm_pharmacyhall_pharmacist"));
  EXPECT_EQ(rig_.Alpha("anm_pharmacyhall_pharmacist_after"), 1.0);
  const std::vector<std::string> items = rig_.Items();
  // Counted instead of asked with Has, which would also be true if the restart handed over a
  // second pair.
  EXPECT_EQ(std::count(items.begin(), items.end(), "inv_medicaltweezers"), 1);
}

// The herbs wait for the bank, the claw for the herbs, the starfish for the
// claw and the prints for the starfish; each answers with the shared hint.
TEST_F(PharmacyHallTest, TheCauldronsPlacesRefuseUntilTheirStepsAndThePotionBrews) {
  rig_.Begin();
  Spy();
  // All four items are in the bar from the start, so a refusal below can come only from the order
  // of steps and not from a missing item.
  rig_.Give({"inv_livingherbs", "inv_bloodhoundsclaw", "inv_starfish", "inv_marauderprints"});
  rig_.OpenZone("coctorium");
  EXPECT_FALSE(rig_.Takes("obj_coctorium_clk_bank"));
  EXPECT_FALSE(rig_.Takes("obj_coctorium_use_livingherbs"));
  // The drop may report success without using the item, so the check fails only if the drop
  // succeeds and the event is done as well. The next line makes sure that the herbs were not
  // spent.
  EXPECT_FALSE(DropOn(rig_, "inv_livingherbs", "obj_coctorium_use_livingherbs") &&
               rig_.IsDone("use_livingherbs"));
  EXPECT_TRUE(rig_.Has("inv_livingherbs"));

  rig_.Click("obj_coctorium_clk_recept", 2.0);
  EXPECT_TRUE(rig_.IsDone("clk_recept"));
  EXPECT_TRUE(rig_.Takes("spr_coctorium_recept"));
  EXPECT_EQ(rig_.Alpha("spr_pharmacyhall_coctorium_recept_after"), 1.0);
  rig_.Click("obj_coctorium_clk_bank", 4.0);
  EXPECT_TRUE(rig_.IsDone("clk_bank"));
  EXPECT_TRUE(rig_.InputFree());
  EXPECT_EQ(rig_.Plays("aud_clk_bank"), 1);
  EXPECT_EQ(rig_.Alpha("anm_coctorium_fog"), 1.0);
  // The fog shows twice, in the zone and in the room view's picture of it, and the two have to
  // agree.
  EXPECT_EQ(rig_.Alpha("anm_pharmacyhall_fog_zz_coctorium"), 1.0);

  // Pairs an item with the place that must stay shut until that item is in; the last item has
  // none, hence the null.
  struct Step {
    const char* item;
    const char* next;
  };
  const std::vector<Step> steps = {
      {"livingherbs", "obj_coctorium_use_bloodhoundsclaw"},
      {"bloodhoundsclaw", "obj_coctorium_use_starfish"},
      {"starfish", "obj_coctorium_use_marauderprints"},
      {"marauderprints", nullptr}};
  // Each name is built from the item: "starfish" gives the place obj_coctorium_use_starfish, the
  // text bbt_coctorium_use_starfish, the event use_starfish and the item inv_starfish. The next
  // place is tried before and after the drop, which shows that this drop opens it.
  for (const Step& s : steps) {
    SCOPED_TRACE(s.item);
    const std::string place = std::string("obj_coctorium_use_") + s.item;
    ASSERT_TRUE(rig_.Takes(place));
    EXPECT_TRUE(Answers(place, std::string("bbt_coctorium_use_") + s.item));
    if (s.next) {
      EXPECT_FALSE(rig_.Takes(s.next));
    }
    DropOn(rig_, std::string("inv_") + s.item, place, 4.0);
    EXPECT_TRUE(rig_.IsDone(std::string("use_") + s.item));
    EXPECT_FALSE(rig_.Has(std::string("inv_") + s.item));
    EXPECT_FALSE(rig_.Exists(place));
    if (s.next) {
      EXPECT_TRUE(rig_.Takes(s.next));
    }
  }
  EXPECT_EQ(rig_.Alpha("anm_coctorium_water"), 0.0);
  EXPECT_TRUE(rig_.Takes("spr_coctorium_imprintpotion"));
  EXPECT_EQ(rig_.Num("gfx_coctorium_imprintpotion", Num::visible), 1.0);
  EXPECT_EQ(rig_.Alpha("spr_pharmacyhall_coctorium_potion_win"), 1.0);
  rig_.Click("spr_coctorium_imprintpotion", 2.0);
  EXPECT_TRUE(rig_.Has("inv_imprintpotion"));
  EXPECT_FALSE(rig_.Exists("anm_pharmacyhall_fog_zz_coctorium"));
  // Finishing the potion is only half of the zone. The gate goes when the tweezers' side is done
  // too, as the next test shows.
  EXPECT_TRUE(rig_.Exists("gzz_pharmacyhall_coctorium")) << "the note's side is still to do";
}

// The note and the amulet wait for the tweezers; the note is in the bar as
// soon as its big picture is clicked, and the zone completes without the
// recipe's and the bank's clicks.
TEST_F(PharmacyHallTest, TheMaraudersNoteIsTakenByClosingItsBigPicture) {
  // The potion's side is saved as finished while clk_recept and clk_bank are left out, so the
  // zone's completion can be seen not to depend on them.
  rig_.Begin({"dlg_pharmacist", "get_medicaltweezers", "use_livingherbs", "use_bloodhoundsclaw",
              "use_starfish", "use_marauderprints", "get_imprintpotion"});
  rig_.Give({"inv_medicaltweezers"});
  rig_.OpenZone("coctorium");
  EXPECT_FALSE(rig_.Takes("spr_coctorium_maraudersnote"));
  EXPECT_FALSE(rig_.Takes("spr_coctorium_amuletthistle"));
  DropOn(rig_, "inv_medicaltweezers", "obj_coctorium_use_medicaltweezers");
  ASSERT_TRUE(rig_.IsDone("use_medicaltweezers"));
  EXPECT_EQ(rig_.Alpha("anm_coctorium_use_tweezers"), 1.0);
  ASSERT_TRUE(rig_.Reachable("spr_coctorium_maraudersnote"));
  rig_.Click("spr_coctorium_maraudersnote", 1.5);
  // The first click only brings up the big picture; the event must wait for the click on that
  // picture.
  EXPECT_FALSE(rig_.IsDone("get_maraudersnote")) << "open, not taken";
  ASSERT_TRUE(rig_.Click("spr_coctorium_maraudersnote_big", 2.0));
  EXPECT_TRUE(rig_.IsDone("get_maraudersnote"));
  EXPECT_TRUE(rig_.Has("inv_maraudersnote"));
  EXPECT_EQ(rig_.Num("spr_coctorium_maraudersnote", Num::visible), 0.0);
  // The thistle is the last step left, so taking it completes the zone: the gate goes and the view
  // closes without a CloseZone call.
  rig_.Click("spr_coctorium_amuletthistle", 2.0);
  EXPECT_TRUE(rig_.Has("inv_amuletthistle"));
  EXPECT_FALSE(rig_.Exists("gzz_pharmacyhall_coctorium"));
  EXPECT_FALSE(rig_.OpenZoneName().has_value());
  EXPECT_FALSE(rig_.IsDone("clk_recept"));

  rig_.Quit();
  EXPECT_FALSE(rig_.Exists("gzz_pharmacyhall_coctorium"));
  const std::vector<std::string> items = rig_.Items();
  EXPECT_EQ(std::count(items.begin(), items.end(), "inv_maraudersnote"), 1);
}

// Holds full item names. The test cuts the first four characters, "inv_", to build the place and
// the event, so "inv_amuletclover" leads to "use_amuletclover"; every row needs that prefix.
struct AmuletOrder {
  const char* first;
  const char* second;
};

class PharmacyHallAmuletTest : public testing::TestWithParam<AmuletOrder> {};

// Neither amulet is special: whichever goes in second starts the niche scene, and the first must
// leave the niche shut and the input free.
TEST_P(PharmacyHallAmuletTest, OnlyTheSecondAmuletOpensTheNicheUnderTheLock) {
  const AmuletOrder order = GetParam();
  RoomChapterRig rig{PharmacyHallSetup()};
  rig.BeginSaved({});
  rig.Give({"inv_amuletclover", "inv_amuletthistle"});
  rig.OpenZone("humanmodel");
  const auto place = [](const char* item) {
    return std::string("obj_humanmodel_use_") + std::string(item).substr(4);
  };
  DropOn(rig, order.first, place(order.first));
  EXPECT_TRUE(rig.IsDone("use_" + std::string(order.first).substr(4)));
  EXPECT_TRUE(rig.InputFree()) << "the first unlocks at once";
  EXPECT_EQ(rig.Plays("aud_hide_open"), 0);
  EXPECT_FALSE(rig.Takes("spr_humanmodel_chalk4"));

  const std::string second = "use_" + std::string(order.second).substr(4);
  // The settle time is zero because the default three seconds could carry the test past the locked
  // part of the scene. At 1.2 seconds the event is done and the input still locked; after 3.0 more
  // the input is free.
  DropOn(rig, order.second, place(order.second), 0.0);
  rig.Wait(1.2);
  EXPECT_TRUE(rig.IsDone(second)) << "done before the niche";
  EXPECT_EQ(rig.Plays("aud_hide_open"), 1);
  EXPECT_FALSE(rig.InputFree()) << "locked through the niche";
  rig.Wait(3.0);
  EXPECT_TRUE(rig.InputFree());
  EXPECT_EQ(rig.Alpha("spr_pharmacyhall_humanmodel_niche"), 0.0);
  ASSERT_TRUE(rig.Reachable("spr_humanmodel_chalk4"));
  rig.Click("spr_humanmodel_chalk4", 2.0);
  rig.Click("obj_humanmodel_offeringforspirit", 2.0);
  EXPECT_TRUE(rig.Has("inv_chalk4"));
  EXPECT_TRUE(rig.Has("inv_offeringforspirit"));

  rig.Quit();
  // The room view's niche picture stays hidden after the restart while both amulets show, so the
  // view is rebuilt from the saved events.
  EXPECT_EQ(rig.Alpha("spr_pharmacyhall_humanmodel_niche"), 0.0);
  EXPECT_EQ(rig.Alpha("spr_pharmacyhall_humanmodel_clover"), 1.0);
  EXPECT_EQ(rig.Alpha("spr_pharmacyhall_humanmodel_thistle"), 1.0);
  rig.OpenZone("humanmodel");
  EXPECT_EQ(rig.Alpha("anm_humanmodel_open_nishe"), 1.0);
  EXPECT_EQ(rig.Num("anm_humanmodel_open_nishe", Num::frame), 999.0);
  EXPECT_EQ(rig.Plays("aud_hide_open"), 0) << "shown open, not played";
  // The places must not return with the restart, or a spent amulet would have a place waiting for
  // it again.
  EXPECT_FALSE(rig.Exists("obj_humanmodel_use_amuletclover"));
  EXPECT_FALSE(rig.Exists("obj_humanmodel_use_amuletthistle"));
}

INSTANTIATE_TEST_SUITE_P(BothOrders, PharmacyHallAmuletTest,
                         testing::Values(AmuletOrder{"inv_amuletclover", "inv_amuletthistle"},
                                         AmuletOrder{"inv_amuletthistle", "inv_amuletclover"}));

TEST_F(PharmacyHallTest, TheSkeletonStandFreesTheStarfishAndTheRune) {
  rig_.Begin();
  Spy();
  rig_.Give({"inv_skeletonstand"});
  rig_.OpenZone("humanmodel");
  EXPECT_TRUE(Answers("obj_humanmodel_use_skeletonstand", "bbt_humanmodel_use_skeletonstand"));
  // Tried before the drop, so that reaching the starfish afterwards can be put down to the stand.
  EXPECT_FALSE(rig_.Takes("spr_humanmodel_starfish"));
  DropOn(rig_, "inv_skeletonstand", "obj_humanmodel_use_skeletonstand");
  ASSERT_TRUE(rig_.IsDone("use_skeletonstand"));
  EXPECT_EQ(rig_.Num("anm_humanmodel_use_holder", Num::frame), 300.0);
  EXPECT_TRUE(rig_.Reachable("spr_humanmodel_starfish"));
  EXPECT_TRUE(rig_.Reachable("spr_humanmodel_protectionrune"));
  rig_.Click("spr_humanmodel_ipspiritsbowl", 2.0);
  EXPECT_TRUE(rig_.Has("inv_ipspiritsbowl"));
  EXPECT_EQ(Said("bbt_humanmodel_get_ipspiritsbowl"), 1);
}

// Into the chalk figure at once; back unwon, the sign and the gate stand
// and nothing plays; won, the door scene plays once with its task.
TEST_F(PharmacyHallTest, TheChalkLeadsIntoTheChalkFigureAndItsWinOpensTheDoorOnce) {
  rig_.Begin();
  Spy();
  rig_.Give({"inv_chalk4"});
  EXPECT_TRUE(DropOn(rig_, "inv_chalk4", "gzz_pharmacyhall_theresasdoor"));
  // The item dropped on the gate only opens the zone. It is spent by the second drop, on the place
  // inside.
  EXPECT_EQ(rig_.OpenZoneName(), std::optional<std::string>("zz_theresasdoor"));
  EXPECT_TRUE(rig_.Has("inv_chalk4")) << "the gate's drop keeps the chalk";
  DropOn(rig_, "inv_chalk4", "obj_theresasdoor_use_chalk4", 4.0);
  EXPECT_TRUE(rig_.IsDone("use_chalk4"));
  EXPECT_EQ(rig_.CurrentRoom(), "mg_mgmagicopening");
  EXPECT_FALSE(rig_.Exists("gzz_pharmacyhall_theresasdoor"));

  // Leaves the figure without winning, to test the state in between: the chalk is used but the
  // door is still shut.
  rig_.Run([&] { rig_.hubs().cmn.GotoRoom("rm_pharmacyhall", {}); });
  rig_.Wait(2.0);
  EXPECT_EQ(rig_.Alpha("spr_pharmacyhall_theresasdoor_magic"), 1.0);
  EXPECT_TRUE(rig_.Reachable(kGameGate));
  EXPECT_EQ(rig_.Plays("aud_door_open"), 0);
  EXPECT_TRUE(rig_.InputFree());

  ASSERT_TRUE(rig_.Click(kGameGate, 2.0));
  EXPECT_EQ(rig_.CurrentRoom(), "mg_mgmagicopening") << "entered again through its gate";
  // The helper does nothing if the figure's module is not found, so the win event is checked right
  // after it.
  testing_support::WinChalkFigure(rig_);
  EXPECT_TRUE(rig_.IsDone("win_mgmagicopening"));
  EXPECT_EQ(rig_.CurrentRoom(), "rm_pharmacyhall");
  // The door scene runs after the return to the room, so it gets time of its own before its event,
  // sound and task are read.
  rig_.Wait(3.0);
  EXPECT_TRUE(rig_.IsDone("see_opendoorprivateroom"));
  EXPECT_EQ(rig_.Plays("aud_door_open"), 1);
  EXPECT_EQ(Tasked("task4_7"), 1);
  EXPECT_TRUE(rig_.Reachable(kExit));
  EXPECT_FALSE(rig_.Takes(kGameGate));
  EXPECT_EQ(rig_.Alpha("spr_pharmacyhall_theresasdoor_magic"), 0.0);

  rig_.Quit();
  // The restart shows the door open without its sound, and the exit works at once.
  EXPECT_EQ(rig_.Plays("aud_door_open"), 0);
  EXPECT_EQ(rig_.Num("anm_pharmacyhall_door", Num::frame), 999.0);
  EXPECT_TRUE(rig_.Reachable(kExit));
  EXPECT_FALSE(rig_.Takes(kGameGate));
}

TEST_F(PharmacyHallTest, ADropThatNothingTakesChangesNothing) {
  rig_.Begin();
  // Each item has a place of its own in the hall, so what is refused below is the target or the
  // moment, not an unknown item.
  rig_.Give({"inv_starfish", "inv_chalk4", "inv_marauderprints"});
  // Not on its place: the room view's picture of the niche.
  DropOn(rig_, "inv_starfish", "spr_pharmacyhall_humanmodel_niche");
  // On the wrong zone's gate.
  DropOn(rig_, "inv_chalk4", "gzz_pharmacyhall_coctorium");
  EXPECT_FALSE(rig_.OpenZoneName().has_value());
  EXPECT_TRUE(rig_.Has("inv_starfish"));
  EXPECT_TRUE(rig_.Has("inv_chalk4"));
  // The prints on their zone's gate before the starfish is in: refused.
  DropOn(rig_, "inv_marauderprints", "gzz_pharmacyhall_coctorium");
  // The right gate alone is not enough: a gate opens its zone for a dropped item only when that
  // item's step has come. The chalk on the door's gate, in the test above, is the accepted case.
  EXPECT_FALSE(rig_.OpenZoneName().has_value());
  EXPECT_TRUE(rig_.Has("inv_marauderprints"));
  EXPECT_TRUE(rig_.InputFree());
  // A refused drop must not send the room looking for an object its data lacks, which the log
  // would show as a "no object" line.
  EXPECT_EQ(testing_support::RoomObjectTraces(rig_), 0);
}

}  // namespace
