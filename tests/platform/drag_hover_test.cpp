// Hover changes while a drag is under way: drag-enter and drag-leave for the
// objects that handle them, the plain pair for the rest, driven by the
// injector's press, moves and release.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/injector.h"
#include "platform/input_system.h"

namespace platform {
namespace {

using HeardEvents = std::vector<std::string>;

constexpr InputEvent kDragHoverEvents[] = {InputEvent::MouseEnter, InputEvent::MouseLeave,
                                           InputEvent::DragEnter, InputEvent::DragLeave};

class DragHoverTest : public ::testing::Test {
 protected:
  Log log;
  Lifetime lifetime;
  Invoker invoker{lifetime, log};
  SceneGraph scene{log};
  InputSystem input{scene, invoker};
  Injector inject{input, scene};
  HeardEvents events;

  DragHoverTest() {
    // Three cells in a row and an invisible real-drag object that a press
    // on a cell starts dragging, as a board game does.
    for (int i = 0; i < 3; ++i) Box(Cell(i), 100.0 * i, 0, 100, 100);
    Object* drag = Box("obj_drag", 0, 300, 10, 10);
    scene.SetNum(*drag, Num::drag, 1);
    scene.SetNum(*drag, Num::realdrag, 1);
    On("obj_drag", InputEvent::Drop);
  }

  static std::string Cell(int i) { return "obj_cell_" + std::to_string(i); }
  Object* Box(const std::string& name, double x, double y, double w, double h) {
    Object* o = scene.Create(ObjectKind::Obj, name, roots::kLevel);
    scene.SetNum(*o, Num::pos_x, x);
    scene.SetNum(*o, Num::pos_y, y);
    scene.SetNum(*o, Num::width, w);
    scene.SetNum(*o, Num::height, h);
    scene.SetNum(*o, Num::input, 1);
    return o;
  }
  void On(const std::string& name, InputEvent e) {
    const std::string label = name + ":" + std::string(InputEventName(e));
    scene.SetHandler(name, e, Handler{lifetime.Current(), [this, label](const Value&) {
                                        events.push_back(label);
                                      }});
  }
  void PressStartsTheDrag(const std::string& cell) {
    scene.SetHandler(cell, InputEvent::MouseDown,
                     Handler{lifetime.Current(), [this, cell](const Value&) {
                               events.push_back(cell + ":mouse_down");
                               input.StartDrag("obj_drag");
                             }});
  }
  std::vector<std::string> Hover() {
    std::vector<std::string> out;
    for (const std::string& e : std::exchange(events, {}))
      if (e.find("enter") != std::string::npos || e.find("leave") != std::string::npos ||
          e.find("drop") != std::string::npos)
        out.push_back(e);
    return out;
  }
};

TEST_F(DragHoverTest, CellsWithDragHandlersHearThemAndTheRestThePlainPair) {
  for (int i = 0; i < 3; ++i) {
    PressStartsTheDrag(Cell(i));
    for (InputEvent e : kDragHoverEvents) On(Cell(i), e);
  }
  // Cell 2 handles only the drag's enter: its leave stays plain.
  scene.SetHandler(Cell(2), InputEvent::DragLeave, std::nullopt);
  // A bystander with no drag handlers at all.
  Box("spr_plain", 300, 0, 100, 100);
  On("spr_plain", InputEvent::MouseEnter);
  On("spr_plain", InputEvent::MouseLeave);

  // The press starts a real drag: the injector holds the button to the end.
  ASSERT_TRUE(inject.Drag(Vec2{50, 50}, Vec2{450, 50}, 4));
  EXPECT_EQ(Hover(),
            (HeardEvents{"obj_cell_0:mouse_enter", "obj_cell_0:drag_leave", "obj_cell_1:drag_enter",
                         "obj_cell_1:drag_leave", "obj_cell_2:drag_enter", "obj_cell_2:mouse_leave",
                         "spr_plain:mouse_enter", "spr_plain:mouse_leave", "obj_drag:drop"}));
  // With the button up again, the cells hear the plain pair.
  input.MouseMove({150, 50});
  input.MouseMove({50, 50});
  EXPECT_EQ(Hover(), (HeardEvents{"obj_cell_1:mouse_enter", "obj_cell_1:mouse_leave",
                                  "obj_cell_0:mouse_enter"}));
}

TEST_F(DragHoverTest, TheDraggedObjectNeverHearsTheDragPair) {
  for (InputEvent e : kDragHoverEvents) {
    On("obj_drag", e);
    On(Cell(0), e);
  }
  // Pressed on the drag object itself, which then follows the pointer.
  input.MouseMove({5, 305});
  input.MouseDown({5, 305});
  input.MouseMove({50, 50});
  input.MouseUp({50, 50});
  const HeardEvents heard = Hover();
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "obj_drag:drag_enter"), 0);
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "obj_drag:drag_leave"), 0);
  ASSERT_GE(heard.size(), 4u);
  EXPECT_EQ(HeardEvents(heard.begin(), heard.begin() + 4),
            (HeardEvents{"obj_drag:mouse_enter", "obj_drag:mouse_leave", "obj_cell_0:drag_enter",
                         "obj_drag:drop"}));
}

TEST_F(DragHoverTest, DragThroughPressesMovesOverEachObjectAndReleases) {
  for (int i = 0; i < 3; ++i) {
    PressStartsTheDrag(Cell(i));
    On(Cell(i), InputEvent::DragEnter);
    On(Cell(i), InputEvent::DragLeave);
  }
  ASSERT_TRUE(inject.DragThrough({Cell(0), Cell(2), Cell(1)}));
  EXPECT_EQ(Hover(),
            (HeardEvents{"obj_cell_0:drag_leave", "obj_cell_2:drag_enter", "obj_cell_2:drag_leave",
                         "obj_cell_1:drag_enter", "obj_drag:drop"}));
  EXPECT_FALSE(input.Dragging());

  // A missing object ends the walk, still with the release.
  EXPECT_FALSE(inject.DragThrough({Cell(0), "obj_missing", Cell(2)}));
  EXPECT_FALSE(input.Dragging());
  EXPECT_FALSE(input.ButtonDown());
  EXPECT_EQ(Hover(), (HeardEvents{"obj_drag:drop"}));
  EXPECT_FALSE(inject.DragThrough({"obj_missing"}));
}

}  // namespace
}  // namespace platform
