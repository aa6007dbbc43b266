// The port table's small helpers and its rebuilding at every start.
#include <fstream>

#include <gtest/gtest.h>

#include "game/shared/hubs.h"
#include "support/port/port_rig.h"

namespace {

using platform::Value;
using testing_support::PortRig;

TEST(PortUtilities, TextIdsDumpsCopiesAndParents) {
  PortRig rig;
  game::Port& port = rig.port();
  EXPECT_EQ(port.string_check({"x"}), "x");
  EXPECT_EQ(port.string_check({}), "");
  testing_support::TempDir dir;
  // The temporary stream closes at the end of this statement, so the file is complete on disk
  // before Load reads it.
  std::ofstream(dir.path() / "strings.json") << R"({"str_system_ok": "OK"})";
  ASSERT_TRUE(rig.platform().strings().Load(dir.path() / "strings.json"));
  // The first id that has a text wins, so the missing str_common_ok is passed over. When none of
  // the ids has a text the first one is returned, and an empty list gives an empty string.
  EXPECT_EQ(port.string_check({"str_common_ok", "str_system_ok"}), "str_system_ok");
  EXPECT_EQ(port.string_check({"str_common_ok", "str_other"}), "str_common_ok");

  // A value that is not a table gives nothing. At depth 0 the dump opens with a line end, which a
  // deeper start leaves out, and each level adds one indent. With ";" and "-" the nested table
  // becomes "a = table" followed by "-n = 2".
  EXPECT_EQ(port.TableToString(Value(5), {}), "");
  EXPECT_EQ(port.TableToString(Value{{"a", "b"}}, {}), "\na = 'b'\n");
  EXPECT_EQ(
      port.TableToString(Value{{"a", {{"n", 2}}}}, {.depth = 0, .line_end = ";", .indent = "-"}),
      ";a = table;-n = 2;");
  EXPECT_EQ(port.TableToString(Value{{"a", 1}}, {.depth = 2}), "\t\ta = 1\n");

  Value source{{"inner", {{"k", 1}}}};
  // The copy must be deep: changing the nested value in it has to leave the source at 1.
  Value copy = port.clone(source);
  copy["inner"]["k"] = 2;
  EXPECT_EQ(source["inner"]["k"], 1);
  EXPECT_EQ(port.clone(Value(3)), Value(3));

  // A missing object counts as not in storage. The check climbs to the topmost parent, so
  // detaching obj_parked changes the answer for its child although the child itself is not
  // touched.
  EXPECT_FALSE(port.topParentIsStorage("obj_missing"));
  rig.Make("obj_parked");
  rig.Make("obj_parked_child", platform::ObjectKind::Obj, "obj_parked");
  EXPECT_FALSE(port.topParentIsStorage("obj_parked_child"));
  rig.scene().Detach("obj_parked");
  EXPECT_TRUE(port.topParentIsStorage("obj_parked_child"));
  port.check_parent_parametrs("obj_parked_child");
  EXPECT_EQ(rig.LogCount("obj_parked_child: the child lies in storage"), 1);
  EXPECT_EQ(rig.LogCount("name:obj_parked active:1"), 1);
}

TEST(PortTable, EveryStartBuildsTheTableAfresh) {
  PortRig rig(testing_support::Phone());
  EXPECT_EQ(rig.port().isPortable(), 1);
  EXPECT_EQ(rig.port().inDevices(), 1);
  EXPECT_EQ(rig.port().isTablet(), 0);
  EXPECT_EQ(rig.port().lang_array, std::vector<std::string>{"en"});
  for (const char* claimed : {"obj_port_tap_down", "tmr_port_tap_down", "tmr_common_forbidscale",
                              "tmr_common_logevent", "tmr_port_show_popup"})
    EXPECT_EQ(rig.scene().ParentName(claimed), platform::roots::kLevel) << claimed;
  // State is changed on purpose before the level switch. If the table were reused, these flags and
  // the gate entry would carry over into the new world.
  rig.port().active_popup = true;
  rig.port().TaskPanelActive = true;
  rig.port().list_gates_2[0].flag = 1;
  rig.Run([&] { rig.hubs().common.LevelSwitch("level1", std::nullopt); });
  rig.Wait(1.0);
  EXPECT_FALSE(rig.port().active_popup);
  EXPECT_FALSE(rig.port().TaskPanelActive);
  EXPECT_EQ(rig.port().list_gates_2[0].flag, 0);
  EXPECT_FALSE(rig.Blocked());
  // The framework's calls reach the table by name too.
  auto* rules = rig.world().FindAs<game::GameModule>("common_impl");
  ASSERT_NE(rules, nullptr);
  for (const char* op :
       {"TapDown", "Scale", "GrmLightOn", "VideoResizeInRoom", "InventoryPopupInit", "fixUI",
        "GrmEventLightOn", "GrmEventLightOff", "ShowPopUp"})
    EXPECT_TRUE(rules->HasOperation(op)) << op;
  // The argument arrives as an array, as in a call made by name. The block of 0.25 s is over by
  // the check after 0.3 s.
  EXPECT_TRUE(rules->CallOperation("TapDown", Value::array({0.25})));
  EXPECT_TRUE(rig.Blocked());
  rig.Wait(0.3);
  EXPECT_FALSE(rig.Blocked());
}

TEST(PortTable, RequestsBeforeTheTableIsBuiltOnlyTrace) {
  PortRig rig;
  // This table is separate from the one in the running world and has no functions set. Calls must
  // trace and do nothing, and the world's own blocker must stay off.
  game::Port fresh;
  fresh.TapDown(0.5);
  fresh.GrmLightOn("rm_hall");
  fresh.Scale(1, std::nullopt);
  EXPECT_EQ(fresh.GetCurListGates(), nullptr);
  EXPECT_GE(rig.LogCount("port.TapDown"), 1);
  EXPECT_GE(rig.LogCount("port.GrmLightOn"), 1);
  EXPECT_FALSE(rig.Blocked());
}

}  // namespace

