// The village history played by clicks on the bonus chapter's scene data:
// every note opened and emptied, done notes closing after a second and
// opening no more, the fifth note replaced and its task found twice, the
// reward; the hint inside and outside a note; leaving, reloads and damaged
// saved finds.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/levels/levelext/ho_hovillagehistory/hovillagehistory.h"
#include "game/levels/levelext/levelext_scene_rig.h"
#include "game/levels/levelext/levelext_table.h"
#include "game/shared/interface/widgets/int_taskpanel/taskpanel_widget.h"

namespace game::levelext {
namespace {

using platform::Value;
using testing::Contains;
using Village = HoHovillagehistory;

constexpr const char* kScene = "ho_hovillagehistory";
constexpr const char* kWin = "win_hovillagehistory";
constexpr const char* kVillage = "rm_castlevillage";
constexpr const char* kExit = "grm_hovillagehistory_castlevillage";

Value Row(const std::string& task, const std::string& object) {
  return Value{{"task", task}, {"object", object}};
}

// The first n tasks of the list found, in list order.
Value FirstFinds(int n) {
  Value rows = Value::array();
  int k = 0;
  for (int note = 1; note <= Village::kNotes; ++note)
    for (const std::string& task : Village::NoteTasks(note))
      if (k++ < n) rows.push_back(Row(task, Village::Object(task)));
  return rows;
}

class VillageRig : public testing_support::LevelextSceneRig {
 public:
  void EnterWith(const std::optional<Value>& found = std::nullopt) {
    NewProfile();
    // The intro is behind the player: its key task is not shown over the scene.
    Save(testing_support::InTheBonusChapter(
        {.room = kVillage, .win = kWin, .found = found, .done = {"beg_levelext"}}));
    Launch();
    WatchBars();
    Enter(kScene);
  }
  // The black-bar texts asked for, noted instead of shown.
  void WatchBars() {
    hubs().interface.BBTShow = [this](const std::string& id, const std::optional<Value>&) {
      bars.push_back(id);
    };
  }
  Village* Scene() { return world().FindAs<Village>(kScene); }
  std::vector<std::string> Hint() {
    std::vector<std::string> out;
    Run([&] { out = Scene()->CustomHint().value_or(std::vector<std::string>{}); });
    return out;
  }
  // The note zoomed open, its text read away.
  void OpenNote(int n) {
    Click(Village::Note(n));
    Wait(0.5);
    ReadBar();
  }
  bool NoteOpen(int n) { return Alpha(Village::NoteBig(n)) >= 1.0; }
  // The count the panel line of the task shows, -1 without the line.
  int LineCount(const std::string& task) {
    auto* panel = world().FindAs<TaskPanelWidget>(TaskPanelWidget::kName);
    if (!panel) return -1;
    for (const auto& [index, line] : panel->Lines())
      if (line.name == "tsk_hovillagehistory_" + task) return line.count;
    return -1;
  }
  int Finds() { return testing_support::LevelextSceneRig::Finds(kWin); }

