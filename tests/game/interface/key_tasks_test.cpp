// Key tasks: the current task kept in the profile record, the key-task button
// that holds it and the dialog that announces it; the custom adders' z.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/interface/custom_widget_ids.h"
#include "game/interface/key_task_calls.h"
#include "game/interface/key_tasks.h"
#include "game/shared/hubs.h"
#include "game/shared/interface/widget_ids.h"
#include "support/framework/widgets_rig.h"

namespace {

// Checks how key-task calls on the HUD spread to the profile record, the button, the dialog and
// the sound. Two fake widgets replace the real modules and write each call as a short string into
// a Seen, which the fixture owns and the tests compare. The widgets must be added before the calls
// that should reach them; without them only the record changes. The last test covers the z orders
// given by the custom adders.
struct Seen {
  std::vector<std::string> calls;
  int z = -1;
};

// The key-task button: records every Update (enabled, task).
class FakeTaskButton : public game::HudWidget, public game::KeyTaskButtonCalls {
 public:
  explicit FakeTaskButton(Seen& seen) : HudWidget("int_button_task"), seen_(seen) {}
  void Init(int z) override { seen_.z = z; }
  void Update(bool enabled, const std::string& task) override {
    seen_.calls.push_back((enabled ? "on " : "off ") + task);
  }

 private:
  Seen& seen_;
};

// The key-task dialog; the test ends its slides by hand.
class FakeTaskDialog : public game::HudWidget, public game::KeyTaskDialogCalls {
 public:
  explicit FakeTaskDialog(Seen& seen) : HudWidget("int_dialog_task"), seen_(seen) {}
  void Init(int z) override { seen_.z = z; }
  bool IsShown() const override { return shown; }
  void Show(const game::KeyTaskRecord& r) override {
    seen_.calls.push_back("show " + r.task + " " + r.state);
  }
  bool Hide() override {
    seen_.calls.push_back("hide");
    return true;
  }
  // Neither Show nor Hide changes this flag. A test sets it itself to make the dialog count as
  // open.
  bool shown = false;

 private:
  Seen& seen_;
};

// Registers the fakes under the real module paths before launch, so that the HUD's own adders
// create them. The audio hook is replaced after launch and keeps only kind and path.
class KeyTasksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rig_.modules().Register(std::string(game::KeyTasks::kButtonPath),
                            [s = &button_] { return std::make_unique<FakeTaskButton>(*s); });
    rig_.modules().Register(std::string(game::KeyTasks::kDialogPath),
                            [s = &dialog_] { return std::make_unique<FakeTaskDialog>(*s); });
    ASSERT_TRUE(rig_.Launch());
    rig_.world().hubs().common_impl.PlayAudio =
        [this](const std::string& kind, const std::string& path, const game::AudioPlayOptions&) {
          sounds_.push_back(kind + " " + path);
        };
  }
  void AddBoth() {
    rig_.hud().ButtonTaskAdd(std::nullopt);
    rig_.hud().DialogTaskAdd(20);
  }
  // Dereferences the lookup directly, so AddBoth has to run first.
  FakeTaskDialog& Dialog() { return *rig_.world().FindAs<FakeTaskDialog>("int_dialog_task"); }
  std::string& Current() { return rig_.world().record().task_current; }

  // Declared before rig_ and therefore destroyed after it, which keeps the references held by the
  // fake widgets valid while the rig shuts down.
  Seen button_, dialog_;
  std::vector<std::string> sounds_;
  testing_support::WidgetsRig rig_;
};

TEST_F(KeyTasksTest, ChapterStartRestoresTheButtonWithoutTheDialog) {
  struct Case {
    std::string saved, want;
  };
  for (const Case& c : {Case{"task2_4", "on task2_4"}, Case{"none", "off none"},
                        Case{"", "off none"}}) {
    // One rig serves all cases, so calls from the case before must go. The comparison below
    // expects exactly one update for adding and KeyUpdate together.
    button_.calls.clear();
    Current() = c.saved;
    AddBoth();
    rig_.hud().KeyUpdate();
    EXPECT_EQ(button_.calls, std::vector<std::string>{c.want}) << c.saved;
  }
  // Adding the button with no z given puts it at 0, while the dialog gets the 20 passed in
  // AddBoth.
  EXPECT_EQ(button_.z, 0);
  EXPECT_EQ(dialog_.z, 20);
  EXPECT_TRUE(dialog_.calls.empty());
}

