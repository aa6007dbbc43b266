// Character dialogues on the fixture library, played by injected clicks and
// the clock: the HUD stepping aside and coming back, voices, lip-sync videos,
// the skip, choices, attached objects, the speaker highlight and long lists.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/shared/hubs.h"
#include "support/framework/dialogue_rig.h"

namespace game {
namespace {

using platform::Num;
using testing::ElementsAre;
using testing::HasSubstr;
using testing_support::DialogueRig;

// Plays whole character dialogues in a rig and checks them from outside: the tests start a phrase
// list, inject clicks, let the clock run and read widgets, journal and volumes. Phrases are
// numbered from 1, and text, voice and video names are built from that number. A click leads to
// the next phrase, to a question's panel of choices or to the end, and the waits match the fades
// and slides in between. The dialogue borrows the HUD, the portrait, the attached object and the
// volumes and has to return them however it ends. A faulty list is refused before anything is
// touched.
constexpr std::string_view kLookRoot = "int_dialog_character_impl";

// Makes the plain phrase that a click moves past. The character key picks the pose to bring up,
// and without one the current speaker stays.
PhraseRecord Continue(std::optional<std::string> character = std::nullopt) {
  return {.type = "continue", .character = std::move(character), .name = "martha"};
}

bool Playing(DialogueRig& rig, std::string_view video) {
  return rig.platform().videos().IsPlaying(video);
}

TEST(CharacterDialogueTest, OnePhraseEndsAfterThePortraitHasFadedAndTheHudComesBack) {
  DialogueRig rig;
  // Stays negative until the end callback runs, which is how the check after 0.25 seconds tells
  // that the dialogue has not ended yet.
  double ended_at = -1;
  rig.StartAndSettle({Continue("talk")}, [&] { ended_at = rig.platform().Now(); });
  EXPECT_EQ(rig.Num("int_inventory", Num::input), 0);
  EXPECT_EQ(rig.Num("int_inventory", Num::alp), 0);
  EXPECT_EQ(rig.Num("int_button_hint", Num::input), 0);
  // The portrait is moved under the dialogue's root while it speaks, and the figure standing in
  // the room is hidden meanwhile. Both are undone at the end.
  EXPECT_EQ(rig.scene().ParentName(DialogueRig::kPortrait), kLookRoot);
  EXPECT_EQ(rig.Num(DialogueRig::kPortrait, Num::alp), 1);
  EXPECT_EQ(rig.Num(DialogueRig::kFigure, Num::alp), 0);
  EXPECT_EQ(rig.Text("txt_int_dialog_character"), "str_library_martha_1");
  EXPECT_EQ(rig.Text("txt_int_dialog_character_name"), "str_dialog_character_martha");
  EXPECT_EQ(rig.Text("txt_int_dialog_character_continue"), "str_int_dialog_character_continue");
  EXPECT_THAT(rig.TakeJournal("play voice"),
              ElementsAre(HasSubstr("audio/level1/aud_martha_1_voc")));
  EXPECT_EQ(rig.Num("vid_library_martha_1", Num::visible), 1);
  EXPECT_TRUE(Playing(rig, "vid_library_martha_1"));
  EXPECT_FALSE(rig.Locked());

  ASSERT_TRUE(rig.Click(DialogueRig::kInput));
  const double clicked = rig.platform().Now();
  // Input is locked while the portrait fades, so a second click cannot end the dialogue twice.
  EXPECT_TRUE(rig.Locked());
  rig.Wait(0.25);
  EXPECT_LT(ended_at, 0);
  rig.Wait(0.1);
  // The fade takes 0.3 seconds. The clock moves in ticks, so the end may come up to one and a half
  // ticks off.
  EXPECT_NEAR(ended_at - clicked, 0.3, DialogueRig::kTick * 1.5);
  EXPECT_FALSE(rig.Locked());
  for (std::string_view widget : {"int_inventory", "int_button_hint"}) {
    EXPECT_EQ(rig.Num(widget, Num::input), 1) << widget;
    EXPECT_EQ(rig.Num(widget, Num::alp), 1) << widget;
  }
  EXPECT_NE(rig.scene().ParentName(DialogueRig::kPortrait), kLookRoot);
  EXPECT_EQ(rig.Num(DialogueRig::kFigure, Num::alp), 1);
  rig.Wait(0.5);
  // The end callback and the HUD come before the view has gone; it needs this further wait to
  // become invisible.
  EXPECT_EQ(rig.Num("int_dialog_character", Num::visible), 0);
  EXPECT_EQ(rig.LogCount("not set"), 0);
}

TEST(CharacterDialogueTest, SkipInPhraseOneOfTwoFadesTheVoicesAndRestoresTheVolumesExactly) {
  DialogueRig rig;
  platform::SettingsStore& settings = rig.platform().settings();
  settings.SetVolume("voice", 0.9);
  settings.SetVolume("soundtrack", 0.8);
  settings.SetVolume("env", 0.7);
  int second_started = 0;
  int ended = 0;
  PhraseRecord second = Continue();
  second.func_start = [&] { ++second_started; };
  rig.StartAndSettle({Continue("talk"), second}, [&] { ++ended; });
  // The voice is speaking, so the volumes are ducked. This also shows that the skip below has
  // something to restore.
  EXPECT_LT(settings.Volume("soundtrack"), 0.8);
  EXPECT_LT(settings.Volume("voice"), 0.9);
  rig.TakeJournal();

  ASSERT_TRUE(rig.Click(DialogueRig::kSkip));
  EXPECT_THAT(rig.TakeJournal("stop"),
              ElementsAre(testing::AllOf(HasSubstr("aud_martha_1_voc"), HasSubstr("fade=0.5"))));
  // The volumes are back at the moment of the click, not after the fade, and are compared exactly:
  // the stored values must be put back, not worked out from the ducked ones.
  EXPECT_EQ(settings.Volume("voice"), 0.9);
  EXPECT_EQ(settings.Volume("soundtrack"), 0.8);
  EXPECT_EQ(settings.Volume("env"), 0.7);
  EXPECT_FALSE(Playing(rig, "vid_library_martha_1"));
  rig.Wait(0.35);
  EXPECT_EQ(ended, 1);
  // The long wait gives a timer left over from phrase one the time to start phrase two or to end
  // the dialogue again. Neither may happen.
  rig.Wait(2.0);
  EXPECT_EQ(second_started, 0);
  EXPECT_EQ(ended, 1);
  // The skip button once more, with no dialogue: nothing.
  rig.Run([&] { rig.hubs().common_impl.DialogCharacterSkipClick(); });
  rig.Wait(0.5);
  EXPECT_EQ(ended, 1);
}

// Question 1 offers three choices and hands over to `next` once they are
// used up.
PhraseList ThreeChoices(int next) {
  // The question is phrase 1 and its answers are phrases 2 to 4, each naming phrase 1 as parent. A
  // next of 5 is valid only once the caller has added a fifth phrase.
  PhraseRecord question{.type = "question", .next = next};
  question.versions = {{.phrase = 2}, {.phrase = 3}, {.phrase = 4}};
  PhraseList list{question};
  for (int i = 0; i < 3; ++i) list.push_back({.type = "answer", .parent = 1});
  return list;
}

struct PanelRow {
  std::string text;
  double y;
};

// Reads the rows the player could use. A row counts only when it is both visible and open to
// clicks, so one that is merely transparent or deaf is left out.
std::vector<PanelRow> ShownRows(DialogueRig& rig) {
  std::vector<PanelRow> rows;
  for (int i = 1; i <= 3; ++i) {
    const std::string row = "spr_int_dialog_character_choise_" + std::to_string(i);
    if (rig.Num(row, Num::alp) == 0 || rig.Num(row, Num::input) == 0) continue;
    rows.push_back({rig.Text("txt_int_dialog_character_choise_" + std::to_string(i)),
                    rig.Num(row, Num::pos_y)});
  }
  return rows;
}

// Compares the height exactly, so the rows must be set to their places and not end near them.
MATCHER_P2(RowIs, text, y, "") { return arg.text == text && arg.y == y; }

// Waits for the panel to open by itself and takes the row.
void Choose(DialogueRig& rig, int row) {
  // The wait covers the delay before the panel opens and its slide. An ASSERT that fails in here
  // leaves only this helper, and the calling test goes on.
  rig.Wait(2.1);
  ASSERT_EQ(rig.Num(DialogueRig::kPanel, Num::pos_x), 780);
  ASSERT_TRUE(rig.Click("spr_int_dialog_character_choise_" + std::to_string(row)));
  // Lets the panel slide back out, after which the phrase chosen is current.
  rig.Wait(0.55);
}

TEST(CharacterDialogueTest, ThreeChoicesTheMiddleFirstPlayedToTheQuestionsNext) {
  DialogueRig rig;
  // The phrase added on the next line is the fifth, which makes the question's next valid.
  PhraseList list = ThreeChoices(5);
  list.push_back(Continue());
  rig.StartAndSettle(std::move(list));
  EXPECT_EQ(rig.Text("txt_int_dialog_character_continue"),
            "str_int_dialog_character_choise_question");
  // Three rows stand at -98, 0 and 98. Two stand at -60 and 60, and a single one at 0, so the rows
  // stay centred as choices are used up.
  EXPECT_THAT(ShownRows(rig), ElementsAre(RowIs("str_library_martha_1_question_1", -98),
                                          RowIs("str_library_martha_1_question_2", 0),
                                          RowIs("str_library_martha_1_question_3", 98)));
  // The panel waits at 1400 and takes no input, and it is open at 780.
  EXPECT_EQ(rig.Num(DialogueRig::kPanel, Num::pos_x), 1400);
  EXPECT_EQ(rig.Num(DialogueRig::kPanel, Num::input), 0);
  // A click during the panel's delay opens it at once.
  rig.TakeJournal();
  ASSERT_TRUE(rig.Click(DialogueRig::kInput));
  EXPECT_THAT(rig.TakeJournal("play sfx"), ElementsAre(HasSubstr("audio/aud_answers_open")));
  rig.Wait(0.5);
  EXPECT_EQ(rig.Num(DialogueRig::kPanel, Num::pos_x), 780);
  EXPECT_EQ(rig.Num(DialogueRig::kPanel, Num::input), 1);
  EXPECT_FALSE(rig.Locked());
  // Clicks beside the rows do nothing now.
  ASSERT_TRUE(rig.Click(DialogueRig::kInput));
  EXPECT_EQ(rig.Num(DialogueRig::kPanel, Num::pos_x), 780);

  // The second choice leads to phrase 3, because the answers begin at phrase 2.
  ASSERT_TRUE(rig.Click("spr_int_dialog_character_choise_2"));
  EXPECT_THAT(rig.TakeJournal("play sfx"), ElementsAre(HasSubstr("audio/aud_answers_close")));
  rig.Wait(0.55);
  EXPECT_EQ(rig.Num(DialogueRig::kPanel, Num::pos_x), 1400);
  EXPECT_EQ(rig.rules().services().dialogue().current(), 3);
  EXPECT_THAT(rig.TakeJournal("play voice"), ElementsAre(HasSubstr("aud_martha_3_voc")));
  // A choice keeps its own number when it moves up: the second row now shows question 3. The click
  // area shrinks with the rows, to 308 for two and 206 for one.
  EXPECT_THAT(ShownRows(rig), ElementsAre(RowIs("str_library_martha_1_question_1", -60),
                                          RowIs("str_library_martha_1_question_3", 60)));
  EXPECT_EQ(rig.Num(DialogueRig::kPanel, Num::inputrect_h), 308);

  // The first row still holds the first choice, which leads to phrase 2.
  Choose(rig, 1);
  EXPECT_EQ(rig.rules().services().dialogue().current(), 2);
  EXPECT_THAT(ShownRows(rig), ElementsAre(RowIs("str_library_martha_1_question_3", 0)));
  EXPECT_EQ(rig.Num(DialogueRig::kPanel, Num::inputrect_h), 206);

  // The same row now holds the third choice, which leads to phrase 4. A row has to be resolved to
  // the choice it shows and not to its position.
  Choose(rig, 1);
  EXPECT_EQ(rig.rules().services().dialogue().current(), 4);
  EXPECT_THAT(ShownRows(rig), testing::IsEmpty());
  // This is longer than the panel's delay. With no choice left the panel stays shut, and a click
  // goes to the question's next instead.
  rig.Wait(2.5);
  EXPECT_EQ(rig.Num(DialogueRig::kPanel, Num::pos_x), 1400);
  ASSERT_TRUE(rig.Click(DialogueRig::kInput));
  // The current phrase changes at the click, while its text is shown only after the change has
  // faded through.
  EXPECT_EQ(rig.rules().services().dialogue().current(), 5);
  rig.Wait(0.9);
  EXPECT_EQ(rig.Text("txt_int_dialog_character"), "str_library_martha_5");
  EXPECT_EQ(rig.Text("txt_int_dialog_character_continue"), "str_int_dialog_character_continue");
}

TEST(CharacterDialogueTest, AQuestionsNextThatIsAnAnswerOffersItsParentsChoices) {
  DialogueRig rig;
  // Phrase 1 hands over to phrase 3, an answer that names itself as parent and carries a choice of
  // its own. After phrase 2 uses up the first question, the panel must therefore offer phrase 3's
  // choice, which leads to phrase 4.
  PhraseRecord question{.type = "question", .next = 3};
  question.versions = {{.phrase = 2}};
  PhraseRecord own{.type = "answer", .parent = 3};
  own.versions = {{.phrase = 4}};
  rig.StartAndSettle({question, {.type = "answer", .parent = 1}, own, Continue()});
  Choose(rig, 1);
  EXPECT_EQ(rig.rules().services().dialogue().current(), 2);
  EXPECT_THAT(ShownRows(rig), ElementsAre(RowIs("str_library_martha_3_question_1", 0)));
  Choose(rig, 1);
  EXPECT_EQ(rig.rules().services().dialogue().current(), 4);
}

// The caption lies over the continue area: a click on the word goes on as
// a click beside it does, and only while the area takes clicks.
TEST(CharacterDialogueTest, AClickOnTheContinueCaptionGoesOnToTheNextPhrase) {
  DialogueRig rig;
  int ended = 0;
  rig.StartAndSettle({Continue("talk"), Continue(), Continue()}, [&] { ++ended; });
  constexpr std::string_view kCaption = "obj_int_dialog_character_continue";
  ASSERT_TRUE(rig.Click(kCaption));
  rig.Wait(0.9);
  EXPECT_EQ(rig.Text("txt_int_dialog_character"), "str_library_martha_2");
  ASSERT_TRUE(rig.Click(DialogueRig::kInput));
  rig.Wait(0.9);
  EXPECT_EQ(rig.Text("txt_int_dialog_character"), "str_library_martha_3");
  ASSERT_TRUE(rig.Click(kCaption));
  rig.Wait(1.0);
  EXPECT_EQ(ended, 1);
  // The view has gone: the caption reaches nothing.
  EXPECT_FALSE(rig.Click(kCaption));
  EXPECT_EQ(ended, 1);
}

TEST(CharacterDialogueTest, AQuestionWithNothingToAskGoesToItsNextOnAClick) {
  DialogueRig rig;
  // The question has no choices. The wait outlasts the panel's delay to show that no empty panel
  // opens, and the click then jumps over phrase 2 to phrase 3.
  rig.StartAndSettle({{.type = "question", .next = 3}, Continue(), Continue()});
  rig.Wait(2.5);
  EXPECT_EQ(rig.Num(DialogueRig::kPanel, Num::pos_x), 1400);
  EXPECT_EQ(rig.Text("txt_int_dialog_character_continue"),
            "str_int_dialog_character_choise_question");
  ASSERT_TRUE(rig.Click(DialogueRig::kInput));
  EXPECT_EQ(rig.rules().services().dialogue().current(), 3);
}

TEST(CharacterDialogueTest, AnAttachPhraseHandsTheObjectToTheContentAndGoesOnThroughFuncFin) {
  DialogueRig rig;
  const std::string attached = "obj_library_martha_mmg";
  int started = 0;
  int finished = 0;
  PhraseRecord attach{.type = "attach"};
  attach.func_start = [&] { ++started; };
  // The callback receives the way onward and has to call it, or the dialogue stays on this phrase.
  // Here it does so at once.
  attach.func_fin = [&](PhraseContinuation go_on) {
    ++finished;
    go_on();
  };
  rig.StartAndSettle({Continue(), attach, Continue()});
  rig.TakeJournal();
  ASSERT_TRUE(rig.Click(DialogueRig::kInput));
  // The object is moved under the dialogue's root and in front at the click itself. Its func_start
  // waits until the fade is over and the lock is off, so the content does not start on a
  // half-shown object.
  EXPECT_EQ(rig.scene().ParentName(attached), kLookRoot);
  EXPECT_EQ(rig.Num(attached, Num::pos_z), 101);
  EXPECT_TRUE(rig.Locked());
  EXPECT_EQ(started, 0);
  rig.Wait(0.35);
  EXPECT_FALSE(rig.Locked());
  EXPECT_EQ(started, 1);
  EXPECT_EQ(rig.Num(attached, Num::alp), 1);
  EXPECT_EQ(rig.Num(attached, Num::input), 1);
  // An attach phrase has no text or voice of its own, so the text box is hidden and nothing is
  // played.
  EXPECT_EQ(rig.Num(DialogueRig::kTextBox, Num::alp), 0);
  EXPECT_THAT(rig.TakeJournal("play voice"), testing::IsEmpty());
  // The player is at work with the object: the view takes no clicks.
  EXPECT_FALSE(rig.Click(DialogueRig::kInput));

  // This call is how the content says that it has finished. Until then clicks do not reach the
  // view, and afterwards one click moves on.
  rig.Run([&] { rig.hubs().common_impl.DialogCharacterType_attach_end(); });
  ASSERT_TRUE(rig.Click(DialogueRig::kInput));
  EXPECT_TRUE(rig.Locked());
  rig.Wait(0.35);
  // The object fades out first and func_fin runs after that. The object goes back to its former
  // parent before phrase 3 begins.
  EXPECT_EQ(finished, 1);
  EXPECT_NE(rig.scene().ParentName(attached), kLookRoot);
  EXPECT_EQ(rig.rules().services().dialogue().current(), 3);
  EXPECT_THAT(rig.TakeJournal("play voice"), ElementsAre(HasSubstr("aud_martha_3_voc")));
  rig.Wait(0.9);
  EXPECT_EQ(rig.Num(DialogueRig::kTextBox, Num::alp), 1);
  EXPECT_EQ(rig.Text("txt_int_dialog_character"), "str_library_martha_3");
}

TEST(CharacterDialogueTest, OneSpeakerModeShowsOnlyTheCurrentPose) {
  DialogueRig rig;
  PhraseRecord first = Continue("talk");
  // Only the first phrase sets the flag, but it holds for the phrases after it.
  first.only_one = true;
  rig.StartAndSettle({first, Continue("smile"), Continue()});
  EXPECT_EQ(rig.Num("obj_library_martha_talk", Num::alp), 1);
  EXPECT_EQ(rig.Num("obj_library_martha_smile", Num::alp), 0);
  ASSERT_TRUE(rig.Click(DialogueRig::kInput));
  // The poses are swapped at the click, without a fade.
  EXPECT_EQ(rig.Num("obj_library_martha_talk", Num::alp), 0);
  EXPECT_EQ(rig.Num("obj_library_martha_smile", Num::alp), 1);
  rig.Wait(0.9);
  // No key: the speaker stays.
  ASSERT_TRUE(rig.Click(DialogueRig::kInput));
  EXPECT_EQ(rig.Num("obj_library_martha_smile", Num::alp), 1);
  EXPECT_EQ(rig.Num("obj_library_martha_talk", Num::alp), 0);
}

TEST(CharacterDialogueTest, SeveralSpeakerModeBringsTheSpeakerForwardAndGreysTheOthers) {
  DialogueRig rig;
  rig.StartAndSettle({Continue("talk"), Continue("smile")});
  // The speaker stands at depth 10 in full colour and 1.05 times its size. The other pose stays
  // visible but is darkened to 0.4.
  EXPECT_EQ(rig.Num("obj_library_martha_talk", Num::pos_z), 10);
  EXPECT_EQ(rig.Num("obj_library_martha_talk", Num::color_g), 1);
  EXPECT_NEAR(rig.Num("obj_library_martha_talk", Num::scale_x), 1.05, 1e-9);
  EXPECT_NEAR(rig.Num("obj_library_martha_smile", Num::color_r), 0.4, 1e-9);
  EXPECT_EQ(rig.Num("obj_library_martha_smile", Num::alp), 1);
  ASSERT_TRUE(rig.Click(DialogueRig::kInput));
  // The change of speaker takes time, so the values are read when it has finished. The former
  // speaker is then back at depth 1 and scale 1.0.
  rig.Wait(0.35);
  EXPECT_EQ(rig.Num("obj_library_martha_smile", Num::pos_z), 10);
  EXPECT_EQ(rig.Num("obj_library_martha_smile", Num::color_b), 1);
  EXPECT_NEAR(rig.Num("obj_library_martha_smile", Num::scale_y), 1.05, 1e-9);
  EXPECT_EQ(rig.Num("obj_library_martha_talk", Num::pos_z), 1);
  EXPECT_NEAR(rig.Num("obj_library_martha_talk", Num::color_g), 0.4, 1e-9);
  EXPECT_NEAR(rig.Num("obj_library_martha_talk", Num::scale_x), 1.0, 1e-9);
}

// Each phrase's video goes when the next phrase comes, past the tenth too.
TEST(CharacterDialogueTest, TwelvePhrasesHideEveryEarlierLipSyncVideo) {
  DialogueRig rig;
  // Twelve copies of one record are enough, because the video's number comes from the place in the
  // list.
  rig.StartAndSettle(PhraseList(12, Continue()));
  for (int n = 2; n <= 12; ++n) {
    ASSERT_TRUE(rig.Click(DialogueRig::kInput)) << n;
    rig.Wait(0.9);
    // Checks the whole set after every click, so a video left on from any earlier phrase shows up,
    // also where the number has two digits.
    for (int v = 1; v <= 12; ++v)
      EXPECT_EQ(rig.Num("vid_library_martha_" + std::to_string(v), Num::visible), v == n ? 1 : 0)
          << "phrase " << n << " video " << v;
  }
  EXPECT_TRUE(Playing(rig, "vid_library_martha_12"));
  ASSERT_TRUE(rig.Click(DialogueRig::kSkip));
  EXPECT_FALSE(Playing(rig, "vid_library_martha_12"));
}

TEST(CharacterDialogueTest, ASecondClickDuringFuncFinRunsItAgainAndTheNextPhraseComesOnce) {
  DialogueRig rig;
  std::vector<PhraseContinuation> waiting;
  PhraseRecord first = Continue();
  // The way onward is kept and not called, which leaves phrase 1 current and open to a second
  // click.
  first.func_fin = [&](PhraseContinuation go_on) { waiting.push_back(std::move(go_on)); };
  int second_started = 0;
  PhraseRecord second = Continue();
  second.func_start = [&] { ++second_started; };
  rig.StartAndSettle({first, second, Continue()});
  ASSERT_TRUE(rig.Click(DialogueRig::kInput));
  ASSERT_TRUE(rig.Click(DialogueRig::kInput));
  ASSERT_EQ(waiting.size(), 2u);
  EXPECT_EQ(rig.rules().services().dialogue().current(), 1);
  // The first call moves to phrase 2. The second belongs to a phrase that is no longer current and
  // must do nothing; otherwise the dialogue would go on to phrase 3.
  rig.Run([&] {
    waiting[0]();
    waiting[1]();
  });
  EXPECT_EQ(second_started, 1);
  EXPECT_EQ(rig.rules().services().dialogue().current(), 2);
}

TEST(CharacterDialogueTest, AStartDuringADialogueReplacesItWithoutItsEnd) {
  DialogueRig rig;
  platform::SettingsStore& settings = rig.platform().settings();
  settings.SetVolume("voice", 0.9);
  settings.SetVolume("soundtrack", 0.8);
  int first_ended = 0;
  int second_ended = 0;
  rig.Start({Continue(), Continue()}, [&] { ++first_ended; });
  rig.Wait(0.1);  // the first one's portrait fade is still on
  // The second list takes over the running view. The first one's end callback is dropped, not
  // called late.
  rig.Start({Continue("talk")}, [&] { ++second_ended; });
  rig.Wait(0.7);
  // The fade begun by the first dialogue must not go on working on the portrait that the second
  // one shows.
  EXPECT_EQ(rig.Num(DialogueRig::kPortrait, Num::alp), 1);
  EXPECT_EQ(rig.Num("int_dialog_character", Num::alp), 1);
  ASSERT_TRUE(rig.Click(DialogueRig::kInput));
  rig.Wait(1.0);
  EXPECT_EQ(first_ended, 0);
  EXPECT_EQ(second_ended, 1);
  // The second start came while the volumes were already ducked. It must not take those for the
  // player's own, or they would be restored here instead of 0.9 and 0.8.
  EXPECT_EQ(settings.Volume("voice"), 0.9);
  EXPECT_EQ(settings.Volume("soundtrack"), 0.8);
  EXPECT_EQ(rig.Num("int_dialog_character", Num::visible), 0);
  EXPECT_EQ(rig.Num("int_inventory", Num::input), 1);
  EXPECT_FALSE(rig.Locked());
}

// The fault is the text expected in the trace after the dialogue's name, and the phrases are the
// list that causes it.
struct RefusedCase {
  const char* fault;
  PhraseList phrases;
};

// Each list has one fault, and ranges run from 1 to the length of the list. In the two-phrase list
// with choices 2 and 3, for example, the second choice points past the end. The last row shows
// that choices are checked on a continue phrase too.
std::vector<RefusedCase> RefusedCases() {
  PhraseRecord open_question{.type = "question"};
  open_question.versions = {{.phrase = 2}};
  PhraseRecord far_choice{.type = "question", .next = 1};
  far_choice.versions = {{.phrase = 2}, {.phrase = 3}};
  PhraseRecord choosing_continue = Continue();
  choosing_continue.versions = {{.phrase = 0}};
  return {
      {"the phrase list is empty", {}},
      {"phrase 2 has the unknown type 'monologue'", {Continue(), {.type = "monologue"}}},
      {"question phrase 1 has no next", {open_question, {.type = "answer", .parent = 1}}},
      {"answer phrase 2 has no parent in 1..2", {Continue(), {.type = "answer"}}},
      {"answer phrase 2 has no parent in 1..2", {Continue(), {.type = "answer", .parent = 3}}},
      {"choice 2 of phrase 1 leads to phrase 3, not in 1..2",
       {far_choice, {.type = "answer", .parent = 1}}},
      {"choice 1 of phrase 1 leads to phrase 0, not in 1..1", {choosing_continue}},
  };
}

TEST(CharacterDialogueTest, RefusedListsTraceTheirFirstFaultAndEndOnTheNextTick) {
  DialogueRig rig;
  // Takes a snapshot of what a dialogue changes at its start: the HUD widgets, the view, the
  // figure in the room and the music volume. One comparison then proves that a refused list
  // touched none of them.
  auto hud = [&rig] {
    std::vector<double> seen;
    for (std::string_view widget : {"int_inventory", "int_button_hint"})
      for (Num n : {Num::input, Num::alp, Num::visible}) seen.push_back(rig.Num(widget, n));
    seen.push_back(rig.Num("int_dialog_character", Num::visible));
    seen.push_back(rig.Num(DialogueRig::kFigure, Num::alp));
    seen.push_back(rig.platform().settings().Volume("soundtrack"));
    return seen;
  };
  const std::vector<double> before = hud();
  // The cases are a temporary that lives as long as the loop. They are taken by plain reference
  // because each list is moved into the start.
  for (RefusedCase& c : RefusedCases()) {
    SCOPED_TRACE(c.fault);
    const std::string trace = std::string("dialogue 'dlg_library_martha' not played: ") + c.fault;
    // Two rows expect the same trace, so the count is taken before each start and compared with
    // one more.
    const int traced = rig.LogCount(trace);
    int ended = 0;
    rig.Start(std::move(c.phrases), [&] { ++ended; });
    EXPECT_EQ(rig.LogCount(trace), traced + 1);
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(hud(), before);
    EXPECT_FALSE(rig.Locked());
    // The end callback runs on the next tick and not inside the start, so the caller has returned
    // from its call before it is told of the end.
    rig.platform().Tick();
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(rig.rules().services().dialogue().running());
  }
  // One trace for each of the seven rows above; a new row needs a higher number here.
  EXPECT_EQ(rig.LogCount("DialogCharacterStart"), 7);
}

}  // namespace
}  // namespace game
