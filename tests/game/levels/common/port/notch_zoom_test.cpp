// The notched phone's fixes and the zoom rule of Scale.
#include <gtest/gtest.h>

#include "game/levels/common/port/notch_fixes.h"
#include "game/levels/common/port/zoom_scale.h"
#include "game/shared/hubs.h"
#include "support/port/port_rig.h"

namespace {

using platform::Num;
using testing_support::PortDevice;
using testing_support::PortRig;

// The strip needs both the ios platform and the exact device name: an android phone of the same
// name gets none, nor does another iPhone.
TEST(NotchFixes, TheNotchedPhoneGetsOneStripOthersNone) {
  struct Case {
    const char* name;
    platform::DeviceProfile device;
    bool strip;
  };
  const Case cases[] = {
      {"iPhone X", PortDevice("ios", "phone", "iPhone X"), true},
      {"iPhone 8", PortDevice("ios", "phone", "iPhone 8"), false},
      {"android named iPhone X", PortDevice("android", "phone", "iPhone X"), false},
      {"desktop", testing_support::Desktop(), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PortRig rig(c.device);
    EXPECT_EQ(rig.port().checkIphoneX(), c.strip);
    rig.port().fixUI();
    // The second call finds the strip already there and must neither fail nor log, which the count
    // of "port.fixUI" lines checks at the end.
    rig.port().fixUI();
    ASSERT_EQ(rig.scene().Exists("spr_bottom_background_ui"), c.strip);
    // Without a strip there is no object whose place and picture could be read.
    if (!c.strip) continue;
    EXPECT_EQ(rig.scene().ParentName("spr_bottom_background_ui"), platform::roots::kHudLayer);
    EXPECT_DOUBLE_EQ(rig.scene().GetNum("spr_bottom_background_ui", Num::pos_y), 775.28);
    EXPECT_EQ(rig.scene().GetNum("spr_bottom_background_ui", Num::pos_z), -20);
    EXPECT_EQ(rig.scene().GetParam("spr_bottom_background_ui", "res"),
              "assets/interface/resources/bottom_background");
    EXPECT_EQ(rig.LogCount("port.fixUI"), 0);
  }
}

// An exit grows only if its name starts with grm_ and its input area is 1024 by 142. The others
// each break one condition: grm_box_low is 140 high, and gzz_box_lid has the right size under
// another prefix.
TEST(NotchFixes, OnlyExactLowerEdgeExitsGrowTaller) {
  PortRig rig(PortDevice("ios", "phone", "iPhone X"));
  rig.Make("rm_box");
  rig.Make("obj_box_inner", platform::ObjectKind::Obj, "rm_box");
  // Builds an input area that runs from -h up to 0, so its lower edge lies at the object's own
  // position.
  const auto exit = [&](const char* name, const char* parent, double w, double h) {
    rig.Make(name, platform::ObjectKind::Obj, parent);
    rig.scene().SetNum(name, Num::inputrect_init, 1);
    rig.scene().SetNum(name, Num::inputrect_x, -512);
    rig.scene().SetNum(name, Num::inputrect_y, -h);
    rig.scene().SetNum(name, Num::inputrect_w, w);
    rig.scene().SetNum(name, Num::inputrect_h, h);
  };
  exit("grm_box_hall", "rm_box", 1024, 142);
  // Sits one level deeper, under obj_box_inner, so the search has to go below the room's direct
  // children.
  exit("grm_box_deep", "obj_box_inner", 1024, 142);
  exit("grm_box_low", "rm_box", 1024, 140);
  exit("gzz_box_lid", "rm_box", 1024, 142);
  rig.port().fixGrmInput("rm_box");
  for (const char* grown : {"grm_box_hall", "grm_box_deep"}) {
    // The area grows by 20 upwards only: y goes from -142 to -162 as the height goes from 142 to
    // 162, so the lower edge stays at 0 and x is untouched.
    EXPECT_EQ(rig.scene().GetNum(grown, Num::inputrect_h), 162) << grown;
    EXPECT_EQ(rig.scene().GetNum(grown, Num::inputrect_y), -162) << grown;
    EXPECT_EQ(rig.scene().GetNum(grown, Num::inputrect_x), -512) << grown;
  }
  EXPECT_EQ(rig.scene().GetNum("grm_box_low", Num::inputrect_h), 140);
  EXPECT_EQ(rig.scene().GetNum("gzz_box_lid", Num::inputrect_h), 142);
  // A room that is not in the scene gives one log line and no failure.
  rig.port().checkGrmInput("rm_missing");
  EXPECT_EQ(rig.LogCount("port.checkGrmInput: no object 'rm_missing'"), 1);

  // The same exit size on a rig with the default device keeps its 142, so the device decides as
  // well as the size.
  PortRig desktop;
  desktop.Make("rm_box");
  desktop.Make("grm_box_hall", platform::ObjectKind::Obj, "rm_box");
  desktop.scene().SetNum("grm_box_hall", Num::inputrect_init, 1);
  desktop.scene().SetNum("grm_box_hall", Num::inputrect_w, 1024);
  desktop.scene().SetNum("grm_box_hall", Num::inputrect_h, 142);
  desktop.port().fixGrmInput("rm_box");
  EXPECT_EQ(desktop.scene().GetNum("grm_box_hall", Num::inputrect_h), 142);
}

// A name starting with ho_ zooms on any device here, an rm_ name only on a tablet while the task
// panel is active, and enable 0 turns both off whatever the rest says.
TEST(ZoomScale, ScenesZoomEverywhereOtherPlacesOnlyOnTabletsWithTheTaskPanel) {
  struct Case {
    const char* name;
    platform::DeviceProfile device;
    int enable;
    std::optional<std::string> room;
    bool task_panel;
    bool on;
    std::vector<std::string> order;
  };
  // The order of the two switches follows the device and enable, not the outcome: a tablet room
  // without the panel ends up off yet still sets zoom first, while a tablet called with enable 0
  // sets multitouch first.
  const std::vector<std::string> tablet_order = {"zoom", "multitouch"};
  const std::vector<std::string> other_order = {"multitouch", "zoom"};
  const std::vector<Case> cases = {
      {"phone scene", testing_support::Phone(), 1, "ho_hofamilyhistory", false, true, other_order},
      {"tablet scene", testing_support::Tablet(), 1, "ho_hofamilyhistory", false, true,
       tablet_order},
      {"desktop scene", testing_support::Desktop(), 1, "ho_desk", false, true, other_order},
      {"phone room", testing_support::Phone(), 1, "rm_abandonedhall", false, false, other_order},
      {"tablet room", testing_support::Tablet(), 1, "rm_abandonedhall", false, false, tablet_order},
      {"tablet room, task panel", testing_support::Tablet(), 1, "rm_abandonedhall", true, true,
       tablet_order},
      {"phone room, task panel", testing_support::Phone(), 1, "rm_abandonedhall", true, false,
       other_order},
      {"zone over a scene", testing_support::Tablet(), 0, "ho_desk", true, false, other_order},
      {"current room", testing_support::Phone(), 1, std::nullopt, false, false, other_order},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PortRig rig(c.device);
    rig.port().TaskPanelActive = c.task_panel;
    // Drops whatever the rig's set-up wrote, so the journal holds only the calls made by Scale.
    rig.touch().ClearJournal();
    rig.port().Scale(c.enable, c.room);
    EXPECT_EQ(rig.touch().ZoomEnabled(), c.on);
    EXPECT_EQ(rig.touch().MultitouchEnabled(), c.on);
    std::vector<std::string> order;
    for (const platform::Value& e : rig.touch().Journal()) order.push_back(e["what"]);
    EXPECT_EQ(order, c.order);
    // The bridge gets the state as the number 1 or 0, not as a boolean.
    EXPECT_EQ(rig.platform().bridge().Last("setMultitouch"),
              (platform::Value{{"enabled", c.on ? 1 : 0}}));
  }
}

// Without a room argument Scale asks the hub for the current room, and falls back to "rm_intro"
// when the hub has none.
TEST(ZoomScale, WithNoRoomEnteredYetTheIntroDecides) {
  PortRig rig(testing_support::Tablet());
  rig.Run([&] { rig.hubs().common.GotoRoom("ho_desk", {.fade = false}); });
  rig.port().Scale(1, std::nullopt);
  EXPECT_TRUE(rig.touch().ZoomEnabled());  // the recorded room
  // Replaces the hub's function so that it reports no room, although ho_desk was entered. The
  // fallback is an rm_ name and the task panel is not active, so even a tablet gets no zoom.
  rig.hubs().common.GetCurrentRoom = [] { return std::optional<std::string>(); };
  rig.port().Scale(1, std::nullopt);
  EXPECT_FALSE(rig.touch().ZoomEnabled());  // "rm_intro"
}

}  // namespace
