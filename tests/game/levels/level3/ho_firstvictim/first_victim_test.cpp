// The first victim played by drags on chapter 3's scene data: Neil's two
// phrases, the fade-in, thirteen floating objects onto their silhouettes in
// order, the refused drops; leaving and coming back, reloads and damaged
// saved finds.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/levels/level3/ho_firstvictim/firstvictim.h"
#include "game/levels/level3/ho_scenes/ho_scene_saves.h"
#include "game/levels/level3/level3_table.h"
#include "game/shared/interface/widgets/int_taskpanel/taskpanel_widget.h"
#include "support/scenes/ho_scene_rig.h"

namespace game::level3 {
namespace {

using platform::Num;
using platform::Value;
using Victim = HoFirstvictim;

// Each test writes a chapter-3 save, launches a rig on it, enters the scene and judges it by what
// a player could see or touch, and by the finds kept under the win event. The fixture's helpers
// carry the shared steps: enter, check the current task, drop, check again. The place of a task in
// Victim::Tasks() ties them together, since it equals the number of finds saved before that task.
// The save has to be written before the launch, and the launch has to come before entering.
constexpr const char* kVictim = "ho_firstvictim";
constexpr const char* kWin = "win_firstvictim";
constexpr const char* kMediumsRoom = "rm_mediumsroom3";
constexpr const char* kExit = "grm_firstvictim_mediumsroom3";

const std::string& TaskAt(int i) { return Victim::Tasks()[static_cast<std::size_t>(i)]; }

// The saved finds of a run that placed the first tasks in order: Rows(5) holds tasks 0 to 4. A row
// names the silhouette, not the floating object that was dragged.
Value Rows(int finds) {
  Value rows = Value::array();
  for (int i = 0; i < finds; ++i)
    rows.push_back(Value{{"task", TaskAt(i)}, {"object", Victim::Silhouette(TaskAt(i))}});
  return rows;
}

class FirstVictimTest : public testing::Test {
 protected:
  void EnterTheScene(const testing_support::Level3Save& save) {
    rig.NewProfile();
    rig.Save(testing_support::InChapter3(save));
    rig.Launch();
    // The hook goes in after the launch and before the entry, so texts shown while entering are
    // noted too.
    bar.Watch(rig);
    rig.Enter(kVictim);
    ASSERT_EQ(rig.room().GetCurrent(), kVictim);
  }
  // Neil's event is already done in the save, so the scene opens straight into the drags. Without
  // found the save has no entry for the win event.
  void EnterAfterNeil(const std::optional<Value>& found = std::nullopt) {
    EnterTheScene(
        {.room = kMediumsRoom, .win = kWin, .found = found, .done = {Victim::kNeilEvent}});
  }
  int Finds() {
    const ProgressEntry& entry = rig.Entry(kWin);
    return entry.found ? static_cast<int>(entry.found->size()) : 0;
  }
  // The task panel's count of objects left.
  int Left() {
    auto* panel = rig.world().FindAs<TaskPanelWidget>(TaskPanelWidget::kName);
    // -1 marks a panel or list that is absent, which keeps it apart from 0, no objects left.
    if (!panel || !panel->Tasks()) return -1;
    int left = 0;
    for (const TaskPanelTask& task : *panel->Tasks()) left += task.completed == 0 ? 1 : 0;
    return left;
  }
  std::vector<std::string> Hinted() {
    std::vector<std::string> all;
    for (int draw = 0; draw < 6; ++draw)
      for (const std::string& o :
           testing_support::HintedObjects(rig.hubs().interface.TaskPanelGetHoHint()))
        all.push_back(o);
    return all;
  }
  // The current task's silhouette up, its place alone taking input, and the
  // hint on it and its floating object, both reachable.
  void ExpectCurrent(int i, const std::string& when) {
    const std::string& task = TaskAt(i);
    EXPECT_DOUBLE_EQ(rig.Alpha(Victim::Silhouette(task)), 1.0) << when;
    // Only later tasks are looked at: after a reload the silhouettes of earlier finds no longer
    // exist.
    for (int j = i + 1; j < static_cast<int>(Victim::Tasks().size()); ++j) {
      EXPECT_FALSE(rig.Input(Victim::Place(TaskAt(j)))) << when << j;
      EXPECT_DOUBLE_EQ(rig.Alpha(Victim::Silhouette(TaskAt(j))), 0.0) << when << j;
    }
    const std::vector<std::string> hinted = Hinted();
    // Without this an empty list would pass the loop below with nothing checked.
    EXPECT_FALSE(hinted.empty()) << when;
    for (const std::string& o : hinted) {
      EXPECT_TRUE(o == Victim::Floating(task) || o == Victim::Place(task)) << when << o;
      EXPECT_TRUE(rig.Reachable(o)) << when << o;
    }
  }
  platform::Vec2 At(const std::string& object) {
    return {rig.scene().GetNum(object, Num::pos_x), rig.scene().GetNum(object, Num::pos_y)};
  }
  // Refused: back where it was (within its swing), still floating, no find.
  void ExpectRefused(const std::string& object, const std::string& target) {
    const platform::Vec2 before = At(object);
    const int finds = Finds();
    // True says the drag could be made, not that the scene took the object; the lines after it
    // tell the refusal.
    EXPECT_TRUE(rig.Drop(object, target, 0.3)) << object;
    EXPECT_TRUE(rig.scene().Exists(object)) << object;
    EXPECT_EQ(Finds(), finds) << object;
    EXPECT_LT(std::abs(At(object).x - before.x), 12.0) << object;
    EXPECT_LT(std::abs(At(object).y - before.y), 12.0) << object;
  }
  // from must equal the finds already saved, because i serves as both the task and the count
  // before its drop. PlaceAll(3) starts with the fourth task, expects 4 finds after it and ends at
  // 13.
  void PlaceAll(int from) {
    for (int i = from; i < static_cast<int>(Victim::Tasks().size()); ++i) {
      const std::string& task = TaskAt(i);
      // The short settle returns while the sequence of mmm is still running, so its missing find
      // can be seen below.
      ASSERT_TRUE(rig.Drop(Victim::Floating(task), Victim::Place(task), 0.1)) << task;
      EXPECT_FALSE(rig.scene().Exists(Victim::Floating(task))) << task;
      if (task == "mmm") {
        // The shine, the fade and the animation come before the find.
        EXPECT_EQ(rig.Sounds("aud_ball_shine"), 1);
        EXPECT_EQ(Finds(), i);
      }
      rig.Wait(task == "mmm" ? 3.0 : 1.2);
      EXPECT_EQ(Finds(), i + 1) << task;
    }
  }

