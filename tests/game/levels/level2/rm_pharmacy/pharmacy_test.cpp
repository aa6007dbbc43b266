// The pharmacy played by injected input: the pharmacist's two dialogues and
// his items, the desk's printing chain to the sheet, the bowl, the title
// into the apprentice's game and the door scene after its win, a reload on
// the way, and the room under the expedition.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/levels/common/common_impl_module.h"
#include "game/levels/common/hints/hint_rules.h"
#include "game/levels/level2/rm_pharmacy/pharmacy_moves.h"
#include "support/room/room_test_base.h"

namespace {

using platform::Num;
using testing_support::PharmacySetup;
using testing_support::RoomChapterRig;

// The skip button doubles as the sign of a running talk: Talking() asks whether it can be reached,
// and the first test clicks it.
constexpr const char* kSkip = "obj_int_dialog_character_skip";

// Every test gets its own rig_ in the state of PharmacySetup() and starts it itself, because the
// progress it begins with differs: Begin takes the events already done, while the expedition test
// makes a new profile and launches that mode.
class PharmacyTest : public testing_support::RoomTestBase {
 protected:
  // Called once the room stands, so the texts and tasks recorded belong to the steps that follow
  // and not to the entry.
  void Spy() { Record(rig_, {.texts = true, .tasks = true}); }
  // Finds the task anywhere in the record, so it cannot tell one showing from two; the desk test
  // counts task2_6 itself for that reason.
  bool Tasked(const std::string& task) const {
    return std::find(tasks_.begin(), tasks_.end(), task) != tasks_.end();
  }
  bool Talking() { return rig_.Reachable(kSkip); }

