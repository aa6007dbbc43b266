// The inscription played by clicks on the chapter's scene data: its stages
// and boards, the riddle's words, the guard, the reward; leaving, coming
// back and reloading; leaving within the wait before a board breaks.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/levels/level2/ho_hoancientinscription/inscription_rig.h"

namespace game::level2 {
namespace {

using platform::Value;
using testing::Contains;
using testing_support::InscriptionRig;

// Both colours come from the module's own function, so comparing with them tells found words from
// unfound ones but would not notice a changed format. InscriptionColourTest pins the literal text
// for that.
const std::string kRed = HoHoancientinscription::ColourParam(false);
const std::string kWhite = HoHoancientinscription::ColourParam(true);

// Joins the stages' tasks in board order, counting from stage 1. TasksUpTo(2) gives the four tasks
// of stage 1 followed by the two of stage 2; a stage of 0 gives an empty list.
std::vector<std::string> TasksUpTo(int stage) {
  std::vector<std::string> tasks;
  for (int s = 1; s <= stage; ++s)
    for (const std::string& t : StageTasks(s)) tasks.push_back(t);
  return tasks;
}

class InscriptionSceneTest : public testing::Test {
 protected:
  // Checks the square before the scene, so a bad start is told apart from a failed entry. A failed
  // ASSERT returns from this helper only, and the test body carries on.
  void EnterFrom(const ProfileRecord& record) {
    rig.LaunchFrom(record);
    ASSERT_EQ(rig.room().GetCurrent(), InscriptionRig::kSquare);
    rig.Enter();
    ASSERT_EQ(rig.room().GetCurrent(), InscriptionRig::kScene);
  }
  // Returns 0.1 after the last click, without waiting for the board to break, so a caller can
  // still act within the second before the break.
  void FindStage(int stage) {
    for (const std::string& task : StageTasks(stage)) {
      ASSERT_TRUE(rig.Click(InscriptionSprite(task))) << task;
      rig.Wait(0.1);
    }
  }