  std::vector<std::string> bars;
};

TEST(VillageHistoryTest, PlayedThroughEveryNoteAndTheSecondSpoonToTheReward) {
  VillageRig rig;
  rig.EnterWith();
  ASSERT_EQ(rig.room().GetCurrent(), kScene);
  EXPECT_EQ(rig.LineCount("obj12"), 2);
  EXPECT_FALSE(rig.Input(Village::kSecondObject));
  EXPECT_DOUBLE_EQ(rig.Alpha(Village::kNewNote), 0.0);

  for (int n = 1; n < Village::kNotes; ++n) {
    rig.OpenNote(n);
    ASSERT_TRUE(rig.NoteOpen(n)) << n;
    EXPECT_THAT(rig.bars, Contains("bbt_hovillagehistory_note" + std::to_string(n))) << n;
    const std::vector<std::string>& tasks = Village::NoteTasks(n);
    for (const std::string& task : tasks) {
      EXPECT_TRUE(rig.InputFree()) << task;
      ASSERT_TRUE(rig.Click(Village::Object(task))) << task;
      rig.Wait(0.1);
      EXPECT_FALSE(rig.scene().Exists(Village::Object(task) + "_sm")) << task;
      EXPECT_FALSE(rig.scene().Exists(Village::Object(task) + "_sh")) << task;
    }
    // The done note holds the lock for a second, then shrinks unlocked.
    EXPECT_FALSE(rig.InputFree()) << n;
    EXPECT_FALSE(rig.Input(Village::Note(n))) << n;
    rig.Wait(0.7);
    EXPECT_FALSE(rig.InputFree()) << n;
    EXPECT_TRUE(rig.NoteOpen(n)) << n;
    rig.Wait(0.3);
    EXPECT_TRUE(rig.InputFree()) << n;
    rig.Wait(0.5);
    EXPECT_FALSE(rig.NoteOpen(n)) << n;
    // A done note opens no more.
    rig.Click(Village::Note(n));
    rig.Wait(0.5);
    EXPECT_FALSE(rig.NoteOpen(n)) << n;
  }
  EXPECT_EQ(rig.Finds(), 11);
  EXPECT_EQ(rig.bars.size(), 4u);

  // The fifth note's spoon replaces the note and brings the second spoon.
  rig.OpenNote(5);
  ASSERT_TRUE(rig.Click(Village::Object("obj12")));
  rig.Wait(0.1);
  EXPECT_EQ(rig.LineCount("obj12"), 1);
  EXPECT_FALSE(rig.scene().Exists(Village::Note(5)));
  EXPECT_DOUBLE_EQ(rig.Alpha(Village::kNewNote), 1.0);
  EXPECT_TRUE(rig.Input(Village::kSecondObject));
  EXPECT_EQ(rig.Hint(), std::vector<std::string>{Village::kSecondObject});
  rig.Wait(1.8);
  EXPECT_TRUE(rig.InputFree());
  EXPECT_FALSE(rig.NoteOpen(5));
  EXPECT_EQ(rig.Entry(kWin).done, 0);

  ASSERT_TRUE(rig.Click(Village::kSecondObject));
  rig.Wait(2.0);
  const Value last = (*rig.Entry(kWin).found)[12];
  EXPECT_EQ(last, Row("obj12", Village::kSecondObject));
  EXPECT_EQ(rig.Entry(kWin).done, 1);
  ASSERT_TRUE(rig.Click("obj_int_dialog_ho_button"));
  rig.Wait(3.0);
  EXPECT_TRUE(rig.IsDone(kWin));
  EXPECT_THAT(rig.Items(), Contains("inv_grandmacoin1"));
  EXPECT_EQ(rig.room().GetCurrent(), kVillage);
}

TEST(VillageHistoryTest, TheHintMarksTheOpenNotesFirstObjectOrANoteWithObjectsLeft) {
  VillageRig rig;
  // Note 1 done, note 2 with one find.
  rig.EnterWith(FirstFinds(3));
  std::vector<std::string> seen;
  for (int draw = 0; draw < 40; ++draw) {
    const std::vector<std::string> hint = rig.Hint();
    ASSERT_EQ(hint.size(), 1u);
    seen.push_back(hint[0]);
    EXPECT_NE(hint[0], Village::Note(1));
  }
  for (int n = 2; n <= Village::kNotes; ++n) EXPECT_THAT(seen, Contains(Village::Note(n))) << n;
  rig.OpenNote(2);
  for (int draw = 0; draw < 5; ++draw)
    EXPECT_EQ(rig.Hint(), std::vector<std::string>{Village::Object("obj4")});
}

// Leaving and coming back, or reloading, after the first spoon: the note
// stays replaced, the second spoon findable, the line at one, done notes shut.
TEST(VillageHistoryTest, AfterTheFirstSpoonLeavingOrAReloadKeepsTheReplacedNote) {
  Value found = FirstFinds(2);
  found.push_back(Row("obj12", Village::Object("obj12")));
  for (bool reload : {false, true}) {
    VillageRig rig;
    rig.EnterWith(found);
    if (reload) {
      rig.Reload();
    } else {
      ASSERT_TRUE(rig.EnterThrough(kExit));
      ASSERT_EQ(rig.room().GetCurrent(), kVillage);
    }
    rig.Enter(kScene);
    EXPECT_EQ(rig.LineCount("obj12"), 1) << reload;
    EXPECT_FALSE(rig.scene().Exists(Village::Note(5))) << reload;
    EXPECT_DOUBLE_EQ(rig.Alpha(Village::kNewNote), 1.0) << reload;
    EXPECT_TRUE(rig.Input(Village::kSecondObject)) << reload;
    EXPECT_DOUBLE_EQ(rig.Alpha(std::string(Village::kSecondObject) + "_patch"), 1.0) << reload;
    EXPECT_FALSE(rig.Input(Village::Note(1))) << reload;
    EXPECT_TRUE(rig.Input(Village::Note(2))) << reload;
    EXPECT_FALSE(rig.scene().Exists(Village::Object("obj1"))) << reload;
    EXPECT_FALSE(rig.scene().Exists("spr_hovillagehistory_obj1_sm")) << reload;
    EXPECT_TRUE(rig.InputFree()) << reload;
    rig.Click(Village::Note(1));
    rig.Wait(0.5);
    EXPECT_FALSE(rig.NoteOpen(1)) << reload;
  }
}

TEST(VillageHistoryTest, DamagedSavedFindsAreSkippedWithATraceAndTheValidOnesRestored) {
  struct Case {
    const char* what;
    Value found;
    int kept;  // the valid rows, from the first
    const char* trace;
  };
  const Value spoon = Row("obj12", Village::Object("obj12"));
  const Value second = Row("obj12", Village::kSecondObject);
  const Value coin = Row("obj1", Village::Object("obj1"));
  const Case cases[] = {
      {"not a list", Value("obj1"), 0, nullptr},
      {"an unknown task", Value::array({coin, Row("obj13", Village::kSecondObject)}), 1,
       "saved find 1 skipped"},
      {"a third spoon", Value::array({spoon, second, Row("obj12", Village::kSecondObject)}), 2,
       "saved find 2 skipped"},
      {"the second spoon first", Value::array({second, coin}), 0, "saved find 0 skipped"},
      {"another task's object", Value::array({Row("obj1", Village::Object("obj2")), coin}), 0,
       "saved find 0 skipped"},
  };
  for (const Case& c : cases) {
    VillageRig rig;
    rig.EnterWith(c.found);
    ASSERT_EQ(rig.room().GetCurrent(), kScene) << c.what;
    if (c.trace) {
      EXPECT_EQ(rig.LogCount(c.trace), 1) << c.what;
    }
    EXPECT_EQ(rig.Finds(), c.kept) << c.what;
    // Each object still to find is there; the panel counts what the scene shows.
    const bool spoon_found = c.kept >= 1 && c.found[0] == spoon;
    EXPECT_EQ(rig.scene().Exists(Village::Note(5)), !spoon_found) << c.what;
    EXPECT_EQ(rig.Input(Village::kSecondObject), spoon_found && c.kept == 1) << c.what;
    EXPECT_EQ(rig.LineCount("obj12"), 2 - (spoon_found ? c.kept : 0)) << c.what;
    EXPECT_TRUE(rig.scene().Exists(Village::Object("obj2"))) << c.what;
    EXPECT_TRUE(rig.InputFree()) << c.what;
  }
}

}  // namespace
}  // namespace game::levelext
