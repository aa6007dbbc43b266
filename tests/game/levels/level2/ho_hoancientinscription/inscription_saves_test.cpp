// Saved fields of the inscription come from outside: damaged ones are
// skipped with a trace line, and the scene comes back from its valid finds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/levels/level2/ho_hoancientinscription/inscription_rig.h"

namespace game::level2 {
namespace {

using platform::Value;
using testing_support::InscriptionRig;

Value Row(const std::string& task, const std::string& object) {
  return Value{{"task", task}, {"object", object}};
}
Value Own(const std::string& task) { return Row(task, InscriptionSprite(task)); }

// Stage 1 complete and "obj_5" of stage 2 found, as rows.
Value StageTwoRows() {
  Value rows = Value::array();
  for (const char* t : {"obj_6", "obj_2", "obj_1", "obj_7", "obj_5"}) rows.push_back(Own(t));
  return rows;
}

TEST(InscriptionSavesTest, DamagedSavedFieldsAreTracedAndTheValidFindsRestored) {
  struct Case {
    const char* what;
    Value found;
    Value extra;
    const char* trace;  // the trace line's fragment
    int stage;          // the stage taken
  };
  const Value stage_two{{"stage", 2}, {"found_on_stage", 1}};
  Value foreign = StageTwoRows();
  foreign.push_back(Row("obj_9", "rm_villagesquare"));
  Value repeated = StageTwoRows();
  repeated.push_back(Own("obj_5"));
  repeated.push_back(Own("obj_99"));
  Value looks = stage_two;
  looks["initObjTable"] = Value{{"obj_6", "picture"}, {"obj_2", Value{{"res", 3}}}};
  const Case cases[] = {
      {"stage as text", StageTwoRows(), Value{{"stage", "2"}, {"found_on_stage", 1}},
       "does not match the finds", 2},
      {"stage out of range", StageTwoRows(), Value{{"stage", 9}, {"found_on_stage", 1}},
       "does not match the finds", 2},
      // 2 once narrowed to 32 bits: read at full width, it matches nothing.
      {"stage beyond an int", StageTwoRows(),
       Value{{"stage", 4294967298LL}, {"found_on_stage", 1}}, "does not match the finds", 2},
      {"count against the finds", StageTwoRows(), Value{{"stage", 2}, {"found_on_stage", 2}},
       "does not match the finds", 2},
      {"stage past an open one", StageTwoRows(), Value{{"stage", 4}, {"found_on_stage", 0}},
       "does not match the finds", 2},
      {"count missing", StageTwoRows(), Value{{"stage", 3}}, "does not match the finds", 2},
      {"another object", foreign, stage_two, "not its own object", 2},
      {"repeated and unknown", repeated, stage_two, "saved find", 2},
      {"damaged looks", StageTwoRows(), looks, "no saved look", 2},
  };
  for (const Case& c : cases) {
    InscriptionRig rig;
    ProfileRecord record = InscriptionRig::Started({}, c.extra);
    record.progress["std"].events[InscriptionRig::kWin].found = c.found;
    rig.LaunchFrom(record);
    rig.Enter();
    ASSERT_EQ(rig.room().GetCurrent(), InscriptionRig::kScene) << c.what;
    EXPECT_GE(rig.LogCount(c.trace), 1) << c.what;
    ASSERT_NE(rig.Module(), nullptr);
    EXPECT_EQ(rig.Module()->CurrentStage(), c.stage) << c.what;
    EXPECT_EQ(rig.Param("text"), "tsk_hoancientinscription_task" + std::to_string(c.stage))
        << c.what;
    for (const char* t : {"obj_6", "obj_2", "obj_1", "obj_7", "obj_5"})
      EXPECT_TRUE(rig.scene().Exists(InscriptionStatic(t))) << c.what << " " << t;
    EXPECT_FALSE(rig.scene().Exists(InscriptionStatic("obj_9"))) << c.what;
    EXPECT_EQ(rig.Word(1), HoHoancientinscription::ColourParam(true)) << c.what;
    EXPECT_EQ(rig.Word(2), HoHoancientinscription::ColourParam(false)) << c.what;
    EXPECT_TRUE(rig.Input(InscriptionSprite("obj_9"))) << c.what;
    // The saved look read from the scene data where the save's was damaged.
    EXPECT_DOUBLE_EQ(rig.scene().GetNum(InscriptionStatic("obj_6"), platform::Num::pos_x), 950.0)
        << c.what;
  }
}

}  // namespace
}  // namespace game::level2
