// The hidden-object panels played to their completion dialog.
#include <gtest/gtest.h>

#include "support/framework/panels_rig.h"

namespace {

using game::HoHintAlternative;
using platform::Num;
using testing_support::PanelsRig;

// Wraps one object name as a task's only alternative and leaves the second member empty.
std::vector<HoHintAlternative> Alt(const std::string& object) {
  return {HoHintAlternative{{object}, ""}};
}

// Adds each comparison as 0 or 1 and ignores the payload. The totals run from the start of the
// test, so a second win would read 2, not 1.
int Count(const PanelsRig& rig, const std::string& message) {
  int n = 0;
  for (const auto& [m, p] : rig.sent) n += m == message;
  return n;
}

// Plays a three-item list of which one item was found before. The win has to come at the removal
// that empties the list, and only once.
TEST(ItemPanelWidget, RestoresEarlierFindsAndWinsAtTheLastRemoval) {
  PanelsRig rig;
  rig.StartScene({"itm_shelf_cup", "itm_shelf_key", "itm_shelf_pen", "obj_shelf_use_cup",
                  "obj_shelf_use_key", "obj_shelf_use_pen"});
  rig.Listen("Event_DialogHo_Show");
  rig.ActAsRulesOnCompletion();
  rig.Entry().start = 1;
  // The key is already recorded as found, so three items go into the list below and the panel
  // keeps two, the cup and the pen.
  rig.Entry().found = platform::Value::array({{{"item", "key"}, {"object", "itm_shelf_key"}}});
  rig.platform().Dispatch([&] {
    game::ItemPanelList list;
    for (const char* item : {"cup", "key", "pen"}) rig.hud().ItemPanelItemAdd(list, item, {});
    rig.hud().ItemPanelShow(list);
  });
  rig.platform().Advance(1.0);
  auto* panel = rig.world().FindAs<game::ItemPanelWidget>("int_itempanel");
  ASSERT_NE(panel, nullptr);
  // Fatal on a mismatch, because the next check indexes the first item.
  ASSERT_EQ(panel->Items().size(), 2u);
  EXPECT_EQ(panel->Items()[0].name, "itm_shelf_cup");
  EXPECT_TRUE(rig.hud().ItemPanelShown());
  // While shown, the scene object itself hangs under a panel node named after it, so removing the
  // item must also delete the object.
  EXPECT_EQ(rig.scene().ParentName("itm_shelf_cup"), "itm_int_itempanel_shelf_cup");

  rig.platform().Dispatch([&] { rig.hud().ItemPanelItemRemove("itm_shelf_cup", std::nullopt); });
  EXPECT_EQ(Count(rig, "Event_DialogHo_Show"), 0);
  EXPECT_FALSE(rig.scene().Exists("itm_shelf_cup"));
  // Two items were left. The cup's removal sent nothing, and this one brings the count to zero and
  // runs the whole completion within the same dispatch, with no time advanced before the checks.
  rig.platform().Dispatch([&] { rig.hud().ItemPanelItemRemove("itm_shelf_pen", std::nullopt); });
  EXPECT_EQ(Count(rig, "Event_DialogHo_Show"), 1);
  EXPECT_EQ(rig.Entry().done, 1);
  EXPECT_EQ(rig.Scene()->completes, 1);
  // The completion leads to the dialog with the scene's reward.
  EXPECT_FALSE(rig.hud().ItemPanelShown());
  // The reward sprite is found under the dialog, which shows that the dialog was really opened and
  // not just announced.
  EXPECT_EQ(rig.scene().ParentName("spr_shelf_win"), "obj_int_dialog_ho");
  // A removal past zero never wins again.
  rig.platform().Dispatch([&] { rig.hud().ItemPanelItemRemove("itm_shelf_x", std::nullopt); });
  EXPECT_EQ(Count(rig, "Event_DialogHo_Show"), 1);
}

// One hint marks two objects, the item to find and the place where it is used, each with an effect
// object named after its target.
TEST(ItemPanelWidget, HintSparklesOnAFindableItemAndItsPlace) {
  PanelsRig rig;
  rig.StartScene({"itm_shelf_cup", "obj_shelf_use_cup"});
  rig.platform().Dispatch([&] {
    game::ItemPanelList list;
    rig.hud().ItemPanelItemAdd(list, "cup", {});
    rig.hud().ItemPanelShow(list);
  });
  rig.platform().Advance(1.0);
  rig.platform().Dispatch([&] { rig.hud().ItemPanelHoHintShow(); });
  // Half a second in, both effects must exist. After 3 more seconds, 3.5 in all, the one on the
  // place must have removed itself.
  rig.platform().Advance(0.5);
  EXPECT_TRUE(rig.scene().Exists("anm_int_effects_ho_hint_itm_shelf_cup"));
  EXPECT_TRUE(rig.scene().Exists("anm_int_effects_ho_hint_obj_shelf_use_cup"));
  EXPECT_DOUBLE_EQ(rig.scene().GetNum("anm_int_effects_ho_hint_obj_shelf_use_cup", Num::scale_x),
                   1.4);
  rig.platform().Advance(3.0);
  EXPECT_FALSE(rig.scene().Exists("anm_int_effects_ho_hint_obj_shelf_use_cup"));
}

// Covers a task that needs several objects: earlier finds lower its count, and the completion goes
// out when the last task is done.
TEST(TaskPanelWidget, CountsOffEarlierFindsAndSendsTheCompletion) {
  PanelsRig rig;
  rig.StartScene({"spr_shelf_bottle", "spr_shelf_hat", "spr_shelf_hat2"});
  rig.Listen("Event_DialogHo_Show");
  rig.ActAsRulesOnCompletion();
  rig.Entry().start = 1;
  // One of the two hats is already found, so the hat task is added with a count of 2 and its line
  // starts at 2 - 1 = 1.
  rig.Entry().found = platform::Value::array({{{"task", "hat"}, {"object", "spr_shelf_hat2"}}});
  rig.platform().Dispatch([&] {
    game::TaskPanelList list;
    rig.hud().TaskPanelTaskAdd(list, "bottle", 1, 0, Alt("spr_shelf_bottle"));
    rig.hud().TaskPanelTaskAdd(list, "hat", 2, 0, Alt("spr_shelf_hat"));
    rig.hud().TaskPanelShow(list);
  });
  rig.platform().Advance(1.0);
  auto* panel = rig.world().FindAs<game::TaskPanelWidget>("int_taskpanel");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->Lines().at(2).count, 1);
  EXPECT_EQ(rig.scene().GetParam("txt_int_taskpanel_task_2", "text"), "str_int_taskpanel_pattern");
  EXPECT_EQ(rig.scene().GetParam("txt_int_taskpanel_task_2", "text_p4"), "tsk_shelf_hat");

