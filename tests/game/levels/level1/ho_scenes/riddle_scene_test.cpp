// The riddle played by clicks on the chapter's scene data: four stages whose
// words turn white, the arm and the hand, the reward; its voices; a reload
// mid-stage and in the hand phase; leaving during the wait before the arm.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/levels/level1/ho_hospiritsvictim/hospiritsvictim.h"
#include "game/levels/level1/level1_table.h"
#include "game/shared/hubs.h"
#include "support/scenes/ho_scene_rig.h"

namespace game::level1 {
namespace {

using platform::Value;
using testing::Contains;
using testing_support::HoSceneRig;

constexpr const char* kVictimScene = "ho_hospiritsvictim";
constexpr const char* kVictimWin = "win_hospiritsvictim";
constexpr const char* kRiddle = HoHospiritsvictim::kRiddle;
constexpr const char* kHand = HoHospiritsvictim::kHand;
constexpr const char* kHall = "rm_abandonedhall";
constexpr const char* kVictimGate = "gho_abandonedhall_hospiritsvictim";
constexpr const char* kVictimExit = "grm_hospiritsvictim_abandonedhall";

// Object numbers by stage, in the order they are played. The inner position gives the word to
// colour, so object 5, third in stage 2, belongs to word 3. Saved finds run through the same
// numbers: 7 finds are stages 1 and 2 (2 + 3) plus two words of stage 3.
const std::vector<std::vector<int>> kStages = {{1, 2}, {3, 4, 5}, {6, 7, 8, 9}, {10, 11, 12}};

std::string VictimSprite(int n) { return "spr_hospiritsvictim_obj" + std::to_string(n); }
const std::string kRed = HoHospiritsvictim::ColourParam(false);
const std::string kWhite = HoHospiritsvictim::ColourParam(true);

// GoogleTest builds a new fixture for each test, so the rig, its profile and its sound journal
// start afresh every time.
class RiddleSceneTest : public testing::Test {
 protected:
  // A parameter that is missing or not a string reads as an empty string, so a comparison with the
  // expected text fails plainly instead of throwing in get.
  std::string Param(const std::string& param) {
    const Value v = rig.scene().GetParam(kRiddle, param);
    return v.is_string() ? v.get<std::string>() : std::string();
  }
  // k counts from 1 and is the place within the current stage, not the object's number.
  std::string Word(int k) { return Param("text_p" + std::to_string(k)); }
  // Counts over the whole journal since the rig began, so a line played again on re-entry gives 2.
  // Only the start of each entry is compared, and the prefix ends at the number: 1 would also
  // count 10, which the numbers used here, 2 to 5, never meet.
  int Voices(int number) {
    const std::string line = "play voice audio/level1/aud_martha_" + std::to_string(number);
    return static_cast<int>(std::count_if(rig.platform().sound().Journal().begin(),
                                          rig.platform().sound().Journal().end(),
                                          [&](const std::string& l) { return l.find(line) == 0; }));
  }
  // The saved record of the hall after Martha's dialogue, which shows the
  // riddle's gate.
  static ProfileRecord AfterMartha() {
    ProfileRecord record;
    record.currentprogress = "std";
    record.progress["std"].common.currentroom = kHall;
    for (const char* event : {"beg_level1", "opn_mediumsstudy", "see_castleroad",
                              "opn_abandonedhall", "see_enter", "dlg_martha"}) {
      ProgressEntry& done = record.progress["std"].events[event];
      done.done = 1;
      done.start = 1;
    }
    return record;
  }
  // A record with the first `finds` objects found, in stage order. The entry is started but its
  // done mark is left alone, so even 12 finds describe an unfinished riddle that still waits for
  // the hand.
  static ProfileRecord Saved(int finds) {
    ProfileRecord record = AfterMartha();
    ProgressEntry& entry = record.progress["std"].events[kVictimWin];
    entry.start = 1;
    // The list is created before the loop, so zero finds save an empty list and the pushes have an
    // array to go to.
    entry.found = Value::array();
    for (int n = 1; n <= finds; ++n)
      entry.found->push_back(
          Value{{"task", "obj" + std::to_string(n)}, {"object", VictimSprite(n)}});
    return record;
  }
  // The game continued in the hall, and the riddle entered by its gate.
  void EnterFromTheHall() {
    // The record is saved before the launch so that the launch continues from it. The helper
    // returns void because the ASSERT macros leave the function with a plain return.
    rig.NewProfile();
    rig.Save(AfterMartha());
    rig.Launch();
    ASSERT_EQ(rig.room().GetCurrent(), kHall);
    ASSERT_TRUE(rig.EnterThrough(kVictimGate));
    ASSERT_EQ(rig.room().GetCurrent(), kVictimScene);
  }
  // Keeps to stage order, since an object of a later stage takes no input yet. It ends 0.1 s after
  // the twelfth find, still inside the arm's 0.7 s wait, which the leaving test relies on.
  void FindAll() {
    for (const std::vector<int>& stage : kStages)
      for (int n : stage) {
        ASSERT_TRUE(rig.Click(VictimSprite(n))) << n;
        rig.Wait(0.1);
      }
  }

