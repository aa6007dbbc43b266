// The medium's study on the game's assets: the intro, the jar and the box
// in both orders, the road description, the key card's rule, the declined
// tutorial, Ethan's entrance after a reload, the dialogues and the castle
// road.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/levels/level1/rm_mediumsstudy/mediumsstudy.h"
#include "game/levels/level1/rm_mediumsstudy/mediumsstudy_setup.h"
#include "game/shared/hubs.h"
#include "support/room/room_test_base.h"

namespace {

using game::level1::MediumsStudy;
using platform::Num;
using testing_support::RoomChapterRig;

// The tests here share one rig per test, since gtest builds a new fixture object for each of them.
// Tests that try two variants make a local rig in the loop instead, because the second pass needs
// an untouched new game.
class MediumsStudyTest : public testing_support::RoomTestBase {
 protected:
  // A new game past its intro.
  void Lit() {
    rig_.Begin();
    rig_.PastIntro();
    // A failed ASSERT leaves only this helper, not the test that called it, so the calling test
    // would still run its own steps.
    ASSERT_TRUE(rig_.IsDone("beg_level1"));
  }
  // Calling this starts the recording and returns the live list, not a copy. Texts shown later
  // appear in it too, so it must be called before the action under test.
  std::vector<std::string>& Texts() {
    Record(rig_);
    return texts_;
  }