TEST_F(KeyTasksTest, AddedTaskIsStoredShownAndAnnounced) {
  AddBoth();
  rig_.hud().KeyTaskAdd("task1_3", true, nullptr, std::nullopt);
  EXPECT_EQ(Current(), "task1_3");
  EXPECT_EQ(button_.calls, std::vector<std::string>{"on task1_3"});
  EXPECT_EQ(dialog_.calls, std::vector<std::string>{"show task1_3 new_task"});
  EXPECT_EQ(sounds_, std::vector<std::string>{"sfx audio/aud_current_task"});
  // The same task again opens the dialog again.
  rig_.hud().KeyTaskAdd("task1_3", true, nullptr, std::nullopt);
  EXPECT_EQ(dialog_.calls.back(), "show task1_3 new_task");
  // Saved with the whole profile.
  rig_.world().PushRecord();
  EXPECT_EQ(rig_.platform().profiles().Record()["task_current"], "task1_3");
}

TEST_F(KeyTasksTest, TaskAddedWhileTheDialogIsOpenClosesItUnannounced) {
  AddBoth();
  Dialog().shown = true;  // the player opened the current task
  // An open dialog changes the outcome: it is hidden instead of shown again and no sound plays,
  // but the record and the button still take the new task.
  rig_.hud().KeyTaskAdd("task2_1", true, nullptr, std::nullopt);
  EXPECT_EQ(dialog_.calls, std::vector<std::string>{"hide"});
  EXPECT_TRUE(sounds_.empty());
  EXPECT_EQ(Current(), "task2_1");
  EXPECT_EQ(button_.calls, std::vector<std::string>{"on task2_1"});
}

TEST_F(KeyTasksTest, DoneTaskClosesOrHandsOnToTheNext) {
  AddBoth();
  // The dialog announces the finished task1_1, while the record and the button already hold its
  // successor task1_2.
  rig_.hud().KeyTaskDone("task1_1", true, nullptr, std::string("task1_2"));
  EXPECT_EQ(Current(), "task1_2");
  EXPECT_EQ(dialog_.calls, std::vector<std::string>{"show task1_1 done_task"});
  // With false the dialog stays silent, so its call count remains 1. No successor is given, so the
  // current task becomes none and the button goes off.
  rig_.hud().KeyTaskDone("task1_2", false, nullptr, std::nullopt);
  EXPECT_EQ(Current(), "none");
  EXPECT_EQ(button_.calls, (std::vector<std::string>{"on task1_2", "off none"}));
  EXPECT_EQ(dialog_.calls.size(), 1u);
}

// AddBoth is left out on purpose: each call here must cope with its widget being absent.
TEST_F(KeyTasksTest, WithoutTheWidgetsOnlyTheRecordChanges) {
  rig_.hud().KeyTaskAdd("task3_3", true, nullptr, true);
  EXPECT_EQ(Current(), "task3_3");
  rig_.hud().DialogTaskHide();
  rig_.hud().ShowAchievements("ach_first");
  rig_.hud().ButtonChangeDifficultyShow();
  rig_.hud().ButtonChangeDifficultyUpdate(1);
  rig_.hud().CluePopupShow(platform::Value::object());
  EXPECT_TRUE(button_.calls.empty());
  EXPECT_TRUE(dialog_.calls.empty());
  EXPECT_TRUE(sounds_.empty());
}

TEST_F(KeyTasksTest, CustomAddersGiveTheirZOrders) {
  rig_.hud().LockAdd();
  EXPECT_EQ(rig_.scene().GetNum("int_lock", platform::Num::pos_z), 1490);
  // Absent widget modules are traced, their type ids registered all the same.
  rig_.hud().AchievementsAdd(25);
  EXPECT_FALSE(rig_.world().Has("int_achievements"));
  // An explicit z is handed on to Init, unlike the 0 used when none is given.
  rig_.hud().ButtonTaskAdd(7);
  EXPECT_EQ(button_.z, 7);
}

}  // namespace
