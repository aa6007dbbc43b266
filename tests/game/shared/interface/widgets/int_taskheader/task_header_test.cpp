// The task header with the real inventory bar and task panel on a small
// hidden-object scene: the show and hide order, tab clicks and the z swaps
// they send, a find switching back to the tasks, and a show during a hide.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/interface/hud_extras_modules.h"
#include "game/interface/int_inventory_impl/inventory_look.h"
#include "game/shared/interface/widget_ids.h"
#include "game/shared/interface/widgets/int_inventory/inventory_widget.h"
#include "support/framework/panels_rig.h"

namespace game {
namespace {

using platform::Num;
using testing_support::WidgetsRig;

// What each panel look saw of its neighbours when the facade reached it.
struct Seen {
  // One line for each call, in order, such as "inventory taskheader_show (header show, panel
  // hidden)".
  std::vector<std::string> calls;
};
// The looks are registered by type and get no reference to the rig, so they reach its record
// through this global. HeaderRig sets it and clears it again; while it is null the spies note
// nothing. It holds one record, so two rigs must not be alive at once.
Seen* g_seen = nullptr;

// Turns the header's state into a word for the notes and checks. "none" means that the world has
// no header widget, and "?" a state that the switch does not list.
std::string HeaderState(World& w) {
  const auto* header = w.FindAs<TaskHeaderWidget>(TaskHeaderWidget::kName);
  if (!header) return "none";
  switch (header->GetState()) {
    case TaskHeaderWidget::State::hide:
      return "hide";
    case TaskHeaderWidget::State::show:
      return "show";
    case TaskHeaderWidget::State::hiding:
      return "hiding";
  }
  return "?";
}

// Stands in for the header's inventory look and notes how its neighbours stood when the call
// arrived. Each override notes first and then runs the real look; the other way round, the note
// would show the effects of the call itself.
class SpyInventoryLook : public TaskHeaderInventoryLook {
 public:
  void TaskHeaderShowAnim(const std::string& id) override {
    Note("inventory " + id);
    TaskHeaderInventoryLook::TaskHeaderShowAnim(id);
  }
  void TaskHeaderHideAnim(const std::string& id) override {
    Note("inventory " + id);
    TaskHeaderInventoryLook::TaskHeaderHideAnim(id);
  }

 private:
  // The inventory's spy reports on the task panel and the panel's spy on the inventory, so the two
  // notes together prove which one moved first. A missing panel reads as "hidden".
  void Note(const std::string& call) {
    const auto* panel = world().FindAs<TaskPanelWidget>(TaskPanelWidget::kName);
    if (g_seen)
      g_seen->calls.push_back(call + " (header " + HeaderState(world()) + ", panel " +
                              (panel && panel->IsShown() ? "shown" : "hidden") + ")");
  }
};

// The counterpart for the task panel, with the same order of note first and real look second.
class SpyTaskPanelLook : public TaskHeaderTaskPanelLook {
 public:
  void TaskHeaderShowAnim(const std::string& id) override {
    Note("panel " + id);
    TaskHeaderTaskPanelLook::TaskHeaderShowAnim(id);
  }
  void TaskHeaderHideAnim(const std::string& id) override {
    Note("panel " + id);
    TaskHeaderTaskPanelLook::TaskHeaderHideAnim(id);
  }

