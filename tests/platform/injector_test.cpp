/*
 * Checks that simulated clicks, drags and keys travel through the input system to scene objects
 * just as handlers would see them. Each test builds objects in a fresh scene, hooks recording
 * handlers onto them, drives the injector, then reads back the labels, the payloads and the log.
 * Refused actions are tested as closely as successful ones: they return false and leave a trace in
 * the log.
 */
#include "platform/injector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>
#include <string>
#include <vector>

#include "platform/hit_test.h"

namespace platform {
namespace {

class InjectorTest : public ::testing::Test {
 protected:
  // Declaration order matters here: members are built top to bottom, and each later one is handed
  // references to those above it, so the log and lifetime come first and the injector last.
  Log log;
  Lifetime lifetime;
  Invoker invoker{lifetime, log};
  SceneGraph scene{log};
  InputSystem input{scene, invoker};
  Injector inject{input, scene};
  // Both vectors grow together in the recording handler, so senders[i] is the payload of the event
  // labelled events[i].
  std::vector<std::string> events;
  std::vector<Value> senders;

  Object* Box(std::string_view name, double x, double y, double w, double h,
              ObjectKind kind = ObjectKind::Spr) {
    Object* o = scene.Create(kind, name, roots::kLevel);
    scene.SetNum(*o, Num::pos_x, x);
    scene.SetNum(*o, Num::pos_y, y);
    scene.SetNum(*o, Num::width, w);
    scene.SetNum(*o, Num::height, h);
    // Input is switched on for each box, so a test about an unresponsive object has to turn it off
    // again itself.
    scene.SetNum(*o, Num::input, 1);
    return o;
  }
  void Record(std::string_view name, std::initializer_list<InputEvent> which) {
    for (InputEvent e : which) {
      std::string label = std::string(name) + ":" + std::string(InputEventName(e));
      // The label is captured by value because the handler runs long after this loop iteration has
      // ended.
      scene.SetHandler(name, e, Handler{lifetime.Current(), [this, label](const Value& s) {
                                          events.push_back(label);
                                          senders.push_back(s);
                                        }});
    }
  }
  long Count(std::string_view label) const {
    return std::count(events.begin(), events.end(), label);
  }
};

TEST_F(InjectorTest, ClickAimsAtTheMiddleOfTheInputAreaOrTheDrawing) {
  Object* door = Box("spr_door", 100, 100, 100, 100);
  // The input area is offset from the object's position and replaces the full box as the target: x
  // is 100 + 60 + 40/2 = 180, y is 100 + 0 + 20/2 = 110. The centre of the box would have been
  // 150, 150.
  scene.SetNum(*door, Num::inputrect_init, 1);
  scene.SetNum(*door, Num::inputrect_x, 60);
  scene.SetNum(*door, Num::inputrect_w, 40);
  scene.SetNum(*door, Num::inputrect_h, 20);
  Object* turned = Box("spr_turned", 400, 100, 100, 20);
  scene.SetNum(*turned, Num::ang, std::numbers::pi / 2);  // drawn on x 380..400, y 100..200
  Record("spr_door", {InputEvent::MouseDown, InputEvent::MouseUp});
  Record("spr_turned", {InputEvent::MouseDown});
  ASSERT_TRUE(inject.Click("spr_door"));
  EXPECT_EQ(events, (std::vector<std::string>{"spr_door:mouse_down", "spr_door:mouse_up"}));
  EXPECT_DOUBLE_EQ(senders[0]["x"].get<double>(), 180.0);
  EXPECT_DOUBLE_EQ(senders[0]["y"].get<double>(), 110.0);
  // The aim point must follow the rotation about the object's position: the local middle (50, 10)
  // turns into (-10, 50), giving 390, 150. The tolerance absorbs rounding from pi/2.
  ASSERT_TRUE(inject.Click("spr_turned"));
  EXPECT_NEAR(senders.back()["x"].get<double>(), 390.0, 1e-9);
  EXPECT_NEAR(senders.back()["y"].get<double>(), 150.0, 1e-9);
}

TEST_F(InjectorTest, ClickThatCannotReachTheObjectFailsWithATraceAndSendsNothing) {
  struct Case {
    const char* what;
    std::string_view object;
    const char* trace;
  };
  const std::vector<Case> cases = {
      {"missing", "spr_none", "no object 'spr_none'"},
      {"input off", "spr_deaf", "'spr_deaf' takes no input"},
      {"hidden", "spr_hidden", "'spr_hidden' takes no input"},
      {"covered", "spr_under", "'spr_under' is covered by 'spr_cover'"},
  };
  scene.SetNum(*Box("spr_deaf", 0, 0, 10, 10), Num::input, 0);
  scene.SetNum(*Box("spr_hidden", 0, 100, 10, 10), Num::visible, 0);
  Box("spr_under", 0, 200, 10, 10);
  // Same rectangle as spr_under but created later, so it takes the hit at every point of it.
  Box("spr_cover", 0, 200, 10, 10);
  for (const char* name : {"spr_deaf", "spr_hidden", "spr_under", "spr_cover"})
    Record(name, {InputEvent::MouseDown, InputEvent::MouseUp});
  // The log accumulates across cases, but each expected trace names its own object, so an earlier
  // case can't satisfy a later one.
  for (const Case& c : cases) {
    EXPECT_FALSE(inject.Click(c.object)) << c.what;
    EXPECT_TRUE(log.Contains(c.trace)) << c.what;
  }
  EXPECT_TRUE(events.empty());
}

TEST_F(InjectorTest, DragCarriesAnObjectOntoAPlace) {
  Object* item = Box("spr_item", 0, 600, 40, 40);
  scene.SetNum(*item, Num::drag, 1);
  scene.SetNum(*item, Num::realdrag, 1);
  Box("spr_place", 500, 200, 100, 100);
  Record("spr_item", {InputEvent::DragStart, InputEvent::Drag, InputEvent::Drop});
  ASSERT_TRUE(inject.Drag("spr_item", "spr_place"));
  EXPECT_EQ(Count("spr_item:drag_start"), 1);
  EXPECT_EQ(Count("spr_item:drag"), Injector::kObjectDragSteps);
  EXPECT_EQ(events.back(), "spr_item:drop");
  EXPECT_EQ(senders.back()["target"], "spr_place");
  EXPECT_TRUE(DropTest(scene, "spr_item", "spr_place"));

  // Nothing to drag, or nowhere to go.
  Box("spr_fixed", 0, 0, 40, 40);
  EXPECT_FALSE(inject.Drag("spr_fixed", "spr_place"));
  EXPECT_TRUE(log.Contains("nothing was dragged"));
  // The destination is what fails here, since spr_fixed does exist.
  EXPECT_FALSE(inject.Drag("spr_fixed", "spr_nowhere"));
  EXPECT_TRUE(log.Contains("no object 'spr_nowhere'"));
}

TEST_F(InjectorTest, DragBetweenPointsMakesTheGivenMovesAndEndsOnTheSpot) {
  Object* item = Box("spr_item", 0, 0, 20, 20);
  scene.SetNum(*item, Num::drag, 1);
  scene.SetNum(*item, Num::realdrag, 1);
  Record("spr_item", {InputEvent::Drag});
  ASSERT_TRUE(inject.Drag(Vec2{10, 10}, Vec2{110.3, 10.7}, 3));
  EXPECT_EQ(Count("spr_item:drag"), 3);
  // Exact comparison is deliberate: the last move must land on the given end point itself, not on
  // a sum of rounded steps.
  EXPECT_EQ(senders.back()["x"], 110.3);
  EXPECT_EQ(senders.back()["y"], 10.7);
  // The grab point stays 10 from the object's left edge, so 110.3 - 10 = 100.3.
  EXPECT_DOUBLE_EQ(item->Get(Num::pos_x), 100.3);
  ASSERT_TRUE(inject.Drag(Vec2{110.3, 10.7}, Vec2{10, 10}, 0));  // at least one move
  // Three moves came from the first drag, so a total of 4 shows that a step count of 0 still made
  // one.
  EXPECT_EQ(Count("spr_item:drag"), 4);
  EXPECT_NEAR(item->Get(Num::pos_x), 0.0, 1e-9);
}

TEST_F(InjectorTest, KeysTypingAndLeavePassThroughAndSwitchedOffInputRefuses) {
  Object* field = Box("ted_name", 0, 0, 0, 0, ObjectKind::Ted);
  // The field has zero width and height, so this 100 by 20 input area is what gives the click
  // something to hit.
  scene.SetNum(*field, Num::inputrect_init, 1);
  scene.SetNum(*field, Num::inputrect_w, 100);
  scene.SetNum(*field, Num::inputrect_h, 20);
  Record("ted_name", {InputEvent::MouseLeave, InputEvent::EnterKey});
  std::vector<int> codes;
  input.SetKeySink([&](int code) { codes.push_back(code); });
  // The click has to come before typing, as Type names no target; it also leaves the pointer over
  // the field, ready for the leave event.
  ASSERT_TRUE(inject.Click("ted_name"));
  EXPECT_TRUE(inject.Type("Bob"));
  EXPECT_TRUE(inject.Key(keys::kEnter));
  EXPECT_TRUE(inject.Key(keys::kF1));
  EXPECT_TRUE(inject.Leave());
  EXPECT_EQ(field->Get(Str::text), "Bob");
  // Only the two Key calls reach the sink; the typed letters go into the text instead. Enter
  // reaches both the sink and the field's own handler.
  EXPECT_EQ(codes, (std::vector<int>{13, 112}));
  EXPECT_EQ(events, (std::vector<std::string>{"ted_name:enter_key", "ted_name:mouse_leave"}));

  input.SetEnabled(false);
  EXPECT_FALSE(inject.Click("ted_name"));
  // This point lies inside the field's input area, so the refusal comes from the switch and not
  // from a miss.
  EXPECT_FALSE(inject.Click(10, 10));
  EXPECT_FALSE(inject.Drag(Vec2{0, 0}, Vec2{5, 5}, 2));
  EXPECT_FALSE(inject.MouseMove(1, 1));
  EXPECT_FALSE(inject.Key(keys::kF1));
  EXPECT_FALSE(inject.Type("x"));
  EXPECT_TRUE(log.Contains("input is off"));
  // Sizes and text are unchanged from before the switch-off, so the refused calls had no side
  // effects on them.
  EXPECT_EQ(codes.size(), 2u);
  EXPECT_EQ(field->Get(Str::text), "Bob");
}

}  // namespace
}  // namespace platform