  RoomChapterRig rig_{PharmacySetup()};
};

// The rewards must not depend on the phrases being heard: the skip comes one second into the talk,
// yet the done marks, the controller, the task and the closing text all have to arrive.
TEST_F(PharmacyTest, DialogueOneSkippedAtItsFirstPhraseStillGivesEverythingOnce) {
  rig_.Begin();
  Spy();
  EXPECT_EQ(rig_.Sounds("aud_danger_moment2_mus"), 0) << "the first visit was made before";
  ASSERT_TRUE(rig_.Click("obj_pharmacy_dlg_pharmacist1_talk", 1.0));
  ASSERT_TRUE(Talking());
  rig_.Click(kSkip, 3.0);
  EXPECT_FALSE(Talking());
  EXPECT_TRUE(rig_.IsDone("dlg_pharmacist1"));
  EXPECT_TRUE(rig_.IsDone("get_bluecontroller"));
  EXPECT_TRUE(rig_.Has("inv_bluecontroller"));
  EXPECT_TRUE(Tasked("task2_4"));
  EXPECT_TRUE(Shown("bbt_pharmacy_after_dlg_pharmacist1"));
  EXPECT_EQ(rig_.Sounds("aud_danger_1_mus"), 1);
  // The talk place went with the pharmacist's click area.
  EXPECT_FALSE(rig_.Exists("obj_pharmacy_dlg_pharmacist1"));
  // Click returns false when nothing takes the click, so a second talk, and with it a second
  // controller, cannot be started.
  EXPECT_FALSE(rig_.Click("obj_pharmacy_dlg_pharmacist1_talk", 1.0));
  EXPECT_FALSE(Talking());

  // The click area must also stay away when the room is rebuilt from progress.
  rig_.Quit();
  EXPECT_FALSE(rig_.Exists("obj_pharmacy_dlg_pharmacist1_talk"));
  EXPECT_FALSE(Talking());
}

// Dialogue one and its item are given as done, so the glasses are the next step. Laying them down
// starts the second talk by itself.
TEST_F(PharmacyTest, DialogueTwoFollowsTheGlassesAndResumesAfterAReload) {
  rig_.Begin({"dlg_pharmacist1", "get_bluecontroller"});
  rig_.Give({"inv_glasses2"});
  Spy();
  // The same drop is tried twice. With desk2 open it must be refused and the glasses kept,
  // otherwise the item would be spent on a place behind the zone.
  rig_.OpenZone("desk2");
  DropOn(rig_, "inv_glasses2", "obj_pharmacy_use_glasses2");
  EXPECT_FALSE(rig_.IsDone("use_glasses2")) << "refused while a zone is open";
  EXPECT_TRUE(rig_.Has("inv_glasses2"));
  rig_.CloseZone();

  DropOn(rig_, "inv_glasses2", "obj_pharmacy_use_glasses2", 3.0);
  ASSERT_TRUE(rig_.IsDone("use_glasses2"));
  EXPECT_TRUE(Talking()) << "no click on the pharmacist";
  // The pharmacist already wears the glasses while the talk is still running, so his picture
  // follows use_glasses2 and not the end of the dialogue.
  EXPECT_EQ(rig_.scene().Find("anm_pharmacy_pharmacist_static")->Get(platform::Str::anim_tag),
            "static_with_glasses");

  rig_.Quit();  // left in the middle of it
  // At this point use_glasses2 is done and dlg_pharmacist2 is not; that is the state from which an
  // entry has to start the talk again.
  EXPECT_FALSE(rig_.IsDone("dlg_pharmacist2"));
  ASSERT_TRUE(Talking()) << "the next entry starts it again";
  Spy();
  rig_.Talk(2);
  EXPECT_TRUE(rig_.IsDone("dlg_pharmacist2"));
  EXPECT_TRUE(rig_.Has("inv_handbagslowerplaque"));
  EXPECT_TRUE(Tasked("task2_5"));
  EXPECT_TRUE(Shown("bbt_pharmacy_after_dlg_pharmacist2"));
  // The end of this talk leaves the title's place open for input, which the door test builds on by
  // beginning with dlg_pharmacist2 done.
  EXPECT_EQ(rig_.Num("obj_pharmacy_use_inheritancetitle", Num::input), 1.0);
  EXPECT_EQ(rig_.Sounds("audio/level2/aud_give_us"), 1);
}

// The chain runs roller in, ink in, ink clicked, roller clicked, cardboard in, sheet opened and
// closed. Each step is checked before the next, so a failure points at the link that broke.
TEST_F(PharmacyTest, TheDeskPrintsTheTitleWhichComesOnceAtTheSheetsFirstClose) {
  rig_.Begin();
  rig_.Give({"inv_ink2", "inv_paintroller", "inv_cardboard"});
  rig_.OpenZone("desk2");
  Spy();
  // The ink's place before both are in: its text at once, no lock.
  rig_.Click("obj_desk2_use_ink2", 0.0);
  // The click waited 0.0 seconds, so the text has to be there at the click itself.
  EXPECT_TRUE(Shown("bbt_desk2_use_ink2"));
  EXPECT_TRUE(rig_.InputFree());
  // The roller's place with the roller missing: its hint under the lock.
  rig_.Click("obj_desk2_use_paintroller", 0.1);
  // Looked at 0.1 seconds after the click, while the hint still holds the lock; its text is
  // checked only after a further 1.5 seconds.
  EXPECT_FALSE(rig_.InputFree());
  rig_.Wait(1.5);
  EXPECT_TRUE(Shown("bbt_desk2_use_paintroller"));
  DropOn(rig_, "inv_paintroller", "obj_desk2_use_paintroller");
  ASSERT_TRUE(rig_.IsDone("use_paintroller"));
  // Without this the roller's earlier hint would still be in the record and the check for no text
  // below would fail.
  texts_.clear();
  // With the roller in but the ink missing, the click does nothing.
  rig_.Click("obj_desk2_use_paintroller", 0.1);
  EXPECT_TRUE(rig_.InputFree());
  EXPECT_TRUE(texts_.empty());

  DropOn(rig_, "inv_ink2", "obj_desk2_use_ink2");
  rig_.Click("obj_desk2_use_ink2", 2.0);
  EXPECT_TRUE(rig_.IsDone("clk_ink2"));
  rig_.Click("obj_desk2_use_paintroller", 2.0);
  EXPECT_TRUE(rig_.IsDone("clk_paintroller"));
  EXPECT_EQ(rig_.Alpha("spr_pharmacy_desk2_ink_mat"), 1.0);
  DropOn(rig_, "inv_cardboard", "obj_desk2_use_cardboard");
  ASSERT_TRUE(rig_.IsDone("use_cardboard"));
  EXPECT_FALSE(rig_.Exists("anm_desk2_print"));

  // Read twice: the text must come each time, so texts_ is emptied per pass, while tasks_ is kept
  // so that the count of task2_6 after the loop spans both reads.
  for (int read = 0; read < 2; ++read) {
    texts_.clear();
    ASSERT_TRUE(rig_.Click("spr_desk2_note", 1.0));
    // The small note opens the large sheet, and a click on the large sheet closes it again; the
    // first such close hands over the title.
    rig_.Click("spr_desk2_note_big", 1.0);
    EXPECT_TRUE(Shown("bbt_desk2_note")) << read;
  }
  EXPECT_TRUE(rig_.IsDone("get_inheritancetitle"));
  EXPECT_TRUE(rig_.Has("inv_inheritancetitle"));
  EXPECT_EQ(std::count(tasks_.begin(), tasks_.end(), "task2_6"), 1);
}

// The title comes by no click of its own: its hint shows the sheet to read.
TEST_F(PharmacyTest, TheTitlesHintShowsThePrintedSheet) {
  rig_.Begin();
  auto* impl = rig_.world().FindAs<game::CommonImplModule>("common_impl");
  ASSERT_NE(impl, nullptr);
  const std::optional<game::HintRecord> hint = impl->hints().records().Find("get_inheritancetitle");
  ASSERT_TRUE(hint.has_value());
  EXPECT_EQ(hint->type, "click");
  // Zone, small sheet, large sheet: the hint names the same path the desk test clicks to get the
  // title.
  EXPECT_EQ(hint->zz, std::optional<std::string>("zz_desk2"));
  EXPECT_EQ(hint->clk_place, std::optional<std::string>("spr_desk2_note"));
  EXPECT_EQ(hint->clk_obj, std::optional<std::string>("spr_desk2_note_big"));
}

TEST_F(PharmacyTest, TheBowlKeepsItsGateUntilPieceEightIsFound) {
  rig_.Begin();
  rig_.Give({"inv_moonflower"});
  rig_.OpenZone("coctory");
  // The pestle's place has input 0 until the moonflower is in, which fixes the order of the two.
  EXPECT_EQ(rig_.Num("obj_coctory_use_pestle", Num::input), 0.0);
  DropOn(rig_, "inv_moonflower", "obj_coctory_use_moonflower");
  ASSERT_TRUE(rig_.IsDone("use_moonflower"));
  EXPECT_EQ(rig_.Num("obj_coctory_use_pestle", Num::input), 1.0);
  // The pestle comes from Theresa's room, whose item it is.
  rig_.Did({"get_pestle", "use_pestle"});
  // The bowl's picture is swapped by the pestle's event, before the powder is clicked.
  EXPECT_EQ(rig_.scene().Find("spr_pharmacy_coctory_bowl")->Get(platform::Str::res),
            "assets/levels/level2/rm_pharmacy/layers/zz_coctory/bowl_full");
  rig_.Click("spr_coctory_bluepowder", 2.0);
  EXPECT_TRUE(rig_.Has("inv_bluepowder"));
  // Taking the powder is not enough to finish the zone: piece eight has not been picked up, so
  // both the gate and the open zone must remain.
  EXPECT_TRUE(rig_.Exists("gzz_pharmacy_coctory"));
  EXPECT_EQ(rig_.OpenZoneName(), std::optional<std::string>("zz_coctory"));
}

TEST_F(PharmacyTest, TheTitleLeadsIntoTheGameWhoseWinOpensTheDoorOnce) {
  rig_.Begin({"dlg_pharmacist1", "get_bluecontroller", "use_glasses2", "dlg_pharmacist2",
              "get_handbagslowerplaque"});
  rig_.Give({"inv_inheritancetitle"});
  DropOn(rig_, "inv_inheritancetitle", "obj_pharmacy_use_inheritancetitle", 4.0);
  ASSERT_TRUE(rig_.IsDone("use_inheritancetitle"));
  EXPECT_EQ(rig_.CurrentRoom(), "mg_mgpharmacistapprentice");

  // Left before the win: no door scene, the game's gate leads back in.
  rig_.GotoRoom("rm_pharmacy");
  // Three seconds give a door scene started too early the time to show itself before the checks.
  rig_.Wait(3.0);
  EXPECT_EQ(rig_.Num("gmg_pharmacy_mgpharmacistapprentice", Num::input), 1.0);
  EXPECT_EQ(rig_.Alpha("spr_pharmacy_door_closed"), 1.0);
  EXPECT_FALSE(rig_.IsDone("see_animdoorpharmacy"));

  // As the game's end does: the win, then back here.
  Spy();
  rig_.Fire("win_mgpharmacistapprentice");
  rig_.GotoRoom("rm_pharmacy");
  bool seen = false;
  // Looks every 0.1 seconds for up to 40 rounds, about four seconds, and ends early when the scene
  // is marked seen. Rounds without the animation are passed over, and the flag seen keeps the test
  // from succeeding when it never played.
  for (int i = 0; i < 40 && !rig_.IsDone("see_animdoorpharmacy"); ++i, rig_.Wait(0.1)) {
    if (rig_.Num("anm_pharmacy_pharmacist_opendoor", Num::playing) != 1.0) continue;
    seen = true;
    // The exit is already active during the animation, so the lock alone holds back a click on it.
    EXPECT_EQ(rig_.Num("grm_pharmacy_theresasroom", Num::active), 1.0);
    EXPECT_FALSE(rig_.InputFree()) << "the exit takes clicks only from the scene's end";
  }
  EXPECT_TRUE(seen);
  EXPECT_FALSE(rig_.Exists("gmg_pharmacy_mgpharmacistapprentice"));
  rig_.Wait(1.0);
  EXPECT_TRUE(rig_.IsDone("see_animdoorpharmacy"));
  EXPECT_TRUE(rig_.InputFree());
  EXPECT_TRUE(Tasked("task2_7"));
  EXPECT_TRUE(Shown("bbt_pharmacy_after_see_animdoorpharmacy"));
  EXPECT_EQ(rig_.Sounds("aud_pharmacist_animdoorpharmacy"), 1);

  rig_.Quit();
  EXPECT_EQ(rig_.Alpha("spr_pharmacy_door_opened"), 1.0);
  EXPECT_EQ(rig_.Num("anm_pharmacy_pharmacist_static_2", Num::visible), 1.0);
  // The sound count starts anew with Quit: it was 1 before the reload, and 0 here means the scene
  // was not played again.
  EXPECT_EQ(rig_.Sounds("aud_pharmacist_animdoorpharmacy"), 0) << "played once";
}

TEST_F(PharmacyTest, WithoutTheDoorAnimationTheSceneEndsAtOnceAndADropNothingTakesStays) {
  rig_.Begin({"dlg_pharmacist1", "get_bluecontroller"});
  rig_.Give({"inv_glasses2"});
  rig_.OpenZone("fridge2");
  // A drop on a place meant for another item must neither use up the glasses nor count as their
  // own step.
  DropOn(rig_, "inv_glasses2", "obj_fridge2_use_bluecontroller");
  EXPECT_TRUE(rig_.Has("inv_glasses2")) << "the controller's place takes no glasses";
  EXPECT_FALSE(rig_.IsDone("use_glasses2"));
  rig_.CloseZone();

  rig_.GotoRoom("rm_villagesquare");
  rig_.Wait(3.0);
  // Deleted from another room and before the win, so the pharmacy finds no animation when the
  // entry starts the door scene.
  rig_.Run([&] { rig_.scene().Delete("anm_pharmacy_pharmacist_opendoor"); });
  rig_.Fire("win_mgpharmacistapprentice");
  rig_.GotoRoom("rm_pharmacy");
  rig_.Wait(3.0);
  EXPECT_TRUE(rig_.IsDone("see_animdoorpharmacy"));
  EXPECT_TRUE(rig_.InputFree());
  // The door has to end in the same state as after a played scene, otherwise the player could not
  // go on.
  EXPECT_EQ(rig_.Alpha("spr_pharmacy_door_opened"), 1.0);
  EXPECT_EQ(rig_.Alpha("spr_pharmacy_door_closed"), 0.0);
  // The absent object must be named in the log; how often is left open.
  EXPECT_GE(rig_.LogCount("anm_pharmacy_pharmacist_opendoor"), 1);
}

TEST_F(PharmacyTest, UnderTheExpeditionTheRoomIsReplayedAndTheFridgeStaysClosed) {
  rig_.NewProfile();
  rig_.Launch("exp");
  rig_.Wait(2.0);
  EXPECT_EQ(rig_.journal().With({"rm_expedition.LoadHandlers"}).size(), 1u);
  EXPECT_EQ(rig_.Sounds("aud_pharmacy_env"), 1);
  EXPECT_EQ(rig_.Sounds("aud_danger_moment2_mus"), 0) << "Open does nothing";
  EXPECT_EQ(rig_.Num(game::level2::Pharmacy::kFridgeGate, Num::input), 0.0);
  EXPECT_EQ(rig_.Num(game::level2::Pharmacy::kFridgeGate, Num::active), 0.0);
  // With the gate's input at 0 the click is taken by nothing, and no zone opens.
  EXPECT_FALSE(rig_.Click(game::level2::Pharmacy::kFridgeGate, 2.0));
  EXPECT_EQ(rig_.OpenZoneName(), std::nullopt);
  // The printed sheet, replayed, does not open and takes no input from then on.
  rig_.Did({"use_cardboard"});
  rig_.OpenZone("desk2");
  EXPECT_EQ(rig_.Alpha(game::level2::Pharmacy::kNote), 1.0);
  rig_.Click(game::level2::Pharmacy::kNote, 1.0);
  // The large sheet stays hidden after the click. As the title comes with that sheet's close, it
  // must not be given either.
  EXPECT_EQ(rig_.Alpha("spr_desk2_note_big"), 0.0);
  EXPECT_EQ(rig_.Num(game::level2::Pharmacy::kNote, Num::input), 0.0);
  EXPECT_FALSE(rig_.IsDone("get_inheritancetitle"));
}

}  // namespace
