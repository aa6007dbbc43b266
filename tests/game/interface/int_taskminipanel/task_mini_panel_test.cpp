// The mini task panel of a zoom zone: earlier finds restored, the hint on
// what can be clicked, and the won search reported to its zone.
#include <gtest/gtest.h>

#include "presenter/placeholder_look.h"
#include "presenter/screenshot.h"
#include "support/framework/panels_rig.h"
#include "support/window/surface_pixels.h"

namespace {

using game::HoHintAlternative;
using platform::Num;
using platform::Value;
using testing_support::PanelsRig;

// Drives the mini task panel from outside, through the HUD calls that add it, fill a task list,
// show it, ask for a hint, complete tasks and hide it. Progress comes from the record entry
// win_fakewall, and the zone module zz_fakewall has to be loaded first because the last completed
// task is reported to it. Calls that change the game run inside Dispatch, and time is then
// advanced so that animations and delayed events can happen. The second test renders the shown
// panel and compares a pixel with the frame's palette.
TEST(TaskMiniPanelWidget, RestoresFindsHintsAndReportsTheWinToItsZone) {
  PanelsRig rig;
  rig.StartScene({"spr_fakewall_b", "spr_fakewall_c", "spr_fakewall_note"});
  rig.Listen("Event_DialogHo_Show");
  rig.platform().Dispatch([&] { rig.world().LoadModule("tests/panels/zz_fakewall"); });
  // With its input off the note cannot be clicked, so the hint for task c has to pass over it
  // although it is listed first.
  rig.scene().SetNum("spr_fakewall_note", Num::input, 0);
  game::ProgressEntry& entry = rig.world().record().progress["std"].events["win_fakewall"];
  entry.start = 1;
  // Task a is found before the panel exists. Its object is left out of the scene above, so the
  // line can only be settled from this record.
  entry.found = Value::array({{{"task", "a"}, {"object", "spr_fakewall_a"}}});
  rig.platform().Dispatch([&] {
    game::Interface& h = rig.hud();
    h.WidgetTaskMiniPanelAdd(11);
    game::TaskPanelList list;
    h.TaskMiniPanelTaskAdd(list, "a", 1, 0, {HoHintAlternative{{"spr_fakewall_a"}, ""}});
    // The second field ties this alternative to the place zz_x. The panel is shown for
    // zz_fakewall, so b gives no hint there, yet it can still be completed.
    h.TaskMiniPanelTaskAdd(list, "b", 1, 0, {HoHintAlternative{{"spr_fakewall_b"}, "zz_x"}});
    h.TaskMiniPanelTaskAdd(list, "c", 1, 0,
                           {HoHintAlternative{{"spr_fakewall_note", "spr_fakewall_c"}, ""}});
    h.TaskMiniPanelShow(list, std::string("zz_fakewall"), Value{{"x", 400}, {"y", 0}},
                        Value{{"w", 70}, {"h", 300}});
  });
  rig.platform().Advance(1.0);
  auto* panel = rig.world().FindAs<game::TaskMiniPanelWidget>("int_taskminipanel");
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(rig.hud().TaskMiniPanelShown());
  // The show's place is on the screen, whatever the root's own place; at
  // the top edge the frame (300 high) comes down by its half to show whole.
  EXPECT_DOUBLE_EQ(rig.scene().GetNum("obj_int_taskminipanel_slide", Num::pos_x) +
                       rig.scene().GetNum("int_taskminipanel", Num::pos_x),
                   400);
  // The place asked for is y 0 and the frame is 300 high, so its centre moves to 0 + 300 / 2 =
  // 150. Slide and root positions are added because either may carry part of the offset.
  EXPECT_DOUBLE_EQ(rig.scene().GetNum("obj_int_taskminipanel_slide", Num::pos_y) +
                       rig.scene().GetNum("int_taskminipanel", Num::pos_y),
                   150);
  EXPECT_DOUBLE_EQ(rig.scene().GetNum("int_taskminipanel", Num::alp), 1);
  ASSERT_TRUE(panel->Line(1));
  EXPECT_EQ(panel->Line(1)->name, "tsk_fakewall_a");
  // One was asked for and one find was restored, which leaves 0. The line itself stays visible.
  EXPECT_EQ(panel->Line(1)->count, 0);
  EXPECT_DOUBLE_EQ(rig.scene().GetNum("spr_taskminipanel_task_line_1", Num::visible), 1);

  // b applies in another place only; of c only the clickable object counts.
  const auto hint = rig.hud().TaskMiniPanelGetHoHint();
  ASSERT_TRUE(hint);
  ASSERT_EQ((*hint)["hint"].size(), 1u);
  EXPECT_EQ((*hint)["hint"][0]["obj_name"], "spr_fakewall_c");

  // With a restored and b completed here, c is still open, so the zone must not hear of a win yet.
  rig.platform().Dispatch(
      [&] { rig.hud().TaskMiniPanelTaskComplete("zz_fakewall", "b", "spr_fakewall_b", true); });
  auto* zone = rig.world().FindAs<testing_support::FakewallZone>("zz_fakewall");
  ASSERT_NE(zone, nullptr);
  EXPECT_EQ(zone->completes, 0);
  rig.platform().Dispatch([&] {
    rig.hud().TaskMiniPanelTaskComplete("zz_fakewall", "c", "spr_fakewall_c", std::nullopt);
  });
  // The zone is told and the entry marked done within the same dispatch as the last find, before
  // any time passes.
  EXPECT_EQ(zone->completes, 1);
  EXPECT_EQ(entry.done, 1);
  EXPECT_EQ(rig.scene().ParentName("spr_fakewall_c"), "int_top");
  // The event comes later than the zone's call: nothing is sent at once, and exactly one event has
  // arrived after 1.1 s. By then the collected object and its effect have left the scene.
  EXPECT_TRUE(rig.sent.empty());
  rig.platform().Advance(1.1);
  ASSERT_EQ(rig.sent.size(), 1u);
  EXPECT_EQ(rig.sent[0].second["ho_name"], "zz_fakewall");
  EXPECT_FALSE(rig.scene().Exists("spr_fakewall_c"));
  EXPECT_FALSE(rig.scene().Exists("pfx_int_taskminipanel_collect_spr_fakewall_c"));

  rig.platform().Dispatch([&] { rig.hud().TaskMiniPanelHide(std::string("zz_fakewall")); });
  EXPECT_FALSE(rig.hud().TaskMiniPanelShown());
}

TEST(TaskMiniPanelWidget, TheShownPanelIsDrawnWithItsFrame) {
  PanelsRig rig;
  rig.StartScene({"spr_fakewall_b"});
  rig.platform().Dispatch([&] { rig.world().LoadModule("tests/panels/zz_fakewall"); });
  rig.platform().Dispatch([&] {
    game::Interface& h = rig.hud();
    h.WidgetTaskMiniPanelAdd(11);
    game::TaskPanelList list;
    h.TaskMiniPanelTaskAdd(list, "b", 1, 0, {HoHintAlternative{{"spr_fakewall_b"}, ""}});
    // At y 300 a frame 300 high reaches from 150 to 450, so the top edge does not push it down as
    // in the first test.
    h.TaskMiniPanelShow(list, std::string("zz_fakewall"), Value{{"x", 400}, {"y", 300}},
                        Value{{"w", 200}, {"h", 300}});
  });
  rig.platform().Advance(1.0);
  const std::optional<platform::Rect> frame = rig.scene().DrawnBounds("grd_int_taskminipanel");
  ASSERT_TRUE(frame);
  EXPECT_DOUBLE_EQ(frame->w, 200);
  EXPECT_DOUBLE_EQ(frame->h, 300);
  presenter::OffscreenView view(rig.platform());
  ASSERT_TRUE(view.Ok());
  SDL_Surface* picture = view.Render();
  ASSERT_NE(picture, nullptr);
  // Its middle band, left of the lines, has the frame's own fill.
  const presenter::Rgba fill = presenter::PaletteOf(presenter::Look::Grid).fill;
  // The sample lies at half the width and 40 above the bottom edge. Palette channels run from 0 to
  // 1, hence the factor 255, and a difference of 3 is allowed for rounding in the drawing.
  const testing_support::Rgb at = testing_support::PixelAt(
      picture, int(frame->x + frame->w / 2), int(frame->y + frame->h - 40));
  EXPECT_NEAR(at.r, fill.r * 255, 3);
  EXPECT_NEAR(at.g, fill.g * 255, 3);
  EXPECT_NEAR(at.b, fill.b * 255, 3);
}

}  // namespace