 private:
  void Note(const std::string& call) {
    // Read at the time of the call: "open" here means that the inventory was already up when the
    // panel's turn came.
    const auto* bar = world().FindAs<InventoryWidget>(InventoryWidget::kName);
    if (g_seen)
      g_seen->calls.push_back(call + " (header " + HeaderState(world()) + ", inventory " +
                              (bar && bar->IsOpened() ? "open" : "closed") + ")");
  }
};

class HeaderRig : public WidgetsRig {
 public:
  HeaderRig() {
    // Set before Launch, so that the spies have somewhere to write from their first call on.
    g_seen = &seen;
    Register<TaskPanelWidget>(TaskPanelWidget::kPath);
    Register<TaskPanelLook>(TaskPanelLook::kPath);
    Register<InventoryWidget>(InventoryWidget::kPath);
    Register<InventoryLook>(InventoryLook::kPath);
    Register<TaskHeaderWidget>(TaskHeaderWidget::kPath);
    Register<TaskHeaderLook>(TaskHeaderLook::kPath);
    // The spies take the paths of the header's own looks, so loading those paths yields the spies,
    // and their calls to the base class keep the real behaviour.
    Register<SpyInventoryLook>(TaskHeaderInventoryLook::kPath);
    Register<SpyTaskPanelLook>(TaskHeaderTaskPanelLook::kPath);
    Register<testing_support::ShelfScene>("tests/panels/ho_shelf");
    EXPECT_TRUE(Launch());
    platform().Dispatch([&] {
      // These z values are the starting point for the checks below: panel 12 and inventory 14
      // while the tasks are in front, 11 and 15 while the inventory is.
      hud().WidgetAdd(InterfaceWidget_TaskHeader, {.z = 13});
      hud().WidgetAdd(InterfaceWidget_TaskPanel, {.z = 12});
      hud().WidgetAdd(InterfaceWidget_Inventory, {.z = 14});
      world().LoadModule("tests/panels/ho_shelf");
      scene().Create(platform::ObjectKind::Obj, "ho_shelf", platform::roots::kLevel);
      // The sprite names end in the task names that ShowTasks adds, and the find in the tab test
      // passes spr_shelf_hat.
      for (const char* name : {"spr_shelf_hat", "spr_shelf_cup"}) {
        scene().Create(platform::ObjectKind::Spr, name, "ho_shelf");
        scene().SetParams(name, {{"input", 1}, {"width", 40}, {"height", 40}});
      }
      if (auto* room = world().FindAs<RoomModule>(RoomModule::kName)) room->Switch("ho_shelf");
      // Listens to the four z commands and keeps their names in the order sent, so a test can
      // check the order as well as the result.
      for (std::string_view m : {Command_TaskPanel_DecreaseZ, Command_TaskPanel_IncreaseZ,
                                 Command_Inventory_IncreaseZ, Command_Inventory_DecreaseZ})
        platform().bus().Subscribe(
            std::string(m), [this, m](const platform::Value&) { sent.push_back(std::string(m)); });
    });
    // Lets the start-up settle, so each test begins with a resting scene.
    platform().Advance(2.0);
  }
  // Runs before the members and the base class are destroyed, so a look called during teardown
  // finds null instead of a dead record.
  ~HeaderRig() { g_seen = nullptr; }

  // These accessors do not check for null: they count on the constructor having added all three
  // widgets.
  TaskHeaderWidget& header() { return *world().FindAs<TaskHeaderWidget>(TaskHeaderWidget::kName); }
  TaskPanelWidget& panel() { return *world().FindAs<TaskPanelWidget>(TaskPanelWidget::kName); }
  InventoryWidget& bar() { return *world().FindAs<InventoryWidget>(InventoryWidget::kName); }
  // The extra half tick keeps rounding from leaving the wait one tick short of the time asked for.
  void Wait(double seconds) { platform().Advance(seconds + platform::Platform::kTick / 2); }
  void ShowTasks() {
    platform().Dispatch([&] {
      TaskPanelList list;
      hud().TaskPanelTaskAdd(list, "hat", 1, 0, {});
      hud().TaskPanelTaskAdd(list, "cup", 1, 0, {});
      hud().TaskPanelShow(list);
    });
  }
  void HideTasks() {
    platform().Dispatch([&] { hud().TaskPanelHide(); });
  }
  // Hands the tab straight to the header, past the hit test and its input flag. That is how the
  // tests reach a header that is hiding or hidden.
  void Tab(const std::string& tab) {
    platform().Dispatch([&] { header().MouseDown(tab); });
  }
  int PanelZ() { return static_cast<int>(scene().GetNum("int_taskpanel", Num::pos_z)); }
  int InventoryZ() { return static_cast<int>(scene().GetNum("int_inventory", Num::pos_z)); }
  bool InventoryInput() { return scene().GetNum("int_inventory", Num::input) > 0.5; }
  double Focus(const std::string& tab) {
    return scene().GetNum("spr_int_taskheader_" + tab + "_focus", Num::alp);
  }
  // Returns the commands gathered so far and empties the list, so the next check sees just what
  // came after this one.
  std::vector<std::string> TakeSent() { return std::exchange(sent, {}); }