  rig.platform().Dispatch([&] {
    rig.hud().TaskPanelTaskComplete("shelf", "hat", "spr_shelf_hat", std::nullopt);
  });
  // The found object first moves to the top layer for its exit and is deleted later, so it must
  // still exist at this point.
  EXPECT_EQ(rig.scene().ParentName("spr_shelf_hat"), "int_top");
  rig.platform().Advance(1.1);
  EXPECT_FALSE(rig.scene().Exists("spr_shelf_hat"));
  // The strike-through line appears because the hat's count went from 1 to 0.
  EXPECT_DOUBLE_EQ(rig.scene().GetNum("spr_taskpanel_task_line_2", Num::visible), 1.0);
  // The bottle is the last open task. No time passes before the checks, so the completion, the
  // dialog and the hiding of the panel must all happen inside this dispatch.
  rig.platform().Dispatch([&] {
    rig.hud().TaskPanelTaskComplete("shelf", "bottle", "spr_shelf_bottle", true);
  });
  EXPECT_EQ(rig.Entry().done, 1);
  EXPECT_EQ(rig.Scene()->completes, 1);
  EXPECT_EQ(Count(rig, "Event_DialogHo_Show"), 1);
  EXPECT_FALSE(rig.hud().TaskPanelShown());
  EXPECT_EQ(rig.scene().ParentName("spr_shelf_win"), "obj_int_dialog_ho");
}

// Each showing may report its closing once, whether it is closed by clicks or by the back key.
TEST(DialogHoWidget, ShowsTheRewardAndReportsOneClick) {
  PanelsRig rig;
  rig.StartScene({});
  rig.Listen("Event_DialogHo_Hide");
  rig.platform().Dispatch([&] { rig.hud().DialogHoShow(std::string("ho_shelf")); });
  EXPECT_EQ(rig.scene().ParentName("spr_shelf_win"), "obj_int_dialog_ho");
  rig.platform().Advance(0.2);
  EXPECT_EQ(rig.hud().GetIntShown().value_or(""), "int_dialog_ho");
  auto* dialog = rig.world().FindAs<game::DialogHoWidget>("int_dialog_ho");
  ASSERT_NE(dialog, nullptr);
  // Both clicks land in one dispatch, before any fade can run, so the dialog itself must ignore
  // the second.
  rig.platform().Dispatch([&] {
    dialog->MouseDown();
    dialog->MouseDown();
  });
  // Fatal on a mismatch, because the next line reads the first sent message.
  ASSERT_EQ(Count(rig, "Event_DialogHo_Hide"), 1);
  EXPECT_EQ(rig.sent[0].second["ho_name"], "ho_shelf");
  // The back key closes it as its click does, so the win is not lost.
  rig.platform().Advance(1.0);
  rig.platform().Dispatch([&] { rig.hud().DialogHoShow(std::string("ho_shelf")); });
  rig.platform().Advance(0.7);
  rig.platform().Dispatch([&] { rig.hud().HideInt(); });
  // The dialog is already closing from the back key, so this direct hide must add nothing: one
  // report from the clicks plus one from the back key makes 2.
  rig.platform().Dispatch([&] { dialog->Hide(); });
  EXPECT_EQ(Count(rig, "Event_DialogHo_Hide"), 2);
}

}  // namespace
