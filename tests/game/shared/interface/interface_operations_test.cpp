// The HUD facade's forwarding operations: nothing (or the neutral value)
// without their widget, the named widget operation with it, and the
// inventory side effects either way.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/shared/hubs.h"
#include "game/shared/interface/interface_module.h"
#include "game/shared/interface/widget_protocols.h"
#include "game/shared/module_paths.h"
#include "support/platform/profiles_world.h"

namespace game {
namespace {

using platform::Num;
using platform::Value;
using testing::ElementsAre;
using testing::IsEmpty;

// A widget core that notes every call the facade makes and answers its queries.
class NotingWidget : public HudWidget,
                     public InventoryWidgetCalls,
                     public RechargeButtonCalls,
                     public PinButtonCalls,
                     public InfoPanelCalls,
                     public StrategyGuideCalls {
 public:
  NotingWidget(std::string name, std::vector<std::string>& notes)
      : HudWidget(std::move(name)), notes_(notes) {}
  // Does nothing, as these tests look at forwarded calls only and the widget needs no root in the
  // scene.
  void Init(int) override {}
  void Show() override { Note("Show", Value::array()); }
  // The two Show overloads are told apart by their arguments in the notes: the plain one writes
  // [], this one the page, as in [-1].
  void Show(int page) override { Note("Show", Value::array({page})); }
  bool Hide() override { return Note("Hide", Value::array()); }
  void SetAutohide(bool flag, std::optional<bool> force) override {
    // A force that was not given is noted as null, so it cannot be mistaken for an explicit false.
    Note("SetAutohide", Value::array({flag, force ? Value(*force) : Value()}));
  }
  void SetLock(bool lock) override { Note("SetLock", Value::array({lock})); }
  void DeleteObject(const std::string& item) override {
    Note("DeleteObject", Value::array({item}));
  }
  // Answers false on purpose, since the facade's own answer without an inventory is true. The 0.25
  // of GetTime below differs from the neutral 0.0 in the same way, so a test can tell who
  // answered.
  bool AutoHide() const override { return false; }
  void AddObject(const std::string& item, const std::string& object, std::function<void()>,
                 const std::optional<std::string>&) override {
    // Written as plain text, without the brackets of Note. The callback and the last argument are
    // left out, and an empty object leaves a blank at the end of the line.
    notes_.push_back(Name() + ".AddObject " + item + " " + object);
  }
  double GetTime() const override { return 0.25; }
  std::optional<double> GetTimeFull() const override { return std::nullopt; }

 private:
  // Builds lines such as int_button_lock.SetLock [true], with the arguments dumped as JSON, and
  // returns true so that Hide reports success.
  bool Note(const char* op, const Value& args) {
    notes_.push_back(Name() + "." + op + " " + args.dump());
    return true;
  }
  std::vector<std::string>& notes_;
};

class InterfaceOperationsTest : public testing::Test {
 protected:
  // Only the interface module is loaded. No widget exists until a test calls AddWidget, which is
  // what the first test depends on.
  InterfaceOperationsTest() { world().LoadModule(paths::kInterface); }
  World& world() { return env_.world(); }
  Interface& hub() { return world().hubs().interface; }
  // Loads a NotingWidget under a path made up for the test. The facade still reaches it, because
  // it looks for the widget by its name, such as int_inventory, and not by the path.
  void AddWidget(const std::string& name) {
    const std::string path = "test/" + name;
    std::vector<std::string>* notes = &notes_;
    env_.platform().modules().Register(
        path, [name, notes] { return std::make_unique<NotingWidget>(name, *notes); });
    world().LoadModule(path);
  }