  Seen seen;
  std::vector<std::string> sent;
};

TEST(TaskHeader, TheHeaderLooksServeUnderTheOrdinaryNames) {
  HeaderRig rig;
  // Found under the plain inventory name, so code that looks up the ordinary look gets the
  // header's version.
  EXPECT_NE(rig.world().FindAs<TaskHeaderInventoryLookCalls>(InventoryLook::kName), nullptr);
  EXPECT_NE(rig.world().FindAs<TaskHeaderTaskPanelLookCalls>(TaskPanelLook::kName), nullptr);
  EXPECT_EQ(rig.scene().ParentName("int_taskheader_impl"), "int_taskheader");
  EXPECT_EQ(rig.PanelZ(), 12);
  EXPECT_EQ(rig.InventoryZ(), 14);
  EXPECT_EQ(rig.scene().GetNum("int_taskheader", Num::active), 0.0);
}

TEST(TaskHeader, TaskPanelShowRaisesTheHeaderThenTheInventoryThenTheList) {
  HeaderRig rig;
  rig.ShowTasks();
  // The header has already changed state when the inventory is called, and the inventory is open
  // by the time the panel is called.
  EXPECT_EQ(rig.seen.calls,
            (std::vector<std::string>{"inventory taskheader_show (header show, panel hidden)",
                                      "panel taskheader_show (header show, inventory open)"}));
  // The tasks start in front, so showing them needs no z command. The inventory is visible but
  // takes no input until its tab is chosen.
  EXPECT_TRUE(rig.TakeSent().empty());
  EXPECT_FALSE(rig.InventoryInput());
  EXPECT_DOUBLE_EQ(rig.scene().GetNum("int_inventory", Num::visible), 1.0);
  EXPECT_DOUBLE_EQ(rig.scene().GetNum("int_taskheader", Num::visible), 1.0);
  EXPECT_DOUBLE_EQ(rig.Focus("taskpanel"), 1.0);
  // The strip holds at its hidden y for 0.6 s and takes input at the end.
  rig.Wait(0.55);
  EXPECT_DOUBLE_EQ(rig.scene().GetNum("int_taskheader_impl", Num::pos_y), 854);
  EXPECT_EQ(rig.scene().GetNum("int_taskheader", Num::input), 0.0);
  // 1.25 s after the show: the strip has risen from 854 to 676 and the header takes clicks.
  rig.Wait(0.7);
  EXPECT_DOUBLE_EQ(rig.scene().GetNum("int_taskheader_impl", Num::pos_y), 676);
  EXPECT_EQ(rig.scene().GetNum("int_taskheader", Num::input), 1.0);
  EXPECT_TRUE(rig.panel().IsShown());
}

TEST(TaskHeader, TabsSwapTheZOrdersOneStepEach) {
  HeaderRig rig;
  rig.ShowTasks();
  // Past the end of the show, because the real click below needs the header's input to be on.
  rig.Wait(1.3);
  ASSERT_TRUE(rig.platform().Click("obj_int_taskheader_inventory"));
  EXPECT_EQ(rig.TakeSent(), (std::vector<std::string>{"Command_TaskPanel_DecreaseZ",
                                                      "Command_Inventory_IncreaseZ"}));
  // One step each from the starting values: 12 - 1 and 14 + 1.
  EXPECT_EQ(rig.PanelZ(), 11);
  EXPECT_EQ(rig.InventoryZ(), 15);
  EXPECT_TRUE(rig.InventoryInput());
  EXPECT_DOUBLE_EQ(rig.Focus("inventory"), 1.0);
  // The chosen tab lights up at once, while the other one's focus needs time to fade out.
  rig.Wait(0.4);
  EXPECT_DOUBLE_EQ(rig.Focus("taskpanel"), 0.0);

  // The tab already in front sends nothing but sets the input again.
  rig.platform().Dispatch([&] { rig.hud().WidgetSetInput(InterfaceWidget_Inventory, false); });
  // The input was switched off just before, so the check below can tell that the repeated click
  // turned it on.
  rig.Tab("inventory");
  EXPECT_TRUE(rig.TakeSent().empty());
  EXPECT_TRUE(rig.InventoryInput());

  rig.Tab("taskpanel");
  EXPECT_EQ(rig.TakeSent(), (std::vector<std::string>{"Command_TaskPanel_IncreaseZ",
                                                      "Command_Inventory_DecreaseZ"}));
  EXPECT_EQ(rig.PanelZ(), 12);
  EXPECT_EQ(rig.InventoryZ(), 14);
  EXPECT_FALSE(rig.InventoryInput());

  // A find brings the task list back to the front.
  rig.Tab("inventory");
  // Drops the commands of the tab click, leaving just those that the find sends.
  rig.TakeSent();
  rig.platform().Dispatch(
      [&] { rig.hud().TaskPanelTaskComplete("shelf", "hat", "spr_shelf_hat", true); });
  EXPECT_EQ(rig.TakeSent(), (std::vector<std::string>{"Command_TaskPanel_IncreaseZ",
                                                      "Command_Inventory_DecreaseZ"}));
  EXPECT_EQ(rig.PanelZ(), 12);
}

TEST(TaskHeader, AHideBringsTheTasksBackInFrontAndRestoresTheInventory) {
  HeaderRig rig;
  rig.ShowTasks();
  rig.Wait(1.3);
  // With the inventory in front, the hide has a swap to undo; from the tasks tab it would send
  // nothing.
  rig.Tab("inventory");
  rig.TakeSent();
  rig.seen.calls.clear();
  rig.HideTasks();
  EXPECT_EQ(rig.TakeSent(), (std::vector<std::string>{"Command_TaskPanel_IncreaseZ",
                                                      "Command_Inventory_DecreaseZ"}));
  EXPECT_EQ(rig.PanelZ(), 12);
  EXPECT_EQ(rig.InventoryZ(), 14);
  // Same order as on showing: the inventory closes while the panel is still shown, and the panel
  // follows.
  EXPECT_EQ(rig.seen.calls,
            (std::vector<std::string>{"inventory taskheader_hide (header hiding, panel shown)",
                                      "panel taskheader_hide (header hiding, inventory closed)"}));
  EXPECT_EQ(HeaderState(rig.world()), "hiding");
  EXPECT_EQ(rig.scene().GetNum("int_taskheader", Num::input), 0.0);
  // Clicks on a hiding header do nothing.
  rig.Tab("inventory");
  EXPECT_TRUE(rig.TakeSent().empty());
  // It ends 0.6 s after the strip is back down.
  rig.Wait(0.65);
  EXPECT_DOUBLE_EQ(rig.scene().GetNum("int_taskheader_impl", Num::pos_y), 854);
  EXPECT_EQ(HeaderState(rig.world()), "hiding");
  // 1.25 s in all since the hide began, just past its end.
  rig.Wait(0.6);
  EXPECT_EQ(HeaderState(rig.world()), "hide");
  EXPECT_EQ(rig.scene().GetNum("int_taskheader", Num::active), 0.0);
  // Input had been off since the swap back to the tasks; the end of the hide gives it back to the
  // inventory.
  EXPECT_TRUE(rig.InventoryInput());
  EXPECT_TRUE(rig.TakeSent().empty());
  EXPECT_FALSE(rig.panel().IsShown());
  rig.Tab("inventory");
  EXPECT_TRUE(rig.TakeSent().empty());
}

TEST(TaskHeader, AShowDuringAHideWinsOverItsEnd) {
  HeaderRig rig;
  rig.ShowTasks();
  rig.Wait(1.3);
  rig.HideTasks();
  // Well inside the hide, whose strip alone takes about 0.6 s to come down.
  rig.Wait(0.3);
  rig.ShowTasks();
  EXPECT_EQ(HeaderState(rig.world()), "show");
  // A late end of the interrupted hide changes nothing.
  rig.platform().Dispatch([&] { rig.header().EventAnimEnd("hide"); });
  // Longer than a whole hide or show, so any leftover end of the hide would have come by now.
  rig.Wait(1.5);
  EXPECT_EQ(HeaderState(rig.world()), "show");
  EXPECT_EQ(rig.scene().GetNum("int_taskheader", Num::active), 1.0);
  EXPECT_EQ(rig.scene().GetNum("int_taskheader", Num::input), 1.0);
  EXPECT_DOUBLE_EQ(rig.scene().GetNum("int_taskheader_impl", Num::pos_y), 676);
  ASSERT_TRUE(rig.platform().Click("obj_int_taskheader_inventory"));
  EXPECT_EQ(rig.InventoryZ(), 15);
}

// Hide does not check whether the header was ever shown: it switches the inventory's input off and
// gives it back at the end. The tasks were in front already, so no z command goes out.
TEST(TaskHeader, AHideFromHiddenRunsWholeAndEndsWithTheInventoryOn) {
  HeaderRig rig;
  rig.platform().Dispatch([&] { rig.header().Hide(); });
  EXPECT_FALSE(rig.InventoryInput());
  rig.Wait(1.25);
  EXPECT_EQ(HeaderState(rig.world()), "hide");
  EXPECT_TRUE(rig.InventoryInput());
  EXPECT_TRUE(rig.TakeSent().empty());
}

}  // namespace
}  // namespace game