  RoomChapterRig rig_{testing_support::MediumsStudySetup()};
};

// Both passes must end in the same state: the task begun, the room lit, music and ambience
// playing. Skipping reaches it after 1 second, watching after the full 7.
TEST_F(MediumsStudyTest, TheIntroPlayedOrSkippedLeavesTheLitStudyWithItsTask) {
  for (bool skip : {false, true}) {
    SCOPED_TRACE(skip);
    RoomChapterRig rig{testing_support::MediumsStudySetup()};
    rig.Begin();
    EXPECT_EQ(rig.Num("rm_mediumsstudy", Num::color_r), 0.0) << "black under the intro";
    // The two events mark different moments: opn_mediumsstudy is done as soon as the intro starts,
    // beg_level1 only when it ends. The tests that call Lit rely on the second.
    EXPECT_TRUE(rig.IsDone("opn_mediumsstudy"));
    EXPECT_FALSE(rig.IsDone("beg_level1"));
    EXPECT_EQ(rig.Sounds("aud_danger_1_mus"), 0);
    if (skip)
      rig.Click("obj_int_dialog_video_skip", 1.0);
    else
      rig.Wait(testing_support::kStudyIntro);
    EXPECT_TRUE(rig.IsDone("beg_level1"));
    EXPECT_EQ(rig.Num("rm_mediumsstudy", Num::color_r), 1.0);
    EXPECT_GE(rig.Sounds("aud_danger_1_mus"), 1);
    EXPECT_GE(rig.Sounds("aud_mediumsstudy_env"), 1);
  }
}

// Each item has its own place on the laboratory table, and the result may not depend on which
// comes first. The sound is counted after both drops, so a burner that ran for each item would
// give 2.
TEST_F(MediumsStudyTest, TheJarFillsInEitherOrderAndTheBurnerPlaysOnce) {
  for (bool infusion_first : {true, false}) {
    SCOPED_TRACE(infusion_first);
    RoomChapterRig rig{testing_support::MediumsStudySetup()};
    rig.Begin();
    rig.PastIntro();
    rig.Did({"get_herbalinfusion", "get_allseeingball"});
    rig.OpenZone("laboratory");
    const std::vector<std::string> order =
        infusion_first ? std::vector<std::string>{"herbalinfusion", "allseeingball"}
                       : std::vector<std::string>{"allseeingball", "herbalinfusion"};
    // The names are built from the item: "allseeingball" gives inv_allseeingball, dropped on
    // obj_laboratory_use_allseeingball. Each drop has five seconds to play out before the next
    // begins.
    for (const std::string& item : order)
      rig.Drop("inv_" + item, "obj_laboratory_use_" + item, 5.0);
    EXPECT_TRUE(rig.IsDone("use_herbalinfusion"));
    EXPECT_TRUE(rig.IsDone("use_allseeingball"));
    EXPECT_EQ(rig.Sounds("aud_zz_laboratory_anim_fire"), 1);
    EXPECT_EQ(rig.Num("spr_laboratory_allseeingbasis", Num::input), 1.0);
    // The zone's jar is deleted once it is full, while the room's small view of the table gains
    // the second jar, the water and the ball.
    EXPECT_FALSE(rig.Exists("spr_laboratory_jar"));
    EXPECT_EQ(rig.Alpha("spr_mediumsstudy_laboratory_jar2"), 1.0);
    EXPECT_EQ(rig.Alpha("spr_mediumsstudy_laboratory_water"), 1.0);
    EXPECT_EQ(rig.Alpha("spr_mediumsstudy_laboratory_ball"), 1.0);
  }
}

// The first item alone must leave the box inactive, whichever it is; the second one activates it.
// Reading the same value after each drop ties the change to the second drop.
TEST_F(MediumsStudyTest, TheBoxOpensAfterTheSecondOfLetterAndScrollInEitherOrder) {
  for (bool letter_first : {true, false}) {
    SCOPED_TRACE(letter_first);
    RoomChapterRig rig{testing_support::MediumsStudySetup()};
    rig.Begin();
    rig.PastIntro();
    rig.Did({"get_scrollofknowledge", "get_letter"});
    rig.OpenZone("filecabinet");
    const std::vector<std::string> order =
        letter_first ? std::vector<std::string>{"letter", "scrollofknowledge"}
                     : std::vector<std::string>{"scrollofknowledge", "letter"};
    rig.Drop("inv_" + order[0], "obj_filecabinet_use_" + order[0], 3.0);
    EXPECT_EQ(rig.Num("obj_filecabinet_open_box", Num::active), 0.0);
    rig.Drop("inv_" + order[1], "obj_filecabinet_use_" + order[1], 3.0);
    EXPECT_EQ(rig.Num("obj_filecabinet_open_box", Num::active), 1.0);
    // All six caps, cap1 to cap6, have to take input once the box is active, since one dead cap
    // would leave part of it unusable.
    for (int i = 1; i <= 6; ++i)
      EXPECT_EQ(rig.Num("obj_filecabinet_cap" + std::to_string(i) + "_hh", Num::input), 1.0);
    EXPECT_EQ(rig.Sounds("aud_signs_appear"), 1);
    EXPECT_EQ(rig.Alpha("spr_mediumsstudy_filecabinet_symbols"), 1.0);
    // The scroll's use hands over the treat lying there.
    EXPECT_TRUE(rig.IsDone("get_treat"));
    EXPECT_TRUE(rig.Has("inv_treat"));
  }
}

// In gtest a suite goes by the name of its fixture class, so this empty one gives the zone clicks
// a suite of their own. It has no rig; each test makes one.
class MediumsStudyZoneClickTest : public testing_support::RoomTestBase {};

TEST_F(MediumsStudyZoneClickTest, TakingTheRoadDescriptionTakesTheSunKeyFirst) {
  RoomChapterRig rig_{testing_support::MediumsStudySetup()};
  rig_.Begin();
  rig_.PastIntro();
  // With these uses done, the road description takes clicks when the tool stand opens. The sun key
  // is left out on purpose of the list, as it must still be lying there.
  rig_.Did({"use_keycard", "use_allseeingsolution", "use_treat", "use_halfroaddescription"});
  Record(rig_);
  rig_.OpenZone("toolstand");
  ASSERT_EQ(rig_.Num("spr_toolstand_roaddescription", Num::input), 1.0);
  rig_.Click("spr_toolstand_roaddescription", 3.0);
  // One click finishes both pick-ups, so the key cannot be left behind. The two pick-up sounds
  // counted below show that each item was taken in its own right.
  EXPECT_TRUE(rig_.IsDone("get_sunkey"));
  EXPECT_TRUE(rig_.IsDone("get_roaddescription"));
  EXPECT_TRUE(rig_.Has("inv_sunkey"));
  EXPECT_TRUE(rig_.Has("inv_roaddescription"));
  EXPECT_TRUE(Shown("bbt_toolstand_get_sunkey"));
  EXPECT_EQ(rig_.Num("obj_mediumsstudy_use_roaddescription", Num::input), 1.0);
  EXPECT_EQ(rig_.Sounds("aud_get_inv_sfx"), 2);
}

// Opened by a click on its gate as by a drop there, the tool stand keeps its
// frame under the picture: the ball in its corner takes the click.
TEST_F(MediumsStudyZoneClickTest, TheToolStandOpenedByItsGateLetsTheCornerBallBeTaken) {
  RoomChapterRig rig{testing_support::MediumsStudySetup()};
  rig.Begin();
  rig.PastIntro();
  rig.OpenZone("toolstand");
  EXPECT_EQ(rig.Num("int_frame_subroom_zz_toolstand", Num::pos_z), -5.0);
  // The click's own result is asserted, so a frame that covered the corner would fail here and not
  // only at the missing item.
  ASSERT_TRUE(rig.Click("spr_toolstand_allseeingball", 2.0));
  EXPECT_TRUE(rig.IsDone("get_allseeingball"));
  EXPECT_TRUE(rig.Has("inv_allseeingball"));
}

// The piece's effect takes it away; its handler then finds nothing to delete.
TEST_F(MediumsStudyZoneClickTest, ThePieceInTheReagentCabinetIsTakenWithoutASecondDeletion) {
  RoomChapterRig rig{testing_support::MediumsStudySetup()};
  rig.Begin();
  rig.PastIntro();
  rig.Did({"use_topazlilyofthevalley"});
  rig.OpenZone("reagentcabinet");
  ASSERT_TRUE(rig.Click("spr_reagentcabinet_collect2", 3.0));
  EXPECT_TRUE(rig.IsDone("get_collect2_obj_1"));
  EXPECT_FALSE(rig.Exists("spr_reagentcabinet_collect2"));
  // A deletion of something that is no longer there leaves this text in the log, so zero means the
  // piece was deleted once.
  EXPECT_EQ(rig.LogCount("scene: delete: no object"), 0);
}

// After a reload the tool stand rebuilds from progress: the key card's end
// state meets pick-ups already taken, which is where play left them.
TEST_F(MediumsStudyZoneClickTest, TheToolStandAfterAReloadMeetsItsTakenPickUpsWithoutATrace) {
  RoomChapterRig rig{testing_support::MediumsStudySetup()};
  rig.Begin();
  rig.PastIntro();
  // With the tutorial marked as done, taking the key card does not close the laboratory. The test
  // therefore closes the zone itself before it goes to the tool stand.
  rig.Run([&] { rig.world().record().tutorial = platform::Value{{"done", 1}}; });
  rig.OpenZone("laboratory");
  rig.Click("spr_laboratory_keycard", 2.0);
  rig.CloseZone();
  rig.OpenZone("toolstand");
  // The card is dropped and the three items are clicked as in play, so the save holds both the
  // card's use and the pick-ups it made possible. The reload has to fit these together.
  ASSERT_TRUE(rig.Drop("inv_keycard", "obj_toolstand_use_keycard", 3.0));
  for (const char* item : {"scrollofknowledge", "corks", "chamomile"})
    ASSERT_TRUE(rig.Click(std::string("spr_toolstand_") + item, 1.0)) << item;
  rig.CloseZone();
  rig.Quit();
  rig.OpenZone("toolstand");
  EXPECT_EQ(rig.OpenZoneName(), std::optional<std::string>("zz_toolstand"));
  EXPECT_FALSE(rig.Exists("spr_toolstand_corks"));
  EXPECT_EQ(rig.LogCount("no object"), 0);
}

// The solution stays in the bar after the monster: dropped in the hall, its
// done use in the study is not tried on its place, which is gone.
TEST_F(MediumsStudyZoneClickTest, TheKeptSolutionDroppedInTheHallDoesNotTryItsDoneStudyUse) {
  RoomChapterRig rig{testing_support::MediumsStudySetup()};
  rig.Begin();
  rig.PastIntro();
  rig.Run([&] { rig.world().record().tutorial = platform::Value{{"done", 1}}; });
  rig.Did({"use_keycard", "get_allseeingsolution"});
  rig.Give({"inv_allseeingsolution"});
  rig.OpenZone("toolstand");
  ASSERT_TRUE(rig.Drop("inv_allseeingsolution", "obj_toolstand_use_allseeingsolution", 5.0));
  ASSERT_TRUE(rig.IsDone("use_allseeingsolution"));
  // The use is done and its place is deleted, yet the item stays in the bar. This is the state in
  // which a later drop could still ask for the missing place.
  ASSERT_FALSE(rig.Exists("obj_toolstand_use_allseeingsolution"));
  rig.CloseZone();
  rig.GotoRoom("rm_abandonedhall");
  rig.Wait(4.0);
  // The skeleton's zone has to be open, because the place for the next drop lies inside it.
  ASSERT_TRUE(rig.Click("gzz_abandonedhall_skeleton", 5.0));
  // A place that takes another item: every use of the solution is asked.
  rig.Drop("inv_allseeingsolution", "obj_skeleton_use_pieceoffabric", 3.0);
  EXPECT_EQ(rig.LogCount("no object 'obj_toolstand_use_allseeingsolution'"), 0);
}

TEST_F(MediumsStudyZoneClickTest, TheKeyCardClosesTheLaboratoryUnlessTheTutorialWasSkipped) {
  for (bool skipped : {false, true}) {
    SCOPED_TRACE(skipped);
    RoomChapterRig rig{testing_support::MediumsStudySetup()};
    rig.Begin();
    rig.PastIntro();
    if (skipped) rig.Run([&] { rig.world().record().tutorial = platform::Value{{"done", 1}}; });
    rig.OpenZone("laboratory");
    rig.Click("spr_laboratory_keycard", 2.0);
    EXPECT_TRUE(rig.Has("inv_keycard"));
    // The expected value is the loop's own flag: without the skip no zone is open after the card
    // is taken, with it the laboratory still is.
    EXPECT_EQ(rig.OpenZoneName().has_value(), skipped);
  }
}

// Declined at the question: of the study's pages only those shown anyway
// come, the sachet's and Ethan's; the key card still closes the laboratory.
TEST_F(MediumsStudyTest, TheTutorialDeclinedLeavesOnlyTheSachetAndEthanPages) {
  Lit();
  // This reads the page now on screen from the tutorial's saved state. No record, no state and a
  // page that is not a string all give an empty string, so a comparison with a page name simply
  // fails.
  const auto page = [&] {
    const std::optional<platform::Value>& tutorial = rig_.world().record().tutorial;
    if (!tutorial || !tutorial->contains("state")) return std::string();
    const platform::Value current = (*tutorial)["state"].value("currentpage", platform::Value());
    return current.is_string() ? current.get<std::string>() : std::string();
  };
  // A page that is held back leaves a line in the log. Counting those lines shows that the page
  // was asked for and refused, which an empty screen alone could not show.
  const auto declined = [&](const std::string& p) {
    return rig_.LogCount("TutorialShow: '" + p + "' refused (declined)");
  };
  ASSERT_TRUE(rig_.Click("obj_mediumsstudy_clk_tutorialcheck", 1.0));
  ASSERT_EQ(page(), "tutorial_start");
  ASSERT_TRUE(rig_.Click("obj_int_tutorial_buttons_mid", 1.0));
  // Declining is not the same as finishing: the tutorial still does not count as done. That is why
  // the key card closes the laboratory below, unlike after a skip.
  EXPECT_FALSE(rig_.world().hubs().common_impl.IsTutorialDone());
  rig_.OpenZone("laboratory");
  EXPECT_EQ(declined("tutorial_page_2"), 1);
  rig_.Click("spr_laboratory_keycard", 2.0);
  EXPECT_TRUE(rig_.Has("inv_keycard"));
  EXPECT_FALSE(rig_.OpenZoneName()) << "the key card closes the laboratory";
  EXPECT_EQ(declined("tutorial_page_3_1"), 1);
  rig_.OpenZone("laboratory");
  rig_.Click("spr_laboratory_ipsedativesachet", 2.0);
  EXPECT_EQ(page(), "tutorial_deploy");
  // The sachet's page is dismissed before the zone is closed and Ethan's entrance is started, so
  // the page read at the end has to be a new one.
  ASSERT_TRUE(rig_.Click("obj_int_tutorial_buttons_left", 1.0));
  rig_.CloseZone();
  rig_.Did({"get_sedative"});
  // The entrance is started directly on the room object. It takes several seconds, and see_ethan
  // becomes done only at its end, when the dialogue page comes up.
  rig_.Run([&] { rig_.As<MediumsStudy>()->see_ethan_start(); });
  rig_.Wait(6.0);
  ASSERT_TRUE(rig_.IsDone("see_ethan"));
  EXPECT_EQ(page(), "tutorial_dlg");
}

// The event is recorded at the end of the entrance, so leaving after one second saves it as not
// done. The next entry must then play it from the beginning, or Ethan would never be there to talk
// to.
TEST_F(MediumsStudyTest, AReloadDuringEthansEntranceReplaysIt) {
  Lit();
  rig_.Did({"get_sedative"});
  rig_.Run([&] { rig_.As<MediumsStudy>()->see_ethan_start(); });
  rig_.Wait(1.0);
  ASSERT_FALSE(rig_.IsDone("see_ethan"));
  rig_.Quit();
  EXPECT_FALSE(rig_.IsDone("see_ethan"));
  rig_.Wait(6.0);
  // After the replay the dialogue place is active, and the door sound has been counted once,
  // because the count began anew with the reload.
  EXPECT_TRUE(rig_.IsDone("see_ethan"));
  EXPECT_EQ(rig_.Num("obj_mediumsstudy_dlg_ethan1", Num::active), 1.0);
  EXPECT_EQ(rig_.Sounds("aud_door_open_come_in"), 1) << "once in this run";
}

TEST_F(MediumsStudyTest, AfterDialogueOneItsTalkPlaceStartsNothing) {
  Lit();
  rig_.Did({"see_ethan"});
  rig_.Click("obj_mediumsstudy_dlg_ethan1_talk", 2.0);
  rig_.Talk(2);
  ASSERT_TRUE(rig_.IsDone("dlg_ethan1"));
  // Both the dialogue's place and its talk place must be deleted, so that a later click there
  // cannot start it again. The sedative's place takes over as the next step.
  EXPECT_FALSE(rig_.Exists("obj_mediumsstudy_dlg_ethan1"));
  EXPECT_FALSE(rig_.Exists("obj_mediumsstudy_dlg_ethan1_talk"));
  EXPECT_EQ(rig_.Num("obj_mediumsstudy_use_sedative", Num::input), 1.0);
}

TEST_F(MediumsStudyTest, DialogueTwoSkippedInItsFirstPhraseStillHandsOverTheEnvelope) {
  Lit();
  rig_.Did({"see_ethan", "dlg_ethan1", "get_sedative"});
  // The returned list is ignored; the call is made only to start recording before the dialogue's
  // text can appear.
  Texts();
  rig_.Drop("inv_sedative", "obj_mediumsstudy_use_sedative", 3.0);
  ASSERT_TRUE(rig_.IsDone("use_sedative"));
  // The sedative's use leads straight into dialogue two, which is skipped at once. The paper sound
  // belongs to a later phrase and so stays at 0, but the envelope must still be handed over, or
  // the game could not go on.
  rig_.Click("obj_int_dialog_character_skip", 3.0);
  EXPECT_TRUE(rig_.IsDone("dlg_ethan2"));
  EXPECT_TRUE(rig_.IsDone("get_ipenvelope"));
  EXPECT_TRUE(rig_.Has("inv_ipenvelope"));
  EXPECT_TRUE(Shown("bbt_mediumsstudy_dlg_ethan2"));
  EXPECT_EQ(rig_.Sounds("aud_gives_paper"), 0);
}

TEST_F(MediumsStudyTest, DialogueThreeStartsOnTheWayBackFromTheScene) {
  Lit();
  rig_.Did({"see_ethan", "dlg_ethan1", "use_sedative", "dlg_ethan2"});
  rig_.GotoRoom("rm_abandonedhall");
  rig_.Wait(2.0);
  // The scene's event is fired while the hall is the current room. The study sees it only on the
  // way back, and entering it starts the dialogue.
  rig_.Fire("win_homediumagatha");
  rig_.GotoRoom("rm_mediumsstudy");
  rig_.Wait(3.0);
  // Skipping ends the talk but not Ethan's way out. The event waits for that walk, so it is still
  // open after 2 seconds and done after 6 more.
  rig_.Click("obj_int_dialog_character_skip", 2.0);
  EXPECT_FALSE(rig_.IsDone("dlg_ethan3")) << "Ethan still walks out";
  rig_.Wait(6.0);
  EXPECT_TRUE(rig_.IsDone("dlg_ethan3"));
  // Once he is gone the castle road's big picture is visible and takes clicks, and both Ethan's
  // standing figure and the object of the finished scene are deleted.
  EXPECT_EQ(rig_.Alpha("spr_mediumsstudy_castleroad_big"), 1.0);
  EXPECT_EQ(rig_.Num("spr_mediumsstudy_castleroad_big", Num::input), 1.0);
  EXPECT_FALSE(rig_.Exists("anm_mediumsstudy_ethan_static"));
  EXPECT_FALSE(rig_.Exists("gho_mediumsstudy_homediumagatha"));
}

TEST_F(MediumsStudyTest, TheCastleRoadSkippedStillGoesToTheHallWithTheStudyBlack) {
  Lit();
  rig_.Did({"get_sunkey", "get_roaddescription"});
  rig_.Drop("inv_roaddescription", "obj_mediumsstudy_use_roaddescription", 3.0);
  ASSERT_TRUE(rig_.IsDone("use_roaddescription"));
  // The skip may cut the video short but not what follows it: the event is recorded, the hall
  // becomes the current room and the study stays black behind the change.
  rig_.Click("obj_int_dialog_video_skip", 3.0);
  EXPECT_TRUE(rig_.IsDone("see_castleroad"));
  EXPECT_EQ(rig_.Num("rm_mediumsstudy", Num::color_r), 0.0);
  EXPECT_EQ(rig_.hubs().common.GetCurrentRoom(), "rm_abandonedhall");
}

}  // namespace

