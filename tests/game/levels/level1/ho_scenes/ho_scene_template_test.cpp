// What every hidden-object scene shares: damaged saved finds skipped with a
// trace line, the replay in the mystery room, and hints that keep to the
// offered objects.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/levels/level1/ho_homediumagatha/homediumagatha.h"
#include "game/levels/level1/ho_hospiritsvictim/hospiritsvictim.h"
#include "game/levels/level1/level1_table.h"
#include "game/shared/hubs.h"
#include "support/scenes/ho_scene_rig.h"
#include "support/scenes/replay_rig.h"

namespace game::level1 {
namespace {

using platform::Value;
using testing::Contains;
using testing::Not;
using testing_support::HoSceneRig;

Value Row(const std::string& task) {
  return Value{{"task", task}, {"object", "spr_homediumagatha_" + task}};
}

ProfileRecord Saved(const std::string& prg_type, const std::string& event, Value found) {
  ProfileRecord record;
  record.currentprogress = prg_type;
  ProgressEntry& entry = record.progress[prg_type].events[event];
  entry.start = 1;
  entry.found = std::move(found);
  return record;
}

Value Rows(const std::vector<std::string>& tasks) {
  Value rows = Value::array();
  for (const std::string& t : tasks) rows.push_back(Row(t));
  return rows;
}

TEST(HoSceneSavedFindsTest, DamagedFoundListsAreSkippedWithATraceLineEach) {
  struct Case {
    const char* what;
    Value found;
    int skipped;
    int page;            // the book's page from the valid finds
    bool whole = false;  // refused as a whole, in one line
  };
  Value beyond = Rows({"obj1", "obj2", "obj3", "obj4", "obj5", "obj7", "obj8", "obj10", "obj11",
                       "obj12", "obj6", "obj9", "obj13"});
  beyond.push_back(Row("obj13"));
  beyond.push_back(Value{{"task", "obj1"}});
  const Case cases[] = {
      {"unknown task", Value::array({Row("obj1"), Row("obj99"), Row("obj2")}), 1, 2},
      {"task not text",
       Value::array({Value{{"task", 7}, {"object", "rm_mediumsstudy"}}, Row("obj1")}), 1, 1},
      {"repeated", Value::array({Row("obj1"), Row("obj1"), Row("obj1")}), 2, 1},
      {"not a record", Value::array({"obj1", 3, Value(), Row("obj1"), Row("obj2")}), 3, 2},
      // More rows than the scene has finds: refused whole, in one line.
      {"beyond the list", beyond, 0, 1, true},
  };
  for (const Case& c : cases) {
    HoSceneRig rig{{.spec = Level1Spec()}};
    rig.NewProfile();
    rig.Save(Saved("std", "win_homediumagatha", c.found));
    rig.Launch();
    EXPECT_EQ(rig.LogCount("ho_homediumagatha: saved find"), c.skipped) << c.what;
    EXPECT_EQ(rig.LogCount("ho_homediumagatha: the saved finds hold 15 rows"), c.whole ? 1 : 0)
        << c.what;
    auto* book = rig.world().FindAs<HoHomediumagatha>("ho_homediumagatha");
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(book->CurrentPage(), c.page) << c.what;
    rig.Enter("ho_homediumagatha");
    EXPECT_TRUE(rig.scene().Exists("rm_mediumsstudy")) << c.what;
  }
}

TEST(HoSceneSavedFindsTest, ARiddleWithDamagedFindsKeepsToItsValidStage) {
  HoSceneRig rig{{.spec = Level1Spec()}};
  rig.NewProfile();
  Value found = Value::array();
  for (const char* t : {"obj1", "obj1", "obj2", "obj3", "winx"})
    found.push_back(Value{{"task", t}, {"object", std::string("spr_hospiritsvictim_") + t}});
  rig.Save(Saved("std", "win_hospiritsvictim", found));
  rig.Launch();
  EXPECT_EQ(rig.LogCount("ho_hospiritsvictim: saved find"), 2);
  rig.Enter("ho_hospiritsvictim");
  EXPECT_EQ(rig.scene().GetParam(HoHospiritsvictim::kRiddle, "text"),
            Value("tsk_hospiritsvictim_task2"));
  EXPECT_EQ(rig.scene().GetParam(HoHospiritsvictim::kRiddle, "text_p1"),
            Value(HoHospiritsvictim::ColourParam(true)));
}

// The replay: the exit gate turns to the mystery room, and the win counts
// once toward the replay total with no dialog, reward or key task.
TEST(HoSceneReplayTest, TheMysteryRoomReplayEndsWithoutDialogOrRewardAndCountsOnce) {
  testing_support::ReplayRig rig(Level1Spec());
  const Value twelve = Rows({"obj1", "obj2", "obj3", "obj4", "obj5", "obj7", "obj8", "obj10",
                             "obj11", "obj12", "obj6", "obj9"});
  rig.Save(Saved("scr", "win_homediumagatha", twelve));
  rig.Open();
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(rig.Play("ho", "ho_homediumagatha")) << round;
    EXPECT_EQ(rig.GatePopup("grm_homediumagatha_mediumsstudy"), "mysteryroom") << round;
    ASSERT_TRUE(rig.Click("spr_homediumagatha_obj13")) << round;
    rig.Wait(3.0);
    // The win was taken back by the room at once: reset, and back there.
    EXPECT_EQ(rig.OnScreen(), "rm_mysteryroom") << round;
    EXPECT_EQ(rig.Entry("win_homediumagatha").done, 0) << round;
    EXPECT_EQ(rig.menu().rig().scene().GetNum("obj_int_dialog_ho_impl", platform::Num::visible),
              0.0);
    EXPECT_EQ(rig.menu().rig().LogCount("inv_topazlilyofthevalley"), 0);
    EXPECT_EQ(rig.Secret(), Value(1)) << round;
    // The same twelve finds again for the next run, which loads the scene
    // afresh.
    rig.menu().rig().Run([&] {
      ProgressEntry& entry = rig.Entry("win_homediumagatha");
      entry.start = 1;
      entry.found = twelve;
    });
    rig.Reload();
  }
}

// The hint picks only objects that take input: never one of a page or a
// stage that is not open yet.
TEST(HoSceneHintTest, HintsKeepToTheOpenPageAndStage) {
  HoSceneRig rig{{.spec = Level1Spec()}};
  rig.Begin();
  struct Case {
    const char* scene;
    std::vector<std::string> offered;
  };
  const Case cases[] = {
      {"ho_homediumagatha", {"spr_homediumagatha_obj1", "spr_homediumagatha_obj2"}},
      {"ho_hospiritsvictim", {"spr_hospiritsvictim_obj1", "spr_hospiritsvictim_obj2"}},
  };
  for (const Case& c : cases) {
    rig.Enter(c.scene);
    for (int draw = 0; draw < 20; ++draw) {
      std::optional<Value> hint;
      rig.Run([&] { hint = rig.hubs().interface.TaskPanelGetHoHint(); });
      ASSERT_TRUE(hint) << c.scene;
      const std::string text = hint->dump();
      const bool offered = text.find(c.offered[0]) != std::string::npos ||
                           text.find(c.offered[1]) != std::string::npos;
      EXPECT_TRUE(offered) << c.scene << " " << text;
    }
  }
}

// Restored mid-way, the hint keeps to what is open then: the rest of the
// book's second page, the rest of the riddle's third stage.
TEST(HoSceneHintTest, RestoredMidWayHintsKeepToTheOpenPageAndStage) {
  struct Case {
    const char* scene;
    std::vector<std::string> found;
    std::vector<std::string> offered;
  };
  const Case cases[] = {
      {"ho_homediumagatha", {"obj1", "obj2", "obj3"}, {"spr_homediumagatha_obj4"}},
      {"ho_hospiritsvictim",
       {"obj1", "obj2", "obj3", "obj4", "obj5", "obj6", "obj7"},
       {"spr_hospiritsvictim_obj8", "spr_hospiritsvictim_obj9"}},
  };
  for (const Case& c : cases) {
    const std::string name = std::string(c.scene).substr(3);
    HoSceneRig rig{{.spec = Level1Spec()}};
    rig.NewProfile();
    Value found = Value::array();
    for (const std::string& task : c.found)
      found.push_back(Value{{"task", task}, {"object", "spr_" + name + "_" + task}});
    rig.Save(Saved("std", "win_" + name, found));
    rig.Launch();
    rig.Enter(c.scene);
    for (int draw = 0; draw < 20; ++draw) {
      std::optional<Value> hint;
      rig.Run([&] { hint = rig.hubs().interface.TaskPanelGetHoHint(); });
      ASSERT_TRUE(hint) << c.scene;
      const std::string text = hint->dump();
      const bool offered = std::any_of(c.offered.begin(), c.offered.end(), [&](const auto& o) {
        return text.find(o) != std::string::npos;
      });
      EXPECT_TRUE(offered) << c.scene << " " << text;
    }
  }
}

}  // namespace
}  // namespace game::level1
