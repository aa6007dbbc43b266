#include <gtest/gtest.h>

#include "platform/input_system.h"

namespace platform {
namespace {

// While the test bot runs, game code can neither start a drag nor refuse a
// drop; the pointer's own drags go on, and "off" gives the real operations
// back.
TEST(DragSuppression, GameDragsWaitWhilePointerDragsGoOn) {
  Log log;
  Lifetime lifetime;
  Invoker invoker{lifetime, log};
  SceneGraph scene{log};
  InputSystem input{scene, invoker};
  Object* item = scene.Create(ObjectKind::Spr, "inv_key", roots::kLevel);
  for (auto [n, v] : {std::pair{Num::pos_x, 100.0},
                      {Num::pos_y, 100.0},
                      {Num::width, 40.0},
                      {Num::height, 40.0},
                      {Num::drawoff_x, -20.0},
                      {Num::drawoff_y, -20.0},
                      {Num::input, 1.0},
                      {Num::drag, 1.0},
                      {Num::realdrag, 1.0}})
    scene.SetNum(*item, n, v);

  input.SetGameDragsSuppressed(true);
  EXPECT_FALSE(input.StartDrag("inv_key"));
  EXPECT_FALSE(input.Dragging());
  input.MouseMove({100, 100});
  input.MouseDown({100, 100});
  input.MouseMove({300, 300});
  ASSERT_EQ(input.Dragged(), "inv_key");
  input.StopDrag();  // a refused drop does nothing now
  EXPECT_EQ(input.Dragged(), "inv_key");
  input.EndDrag();  // the end of a world ends it anyway
  EXPECT_FALSE(input.Dragging());
  input.MouseUp({300, 300});

  input.SetGameDragsSuppressed(false);
  EXPECT_TRUE(input.StartDrag("inv_key"));
  input.StopDrag();
  EXPECT_FALSE(input.Dragging());
}

}  // namespace
}  // namespace platform