namespace {

TEST(PortTable, VideosSwitchTheFiveWidgetsInOrder) {
  PortRig rig;
  std::vector<std::string> calls;
  game::Interface& hud = rig.hubs().interface;
  hud.WidgetSetVisible = [&](std::string_view widget, bool visible,
                             const game::WidgetFadeOptions& o) {
    calls.push_back(fmt::format("visible {} {} {}", widget, visible, o.fade.value_or(false)));
  };
  hud.WidgetSetInput = [&](std::string_view widget, bool on) {
    calls.push_back(fmt::format("input {} {}", widget, on));
  };
  auto* rules = rig.world().FindAs<game::GameModule>("common_impl");
  ASSERT_NE(rules, nullptr);
  rules->CallOperation("WidgetSetForVideo", Value::array({false}));
  // Five widgets with two calls each make ten: visibility first, then input, widget by widget.
  // Index 2 is therefore the second widget's visibility, and index 9 the last one's input.
  ASSERT_EQ(calls.size(), 10u);
  EXPECT_EQ(calls[0], "visible InterfaceWidget_Inventory false false");
  EXPECT_EQ(calls[1], "input InterfaceWidget_Inventory false");
  EXPECT_EQ(calls[9], "input InterfaceWidget_BtnMenu false");
  calls.clear();
  rules->CallOperation("WidgetSetForVideo", Value::array({true}));
  // Widgets fade only when they come back; hiding them for a video is immediate.
  EXPECT_EQ(calls[2], "visible InterfaceWidget_BtnHint true true");
  calls.clear();
  // A number is not accepted in place of a boolean, so no widget is touched.
  rules->CallOperation("WidgetSetForVideo", Value::array({1}));
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(rig.LogCount("common_impl.WidgetSetForVideo: true or false is needed"), 1);
}

}  // namespace