  HoSceneRig rig{{.spec = Level1Spec(), .own_chapter = true}};
};

TEST(RiddleColourTest, ColourParametersKeepTheGameFormatWithWholeNumbers) {
  // Compared with literals because kRed and kWhite come from this same function: a changed format
  // would pass unnoticed in the other tests.
  EXPECT_EQ(HoHospiritsvictim::ColourParam(false), "r='1' g='0' b='0'");
  EXPECT_EQ(HoHospiritsvictim::ColourParam(true), "r='1' g='1' b='1'");
}

TEST_F(RiddleSceneTest, PlayedThroughFourStagesTheArmAndTheHandToTheReward) {
  EnterFromTheHall();
  EXPECT_EQ(Param("text"), "tsk_hospiritsvictim_task1");
  EXPECT_EQ(Voices(2), 1);
  // Object 3 opens stage 2 and the hand comes after all four stages, so neither may take input
  // yet.
  EXPECT_FALSE(rig.Input(VictimSprite(3)));
  EXPECT_FALSE(rig.Input(kHand));
  for (std::size_t s = 0; s < kStages.size(); ++s) {
    const std::vector<int>& stage = kStages[s];
    // Found in reverse: each word turns white by its place in the stage.
    for (std::size_t k = stage.size(); k-- > 0;) {
      ASSERT_TRUE(rig.Click(VictimSprite(stage[k]))) << stage[k];
      rig.Wait(0.1);
      // The click at k = 0 completes the stage and the words turn over to the next one, so colours
      // are checked only before it. In stage 3, object 9 at k = 3 must whiten word 4 while word 1
      // stays red; colouring by the number of finds would whiten word 1 first.
      if (k > 0) {
        EXPECT_EQ(Word(static_cast<int>(k) + 1), kWhite);
        EXPECT_EQ(Word(1), kRed);
      }
    }
    // With s counted from 0, the next text is s + 2 and its voice s + 3: after stage 1, task2 and
    // voice 3. The last stage is left out because the arm follows it, not another stage.
    if (s + 1 < kStages.size()) {
      EXPECT_EQ(Param("text"), "tsk_hospiritsvictim_task" + std::to_string(s + 2));
      EXPECT_EQ(Word(1), kRed);
      EXPECT_TRUE(rig.Input(VictimSprite(kStages[s + 1].front())));
      EXPECT_EQ(Voices(static_cast<int>(s) + 3), 1);
    }
  }
  // The arm waits 0.7 s, then rises under the lock.
  rig.Wait(0.4);
  EXPECT_TRUE(rig.scene().Exists("anm_hospiritsvictim_win"));
  EXPECT_TRUE(rig.InputFree());
  // The waits add up to 0.1 + 0.4 = 0.5 s at the first look, before the rise, and to 0.9 s here,
  // after it has begun.
  rig.Wait(0.4);
  EXPECT_FALSE(rig.InputFree());
  rig.Wait(2.0);
  EXPECT_TRUE(rig.InputFree());
  EXPECT_FALSE(rig.scene().Exists("anm_hospiritsvictim_win"));
  EXPECT_EQ(Param("text"), "tsk_hospiritsvictim_task5");
  EXPECT_DOUBLE_EQ(rig.Alpha("anm_hospiritsvictim_win_static"), 1.0);
  ASSERT_TRUE(rig.Click(kHand));
  rig.Wait(2.0);
  // The entry is done while the reward dialog is still up; the item and the return to the hall are
  // checked after its button.
  EXPECT_EQ(rig.Entry(kVictimWin).done, 1);
  ASSERT_TRUE(rig.Click("obj_int_dialog_ho_button"));
  rig.Wait(3.0);
  EXPECT_TRUE(rig.hubs().common_impl.IsEventDone(kVictimWin));
  EXPECT_THAT(rig.Items(), Contains("inv_skeletonhand"));
  EXPECT_EQ(rig.room().GetCurrent(), kHall);
  ASSERT_TRUE(rig.Entry(kVictimWin).extra.is_object());
  // The page stays at the fourth stage although the text has moved on to task5.
  EXPECT_EQ(rig.Entry(kVictimWin).extra.value("cur_page", Value(0)), Value(4));
}

TEST_F(RiddleSceneTest, ReEnteringPlaysTheStageVoiceAgainAndLeavingStopsIt) {
  EnterFromTheHall();
  for (int n : kStages[0]) ASSERT_TRUE(rig.Click(VictimSprite(n)));
  rig.Wait(0.5);
  EXPECT_EQ(Voices(3), 1);
  ASSERT_TRUE(rig.EnterThrough(kVictimExit));
  ASSERT_EQ(rig.room().GetCurrent(), kHall);
  EXPECT_FALSE(rig.platform().sound().IsPlaying("audio/level1/aud_martha_3_voc"));
  ASSERT_TRUE(rig.EnterThrough(kVictimGate));
  // The second count comes from re-entry alone: the stage is still 2, so the same line is spoken
  // again.
  EXPECT_EQ(Voices(3), 2);
  EXPECT_EQ(Param("text"), "tsk_hospiritsvictim_task2");
}

TEST_F(RiddleSceneTest, AReloadRestoresTheStageItsWordsAndTheHandPhase) {
  // All five colour parameters are listed even for a stage with fewer words; the unused ones must
  // be red. The hand case leaves the list empty, so the colour loop checks nothing there.
  struct Case {
    int finds;
    std::string text;
    std::vector<std::string> words;  // the five colour parameters
    bool hand;
  };
  const Case cases[] = {
      {0, "tsk_hospiritsvictim_task1", {kRed, kRed, kRed, kRed, kRed}, false},
      {1, "tsk_hospiritsvictim_task1", {kWhite, kRed, kRed, kRed, kRed}, false},
      {7, "tsk_hospiritsvictim_task3", {kWhite, kWhite, kRed, kRed, kRed}, false},
      {12, "tsk_hospiritsvictim_task5", {}, true},
  };
  for (const Case& c : cases) {
    // Each case needs its own rig, since the state under test is what a launch rebuilds from the
    // saved record.
    HoSceneRig r{{.spec = Level1Spec()}};
    r.NewProfile();
    r.Save(Saved(c.finds));
    r.Launch();
    r.Enter(kVictimScene);
    const Value text = r.scene().GetParam(kRiddle, "text");
    EXPECT_EQ(text, Value(c.text)) << c.finds;
    for (std::size_t k = 0; k < c.words.size(); ++k)
      EXPECT_EQ(r.scene().GetParam(kRiddle, "text_p" + std::to_string(k + 1)), Value(c.words[k]))
          << c.finds << " word " << k + 1;
    EXPECT_EQ(r.Input(kHand), c.hand) << c.finds;
    EXPECT_EQ(r.scene().Exists("anm_hospiritsvictim_static"), !c.hand) << c.finds;
    if (c.hand) {
      EXPECT_DOUBLE_EQ(r.Alpha("anm_hospiritsvictim_win_static"), 1.0);
      // The hand phase after a load speaks stage 4's line, never a sixth one.
      const auto& journal = r.platform().sound().Journal();
      EXPECT_TRUE(std::any_of(journal.begin(), journal.end(), [](const std::string& l) {
        return l.find("play voice audio/level1/aud_martha_5_voc") == 0;
      }));
      EXPECT_FALSE(std::any_of(journal.begin(), journal.end(), [](const std::string& l) {
        return l.find("aud_martha_6_voc") != std::string::npos;
      }));
    }
  }
}

TEST_F(RiddleSceneTest, LeavingBeforeTheArmRisesRaisesItAtOnceWithInputFree) {
  EnterFromTheHall();
  FindAll();
  ASSERT_TRUE(rig.Click(kVictimExit));
  // Longer than the 0.7 s wait and the rise together, so an arm still pending after the exit would
  // have run by now and could be caught holding the input in the hall.
  rig.Wait(3.0);
  EXPECT_EQ(rig.room().GetCurrent(), kHall);
  EXPECT_TRUE(rig.InputFree());
  ASSERT_TRUE(rig.EnterThrough(kVictimGate));
  EXPECT_TRUE(rig.InputFree());
  EXPECT_EQ(rig.scene().GetParam(kRiddle, "text"), Value("tsk_hospiritsvictim_task5"));
  EXPECT_DOUBLE_EQ(rig.Alpha("anm_hospiritsvictim_win_static"), 1.0);
  EXPECT_TRUE(rig.Click(kHand));
}

}  // namespace
}  // namespace game::level1