  testing_support::Level3SceneRig rig;
  testing_support::BarTexts bar;
};

TEST_F(FirstVictimTest, PlayedThroughNeilTheFadeInAndThirteenDragsToRheasBall) {
  EnterTheScene({.room = kMediumsRoom, .win = kWin});
  EXPECT_DOUBLE_EQ(rig.Alpha(Victim::kObjects), 0.0);
  EXPECT_DOUBLE_EQ(rig.Alpha(Victim::kItems), 0.0);
  EXPECT_FALSE(rig.hubs().interface.TaskPanelShown());
  EXPECT_TRUE(testing_support::HintedObjects(rig.hubs().interface.TaskPanelGetHoHint()).empty());
  EXPECT_EQ(rig.Sounds("aud_neil_appear"), 1);
  rig.Talk(2);
  EXPECT_TRUE(rig.IsDone(Victim::kNeilEvent));
  EXPECT_DOUBLE_EQ(rig.Alpha(Victim::kObjects), 1.0);
  EXPECT_DOUBLE_EQ(rig.Alpha(Victim::kItems), 1.0);
  EXPECT_TRUE(bar.Shown("bbt_mediumsroom3_after_dlg_neil1"));
  EXPECT_TRUE(rig.hubs().interface.TaskPanelShown());
  EXPECT_TRUE(rig.InputFree());
  ExpectCurrent(0, "after Neil");
  // Two ways to be wrong: a later object on the current place, then the current object on a later
  // place.
  ExpectRefused(Victim::Floating("bbb"), Victim::Place("aaa"));
  ExpectRefused(Victim::Floating("aaa"), Victim::Place("mmm"));
  PlaceAll(0);
  // The last find alone marks the entry done; the ball and the return to the room are checked
  // after the button is clicked.
  EXPECT_EQ(rig.Entry(kWin).done, 1);
  ASSERT_TRUE(rig.Click("obj_int_dialog_ho_button"));
  rig.Wait(3.0);
  EXPECT_TRUE(rig.IsDone(kWin));
  EXPECT_TRUE(rig.Has("inv_rheasball"));
  EXPECT_EQ(rig.room().GetCurrent(), kMediumsRoom);
}

TEST_F(FirstVictimTest, LeavingAndComingBackKeepsThePlacedObjectsAndTheCurrentSilhouette) {
  EnterAfterNeil();
  for (int i = 0; i < 3; ++i)
    ASSERT_TRUE(rig.Drop(Victim::Floating(TaskAt(i)), Victim::Place(TaskAt(i)), 1.2)) << i;
  ASSERT_TRUE(rig.EnterThrough(kExit));
  ASSERT_EQ(rig.room().GetCurrent(), kMediumsRoom);
  EXPECT_FALSE(rig.hubs().interface.TaskPanelShown());
  rig.Enter(kVictim);
  EXPECT_EQ(Finds(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(rig.scene().Exists(Victim::Floating(TaskAt(i)))) << i;
    EXPECT_DOUBLE_EQ(rig.Alpha(Victim::Placed(TaskAt(i))), 1.0) << i;
  }
  // 13 tasks less 3 finds.
  EXPECT_EQ(Left(), 10);
  ExpectCurrent(3, "on the next entry");
  PlaceAll(3);
  EXPECT_EQ(rig.Entry(kWin).done, 1);
}

TEST_F(FirstVictimTest, AReloadWithFiveFindsShowsTheSixthSilhouetteAndThePlacedPictures) {
  EnterAfterNeil(Rows(5));
  EXPECT_EQ(Left(), 8);
  for (int i = 0; i < 5; ++i) {
    const std::string& task = TaskAt(i);
    EXPECT_FALSE(rig.scene().Exists(Victim::Floating(task))) << task;
    EXPECT_FALSE(rig.scene().Exists(Victim::Silhouette(task))) << task;
    EXPECT_DOUBLE_EQ(rig.Alpha(Victim::Placed(task)), 1.0) << task;
  }
  EXPECT_DOUBLE_EQ(rig.Alpha(Victim::kObjects), 1.0);
  EXPECT_TRUE(rig.Input(Victim::Place("fff")));
  EXPECT_TRUE(rig.InputFree());
  ExpectCurrent(5, "after the reload");
  // A sound save leaves no trace line; the damaged ones below must leave at least one.
  EXPECT_EQ(rig.LogCount("saved find"), 0);
}

TEST_F(FirstVictimTest, DamagedSavedFindsAreTracedAndOnlyTheValidPrefixIsRestored) {
  const auto row = [](const std::string& task, const std::string& object) {
    return Value{{"task", task}, {"object", object}};
  };
  // kept is the length of the valid prefix and so also the index of the task that must be current.
  // untouched is an object named by the refused row, which must survive the restore.
  struct Case {
    const char* what;
    Value found;
    int kept;
    std::string untouched;
  };
  // In the second case the row of aaa is good, while bbb names the silhouette of ccc: one row is
  // kept, bbb is current and the silhouette of ccc still stands.
  const Case cases[] = {
      {"out of order", Value::array({row("bbb", Victim::Silhouette("bbb"))}), 0,
       Victim::Silhouette("bbb")},
      {"another task's silhouette",
       Value::array({row("aaa", Victim::Silhouette("aaa")), row("bbb", Victim::Silhouette("ccc"))}),
       1, Victim::Silhouette("ccc")},
      {"an object outside the scene", Value::array({row("aaa", "obj_int_button_map_impl")}), 0,
       "obj_int_button_map_impl"},
      {"not a task", Value::array({row("zzz", Victim::Silhouette("aaa"))}), 0,
       Victim::Silhouette("aaa")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing_support::Level3SceneRig r;
    r.NewProfile();
    r.Save(testing_support::InChapter3(
        {.room = kMediumsRoom, .win = kWin, .found = c.found, .done = {Victim::kNeilEvent}}));
    r.Launch();
    r.Enter(kVictim);
    EXPECT_GE(r.LogCount("saved find"), 1);
    EXPECT_TRUE(r.scene().Exists(c.untouched));
    const ProgressEntry& entry = r.Entry(kWin);
    ASSERT_TRUE(entry.found);
    // The refused rows leave the saved list itself, not just the scene.
    EXPECT_EQ(entry.found->size(), static_cast<std::size_t>(c.kept));
    const std::string& current = Victim::Tasks()[static_cast<std::size_t>(c.kept)];
    EXPECT_TRUE(r.Input(Victim::Place(current)));
    EXPECT_DOUBLE_EQ(r.Alpha(Victim::Silhouette(current)), 1.0);
  }
}

}  // namespace
}  // namespace game::level3