namespace {

// This plays the visit with real clicks and drops as far as it can, because a missing object is
// logged and does not stop play. The log is read only at the end, after all the steps.
TEST(MediumsStudyTraceTest, PlayingThroughEthansVisitTracesNoMissingObjectOrEntry) {
  RoomChapterRig rig{testing_support::MediumsStudySetup()};
  rig.Begin();
  rig.PastIntro();
  rig.OpenZone("laboratory");
  rig.Click("spr_laboratory_ipsedativesachet", 2.0);
  rig.CloseZone();
  rig.Did({"get_sedative"});
  rig.Run([&] { rig.As<MediumsStudy>()->see_ethan_start(); });
  rig.Wait(6.0);
  rig.Click("obj_mediumsstudy_dlg_ethan1", 2.0);
  rig.Talk(2);
  EXPECT_TRUE(rig.IsDone("see_ethan"));
  EXPECT_TRUE(rig.IsDone("dlg_ethan1"));
  EXPECT_TRUE(rig.Has("inv_sedative")) << ::testing::PrintToString(rig.Items());
  rig.Drop("inv_sedative", "obj_mediumsstudy_use_sedative", 3.0);
  EXPECT_TRUE(rig.IsDone("use_sedative"));
  rig.Talk(2);
  EXPECT_TRUE(rig.IsDone("dlg_ethan2"));
  // Three kinds of line count as faults: a missing object, an entry that is not set, and anything
  // the room itself reports under its name. They are collected so that a failure prints them all.
  std::vector<std::string> faults;
  for (const std::string& line : rig.platform().log().Lines())
    if (line.find("no object") != std::string::npos ||
        line.find("is not set") != std::string::npos ||
        line.find("rm_mediumsstudy:") != std::string::npos)
      faults.push_back(line);
  EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

}  // namespace

namespace {

TEST(MediumsStudyExpeditionTest, UnderTheExpeditionTheStudyPlaysNoIntroNoAmbienceAndNoSequence) {
  testing_support::RoomSetup setup = testing_support::MediumsStudySetup();
  setup.start = testing_support::RoomStart::StandIn;
  RoomChapterRig rig(setup);
  rig.NewProfile();
  rig.Launch(std::string("exp"));
  // The wait is as long as the intro, so an intro started by mistake would have had time to tint
  // the room and to be counted.
  rig.Wait(testing_support::kStudyIntro);
  EXPECT_EQ(rig.Num("rm_mediumsstudy", platform::Num::color_r), 1.0) << "not tinted for an intro";
  EXPECT_EQ(rig.Sounds("aud_intro"), 0);
  EXPECT_EQ(rig.Sounds("aud_mediumsstudy_env"), 0);
  // The events are looked up in the expedition's own progress, under "exp". One that was never
  // entered and one that is present with done at 0 both pass, since neither has been finished.
  const auto& events = rig.world().record().progress["exp"].events;
  for (const char* event : {"beg_level1", "opn_mediumsstudy"}) {
    auto it = events.find(event);
    EXPECT_TRUE(it == events.end() || it->second.done == 0) << event;
  }
}

}  // namespace