  // GoogleTest builds a new fixture for each test, so this rig is never shared. Tests that loop
  // over cases make a rig per case instead.
  InscriptionRig rig;
};

TEST(InscriptionColourTest, ColourParametersKeepTheGameFormat) {
  EXPECT_EQ(HoHoancientinscription::ColourParam(false), "r='1' g='0' b='0'");
  EXPECT_EQ(HoHoancientinscription::ColourParam(true), "r='1' g='1' b='1'");
}

TEST_F(InscriptionSceneTest, PlayedThroughFiveBoardsAndTheGuardToTheKey) {
  EnterFrom(InscriptionRig::InSquare());
  EXPECT_EQ(rig.Param("text"), "tsk_hoancientinscription_task1");
  EXPECT_DOUBLE_EQ(rig.Alpha(InscriptionBoard(1)), 1.0);
  EXPECT_FALSE(rig.Input(InscriptionSprite("obj_5")));
  for (int s = 1; s <= kInscriptionBoards; ++s) {
    // The loop below tests k before lowering it, so four tasks are visited as k = 3, 2, 1, 0 and
    // the unsigned index is not used after it wraps.
    const std::vector<std::string>& tasks = StageTasks(s);
    // Found in reverse: each word turns white in its own place.
    for (std::size_t k = tasks.size(); k-- > 0;) {
      ASSERT_TRUE(rig.Click(InscriptionSprite(tasks[k]))) << tasks[k];
      rig.Wait(0.1);
      // Words count from 1 and tasks from 0, hence k + 1.
      EXPECT_EQ(rig.Word(static_cast<int>(k) + 1), kWhite) << tasks[k];
      // At k = 0 the first word has itself just been found, so it is red only before that.
      if (k > 0) {
        EXPECT_EQ(rig.Word(1), kRed) << tasks[k];
      }
      EXPECT_TRUE(rig.scene().Exists(InscriptionStatic(tasks[k]))) << tasks[k];
    }
    // The board waits its second, then breaks under the lock.
    rig.Wait(0.6);
    // 0.1 after the last find plus 0.6 makes 0.7, still inside the board's second; the next 0.5
    // brings it to 1.2, past the start of the break.
    EXPECT_TRUE(rig.InputFree()) << s;
    EXPECT_TRUE(rig.scene().Exists(InscriptionBoard(s))) << s;
    rig.Wait(0.5);
    EXPECT_FALSE(rig.InputFree()) << s;
    rig.Wait(3.0);
    EXPECT_FALSE(rig.scene().Exists(InscriptionBoard(s))) << s;
    // After the last board there is no next one to check; what follows is the guard.
    if (s == kInscriptionBoards) break;
    EXPECT_TRUE(rig.InputFree()) << s;
    EXPECT_DOUBLE_EQ(rig.Alpha(InscriptionBoard(s + 1)), 1.0) << s;
    EXPECT_EQ(rig.Param("text"), "tsk_hoancientinscription_task" + std::to_string(s + 1));
    EXPECT_EQ(rig.Word(1), kRed) << s;
    EXPECT_TRUE(rig.Input(InscriptionSprite(StageTasks(s + 1).front()))) << s;
    // The riddle's second line shows for stage 5 alone, so 1.0 is expected only when s is 4.
    EXPECT_DOUBLE_EQ(rig.Alpha(HoHoancientinscription::kRiddleLine2), s + 1 == 5 ? 1.0 : 0.0);
  }
  EXPECT_EQ(rig.Sounds("aud_hit_hammer_ho"), 5);
  // The guard shows but takes no click; his two phrases find him.
  EXPECT_FALSE(rig.Input(InscriptionSprite(kGuardTask)));
  // Five broken boards do not win the scene: the guard is still to be found.
  EXPECT_FALSE(rig.IsDone(InscriptionRig::kWin));
  rig.Talk(2);
  EXPECT_EQ(rig.Sounds("aud_give_us"), 1);
  // The win is already recorded before the dialog's button is pressed; the click then leads to the
  // key and back to the square.
  EXPECT_EQ(rig.Entry(InscriptionRig::kWin).done, 1);
  ASSERT_TRUE(rig.Click("obj_int_dialog_ho_button"));
  rig.Wait(3.0);
  EXPECT_TRUE(rig.IsDone(InscriptionRig::kWin));
  EXPECT_THAT(rig.Items(), Contains("inv_pharmacykey"));
  EXPECT_EQ(rig.room().GetCurrent(), InscriptionRig::kSquare);
  EXPECT_TRUE(rig.InputFree());
}

// Leaving and coming back, and a reload, rebuild the same stage from the save.
TEST_F(InscriptionSceneTest, StageThreeWithOneFindComesBackAfterLeavingOrAReload) {
  std::vector<std::string> found = TasksUpTo(2);
  // obj_4 is the second word of stage 3, so after the return word 1 must be red and word 2 white,
  // with obj_12 still to find.
  found.push_back("obj_4");
  for (bool reload : {false, true}) {
    InscriptionRig r;
    r.LaunchFrom(InscriptionRig::Started(found, Value{{"stage", 3}, {"found_on_stage", 1}}));
    r.Enter();
    if (reload) {
      r.Reload();
    } else {
      ASSERT_TRUE(r.EnterThrough(InscriptionRig::kExit));
      ASSERT_EQ(r.room().GetCurrent(), InscriptionRig::kSquare);
    }
    r.Enter();
    EXPECT_EQ(r.Param("text"), "tsk_hoancientinscription_task3") << reload;
    EXPECT_EQ(r.Word(1), kRed) << reload;
    EXPECT_EQ(r.Word(2), kWhite) << reload;
    EXPECT_FALSE(r.scene().Exists(InscriptionBoard(2))) << reload;
    EXPECT_DOUBLE_EQ(r.Alpha(InscriptionBoard(3)), 1.0) << reload;
    EXPECT_TRUE(r.Input(InscriptionSprite("obj_12"))) << reload;
    for (const std::string& task : found) {
      // A find swaps the clickable sprite for its static picture, so a restored find must show the
      // one and lack the other.
      EXPECT_TRUE(r.scene().Exists(InscriptionStatic(task))) << task << reload;
      EXPECT_FALSE(r.scene().Exists(InscriptionSprite(task))) << task << reload;
    }
    ASSERT_NE(r.Module(), nullptr);
    EXPECT_EQ(r.Module()->CurrentStage(), 3);
    EXPECT_EQ(r.Module()->FindsOnCurrentStage(), 1);
  }
}

// Leaving within the second before a board breaks: input is free in the
// square, and the next opening breaks the board.
TEST_F(InscriptionSceneTest, LeavingBeforeTheBoardBreaksBreaksItAtTheNextOpening) {
  EnterFrom(InscriptionRig::InSquare());
  FindStage(1);
  // Only 0.1 has passed since the last find, so the exit is taken while the board is still
  // waiting.
  ASSERT_TRUE(rig.Click(InscriptionRig::kExit));
  rig.Wait(3.0);
  ASSERT_EQ(rig.room().GetCurrent(), InscriptionRig::kSquare);
  EXPECT_TRUE(rig.InputFree());
  // Stage 1 has four tasks, so a saved count of 4 is a full stage whose board has not broken yet.
  // That is what the next opening acts on.
  EXPECT_EQ(rig.Entry(InscriptionRig::kWin).extra.value("found_on_stage", Value()), Value(4));
  rig.Enter();
  rig.Wait(3.0);
  EXPECT_TRUE(rig.InputFree());
  EXPECT_FALSE(rig.scene().Exists(InscriptionBoard(1)));
  EXPECT_EQ(rig.Param("text"), "tsk_hoancientinscription_task2");
  EXPECT_TRUE(rig.Input(InscriptionSprite("obj_5")));
  // Exactly one hammer sound over both visits shows that the break did not also run during the
  // time in the square.
  EXPECT_EQ(rig.Sounds("aud_hit_hammer_ho"), 1);
}

TEST_F(InscriptionSceneTest, ASavedCompleteStageRestoresIntoItsBoardsBreak) {
  // Both tasks of stage 2 are in the saved finds and the count agrees, so the save stands just
  // before the break. Once the board has broken, the saved stage must have moved on to 3.
  EnterFrom(InscriptionRig::Started(TasksUpTo(2), Value{{"stage", 2}, {"found_on_stage", 2}}));
  rig.Wait(3.0);
  EXPECT_EQ(rig.Sounds("aud_hit_hammer_ho"), 1);
  EXPECT_TRUE(rig.InputFree());
  EXPECT_FALSE(rig.scene().Exists(InscriptionBoard(2)));
  EXPECT_EQ(rig.Param("text"), "tsk_hoancientinscription_task3");
  EXPECT_EQ(rig.Entry(InscriptionRig::kWin).extra.value("stage", Value()), Value(3));
}

TEST_F(InscriptionSceneTest, TheNoteOpensItsBigVersion) {
  EnterFrom(InscriptionRig::InSquare());
  const std::string big = std::string(HoHoancientinscription::kNote) + "_big";
  // Alpha gives -1 for a missing object, so 0.0 means the big note is there but hidden.
  EXPECT_DOUBLE_EQ(rig.Alpha(big), 0.0);
  ASSERT_TRUE(rig.Click(HoHoancientinscription::kNote));
  rig.Wait(1.5);
  EXPECT_DOUBLE_EQ(rig.Alpha(big), 1.0);
}

// The hint sparkles only sprites of the stage on screen.
TEST_F(InscriptionSceneTest, HintsKeepToTheCurrentStage) {
  struct Case {
    std::vector<std::string> found;
    Value extra;
    std::vector<std::string> offered;
  };
  std::vector<std::string> third = TasksUpTo(2);
  third.push_back("obj_4");
  const Case cases[] = {
      {{}, Value::object(), StageTasks(1)},
      {third, Value{{"stage", 3}, {"found_on_stage", 1}}, {"obj_12"}},
  };
  for (const Case& c : cases) {
    InscriptionRig r;
    r.LaunchFrom(InscriptionRig::Started(c.found, c.extra));
    r.Enter();
    // Asks repeatedly, since a single hint could name a sprite of the right stage by chance.
    for (int draw = 0; draw < 20; ++draw) {
      std::optional<Value> hint;
      r.Run([&] { hint = r.hubs().interface.TaskPanelGetHoHint(); });
      ASSERT_TRUE(hint);
      const std::string text = hint->dump();
      bool offered = false;
      // The quotes make the whole sprite name match, so a name that merely begins with the wanted
      // one does not count.
      for (const std::string& task : c.offered)
        offered = offered || text.find("\"" + InscriptionSprite(task) + "\"") != std::string::npos;
      EXPECT_TRUE(offered) << text;
    }
  }
}

}  // namespace
}  // namespace game::level2