  testing_support::ProfilesWorld env_;
  std::vector<std::string> notes_;
};

TEST_F(InterfaceOperationsTest, WithoutWidgetsEveryOperationDoesNothingOrAnswersNeutrally) {
  Interface& h = hub();
  // The calls are kept in a table and run one after the other on the same world, so a side effect
  // of any of them would still show in the checks after the loop.
  const std::vector<std::function<void()>> calls = {
      [&] { h.InventoryShowObject("inv_key"); },
      [&] { h.InventoryOpen(); },
      [&] { h.InventoryClose(); },
      [&] { h.InventoryAutoHideSet(false, true); },
      [&] { h.InventoryAutoHideLoad(); },
      [&] { h.InventoryItemAdd("inv_key", {.object = std::string("obj_key")}); },
      [&] { h.InventoryItemRemove("inv_key"); },
      [&] { h.ObjDoNotDrop(); },
      [&] { h.InfoPanelShow(); },
      [&] { h.InfoPanelHide(); },
      [&] { h.InfoPanelUpdateText(); },
      [&] { h.ButtonHintShow(); },
      [&] { h.ButtonHintReload(1.0); },
      [&] { h.ButtonSkipReload(0.5, std::nullopt); },
      [&] { h.ButtonSkipPhrase("p"); },
      [&] { h.BBTShow("bbt_x", std::nullopt); },
      [&] { h.DialogShow("str_x", {}); },
      [&] { h.DialogHoShow(std::nullopt); },
      [&] { h.DialogVideoShow("vid_x", {}); },
      [&] { h.DialogVideoHide(); },
      [&] { h.DialogVideoSubtitleShow("sub_x"); },
      [&] { h.DialogVideoWidgetsHide(); },
      [&] { h.DialogCharacterShow("obj_man", 3, HudEndFn{}); },
      [&] { h.DialogCharacterHide(); },
      [&] { h.ConstructFrameSubroom({}); },
      [&] { h.ShowFrameSubroom("zz_x", std::nullopt); },
      [&] { h.BlockSubroomClose(true); },
      [&] { h.WindowShow("p", "m", "obj_w", HudEndFn{}, {}); },
      [&] { h.WindowHide(std::nullopt); },
      [&] { h.PopupShow("pop_x", std::vector<std::string>{}); },
      [&] {
        h.TutorialShow("str_t", {.arrows = Value::array({{{"target", "inv_key"}}})});
      },
      [&] { h.TutorialHide(true); },
      [&] { h.StrategyGuideShow(std::nullopt); },
      [&] { h.MapShow(); },
      [&] { h.PanelNotificationShow("t", Value::object()); },
      [&] { h.DeployInvShow("inv_ipx"); },
      [&] { h.DeployInvHide(); },
  };
  // Gives InventoryItemAdd a real object to work on. Without an inventory to take the item, the
  // object must still be in the scene after all the calls.
  env_.platform().scene().Create(platform::ObjectKind::Spr, "obj_key", platform::roots::kLevel);
  for (const auto& call : calls) call();
  // The neutral answers are not all zero: auto-hide counts as on when there is no inventory, while
  // the button times are 0.
  EXPECT_TRUE(h.InventoryAutoHideGet());
  EXPECT_DOUBLE_EQ(h.ButtonHintGetTime(), 0.0);
  EXPECT_DOUBLE_EQ(h.ButtonSkipGetTime(), 0.0);
  EXPECT_EQ(h.GetCurrentInv(), "");
  EXPECT_TRUE(env_.platform().scene().Exists("obj_key"));
  EXPECT_THAT(notes_, IsEmpty());
}

TEST_F(InterfaceOperationsTest, PresentWidgetsGetTheirCallsWithDefaultsFilledIn) {
  AddWidget("int_inventory");
  AddWidget("int_button_lock");
  AddWidget("int_infopanel");
  AddWidget("int_button_hint");
  AddWidget("int_strategy_guide");
  // InventoryAutoHideLoad takes the flag from the player's record, so it is set before the call.
  // The one call reaches two widgets: the inventory with [true,true] and the lock button with
  // [true].
  world().record().inventory_autohide = true;
  Interface& h = hub();
  h.InventoryAutoHideLoad();
  h.InventoryItemAdd("inv_key", {});
  h.InfoPanelShow();
  h.StrategyGuideShow(std::nullopt);
  // The record says true, but the answer is the widget's own false: once there is an inventory, it
  // is the one that is asked.
  EXPECT_FALSE(h.InventoryAutoHideGet());
  EXPECT_DOUBLE_EQ(h.ButtonHintGetTime(), 0.25);
  // The skip button was not added, so its time stays neutral even though the hint button next to
  // it answers.
  EXPECT_DOUBLE_EQ(h.ButtonSkipGetTime(), 0.0);
  // The defaults show in the notes: an item without an object is passed on with an empty name, and
  // a strategy guide without a page becomes Show(-1).
  EXPECT_THAT(notes_,
              ElementsAre("int_inventory.SetAutohide [true,true]", "int_button_lock.SetLock [true]",
                          "int_inventory.AddObject inv_key ", "int_infopanel.Show []",
                          "int_strategy_guide.Show [-1]"));
}

TEST_F(InterfaceOperationsTest, TheToolkitRemovesItemsByName) {
  AddWidget("int_inventory");
  // The operation is chosen by its name, with the arguments in a JSON array. The result says
  // whether the call went through, and a failure stops the test before the notes are compared.
  ASSERT_TRUE(
      world().Find("interface")->CallOperation("InventoryItemRemove", Value::array({"inv_key"})));
  EXPECT_THAT(notes_, ElementsAre("int_inventory.DeleteObject [\"inv_key\"]"));
}

// The toolkit's locks go through the operations to the lock on the hub.
TEST_F(InterfaceOperationsTest, TheToolkitLocksThroughTheHubsLock) {
  Interface& h = hub();
  // The lock functions are members of the hub that can be replaced. They are set here after the
  // interface module has been loaded, so the operations must use the hub's current functions and
  // not copies taken at load time.
  h.LockShow = [&] { notes_.push_back("LockShow"); };
  h.LockHide = [&] { notes_.push_back("LockHide"); };
  h.CustomLockShow = [&](const std::string& layer) { notes_.push_back("CustomLockShow " + layer); };
  h.CustomLockHide = [&](const std::string& layer) { notes_.push_back("CustomLockHide " + layer); };
  GameModule* interface = world().Find("interface");
  ASSERT_NE(interface, nullptr);
  for (const char* op : {"LockShow", "LockHide"})
    EXPECT_TRUE(interface->CallOperation(op, Value::array())) << op;
  // The custom locks take the layer as their single argument, and it must arrive unchanged; the
  // plain ones above are called with an empty array.
  for (const char* op : {"CustomLockShow", "CustomLockHide"})
    EXPECT_TRUE(interface->CallOperation(op, Value::array({"noteanim"}))) << op;
  EXPECT_THAT(notes_, ElementsAre("LockShow", "LockHide", "CustomLockShow noteanim",
                                  "CustomLockHide noteanim"));
}

}  // namespace
}  // namespace game
