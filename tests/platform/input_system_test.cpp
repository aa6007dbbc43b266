/*
 * Feeds pointer, key and text calls to an InputSystem built over a scene graph and an invoker, and
 * checks which handlers run, in what order and with what sender record. A typical test places
 * boxes, hangs recording handlers on them, drives the input, then compares the labels collected
 * since the last Take. Hover, drag and text focus last between calls, so the order of calls
 * matters as much as their coordinates. Handlers carry an owner id, which decides whether they
 * still run after a world ends.
 */
#include "platform/input_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace platform {
namespace {

// Record hangs a handler on each event listed here. An event left out would go unrecorded, and the
// exact event lists in the tests could not notice it.
constexpr InputEvent kAllEvents[] = {
    InputEvent::MouseDown, InputEvent::MouseUp, InputEvent::MouseEnter, InputEvent::MouseLeave,
    InputEvent::DragStart, InputEvent::Drag,    InputEvent::Drop,       InputEvent::EnterKey};

class InputSystemTest : public ::testing::Test {
 protected:
  // The members are built in this order because the later ones take references to the earlier
  // ones: the invoker needs lifetime and log, the input needs scene and invoker.
  Log log;
  Lifetime lifetime;
  Invoker invoker{lifetime, log};
  SceneGraph scene{log};
  InputSystem input{scene, invoker};
  std::vector<std::string> events;  // "object:event"
  // Recorder handlers add to this together with events, but Take does not clear it. An index such
  // as senders[7] therefore counts from the start of the test.
  std::vector<Value> senders;

  // Position and size are in the parent's units, so a scaled parent changes where the box is hit.
  // The scene can delete the object by name, so a test that does so needs a new pointer from
  // another Box call.
  Object* Box(std::string_view name, double x, double y, double w, double h,
              std::string_view parent = roots::kLevel, ObjectKind kind = ObjectKind::Spr) {
    Object* o = scene.Create(kind, name, parent);
    scene.SetNum(*o, Num::pos_x, x);
    scene.SetNum(*o, Num::pos_y, y);
    scene.SetNum(*o, Num::width, w);
    scene.SetNum(*o, Num::height, h);
    // Without this flag the pointer passes over the object; tests set it back to 0 to get that.
    scene.SetNum(*o, Num::input, 1);
    return o;
  }
  // The returned handler captures the fixture itself, so it may only run while the fixture is
  // alive.
  HandlerFn Recorder(std::string label) {
    return [this, label = std::move(label)](const Value& sender) {
      events.push_back(label);
      senders.push_back(sender);
    };
  }
  // The handlers belong to the world that is current at the time of the call. A test that wants
  // its own handler for one event sets it after Record, since the later SetHandler replaces the
  // recorder.
  void Record(std::string_view name) {
    for (InputEvent e : kAllEvents)
      scene.SetHandler(name, e,
                       Handler{lifetime.Current(),
                               Recorder(std::string(name) + ":" + std::string(InputEventName(e)))});
  }
  // Hands over the labels and leaves the list empty, so the next comparison sees only what
  // happened in between.
  std::vector<std::string> Take() { return std::exchange(events, {}); }
  void Click(double x, double y) {
    input.MouseMove({x, y});
    input.MouseDown({x, y});
    input.MouseUp({x, y});
  }
};

using Events = std::vector<std::string>;

TEST_F(InputSystemTest, HandlersGetTheSenderRecordAndMouseUpGoesUnderThePointer) {
  Box("spr_btn", 0, 0, 100, 100);
  Box("spr_other", 100, 0, 100, 100);
  Record("spr_btn");
  Record("spr_other");
  // No move comes first, so the press itself must bring the hover up to date: mouse_enter is
  // recorded before mouse_down.
  input.MouseDown({10, 20});
  EXPECT_EQ(senders.back(), Value({{"name", "spr_btn"}, {"x", 10.0}, {"y", 20.0}, {"button", 1}}));
  // The button went down on spr_btn but comes up at x 150, over spr_other. The hover changes
  // first, then the object under the pointer gets mouse_up, not the one that was pressed.
  input.MouseUp({150, 20});
  EXPECT_EQ(Take(), (Events{"spr_btn:mouse_enter", "spr_btn:mouse_down", "spr_btn:mouse_leave",
                            "spr_other:mouse_enter", "spr_other:mouse_up"}));
  EXPECT_EQ(senders.back()["name"], "spr_other");
}

TEST_F(InputSystemTest, HandlersAreReplacedChainedAndRestoredExactly) {
  Box("spr_a", 0, 0, 100, 100);
  // Absent stays absent after a round trip.
  const std::optional<Handler> none = scene.GetHandler("spr_a", InputEvent::MouseDown);
  ASSERT_FALSE(none.has_value());
  // Chaining onto an absent handler gives one that runs only the added part.
  scene.SetHandler("spr_a", InputEvent::MouseDown, Chain(none, Recorder("then")));
  Click(10, 10);
  EXPECT_EQ(Take(), Events{"then"});
  // Setting an empty optional removes the handler, so the saved state can be put back without
  // asking whether there was one.
  scene.SetHandler("spr_a", InputEvent::MouseDown, none);
  EXPECT_FALSE(scene.GetHandler("spr_a", InputEvent::MouseDown).has_value());
  Click(10, 10);
  EXPECT_TRUE(Take().empty());

  // A present handler runs first in a chain and comes back unchanged.
  scene.SetHandler("spr_a", InputEvent::MouseDown, Handler{lifetime.Current(), Recorder("orig")});
  const std::optional<Handler> saved = scene.GetHandler("spr_a", InputEvent::MouseDown);
  const Handler chained = Chain(saved, Recorder("then"));
  // The chain takes over the owner of the saved handler, so it ends with the same world.
  EXPECT_EQ(chained.owner, lifetime.Current());
  scene.SetHandler("spr_a", InputEvent::MouseDown, chained);
  Click(10, 10);
  EXPECT_EQ(Take(), (Events{"orig", "then"}));

  // A one-shot handler that puts the saved one back while it runs.
  scene.SetHandler("spr_a", InputEvent::MouseDown,
                   Handler{lifetime.Current(), [&](const Value&) {
                             // This replaces the handler that is running, and the next line still
                             // uses its captures. The function being run must therefore outlive
                             // its slot in the scene.
                             scene.SetHandler("spr_a", InputEvent::MouseDown, saved);
                             events.push_back("once");
                           }});
  Click(10, 10);
  Click(10, 10);
  EXPECT_EQ(Take(), (Events{"once", "orig"}));

  // With no saved handler to take an owner from, the chain belongs to the platform; an owner
  // passed explicitly wins over the saved one.
  EXPECT_EQ(Chain(std::nullopt, Recorder("x")).owner, kPlatformOwner);
  EXPECT_EQ(Chain(saved, Recorder("x"), OwnerId{7}).owner, 7u);
}

TEST_F(InputSystemTest, EnterAndLeaveComeInPairs) {
  Box("spr_back", 0, 0, 100, 100);
  Object* top = Box("spr_top", 50, 50, 50, 50);
  Record("spr_back");
  Record("spr_top");
  input.MouseMove({10, 10});
  // Still inside spr_back and outside spr_top, which covers 50..100, so this move adds no event.
  input.MouseMove({20, 20});
  input.MouseMove({60, 60});
  input.MouseMove({300, 300});
  input.MouseMove({60, 60});
  // Hiding the object fires nothing by itself. The next move finds spr_back underneath, and only
  // then does spr_top get its mouse_leave.
  scene.SetNum(*top, Num::visible, 0);
  input.MouseMove({61, 61});
  input.Leave();
  // Nothing is hovered any more, so a second Leave must not repeat the mouse_leave.
  input.Leave();
  EXPECT_EQ(Take(), (Events{"spr_back:mouse_enter", "spr_back:mouse_leave", "spr_top:mouse_enter",
                            "spr_top:mouse_leave", "spr_top:mouse_enter", "spr_top:mouse_leave",
                            "spr_back:mouse_enter", "spr_back:mouse_leave"}));
  EXPECT_EQ(input.Hovered(), "");
}

TEST_F(InputSystemTest, ChangesUnderAStillPointerAreSeenAtItsNextMove) {
  Box("spr_back", 0, 0, 100, 100);
  Object* top = Box("spr_top", 0, 0, 20, 20);
  Object* hidden = scene.Create(ObjectKind::Obj, "obj_hidden", roots::kLevel);
  scene.SetNum(*hidden, Num::visible, 0);
  Record("spr_back");
  Record("spr_top");
  input.MouseMove({10, 10});
  scene.SetNum(*top, Num::pos_x, 50);  // moved away
  // The pointer has not moved, yet the object below it has. Skipping moves to an unchanged
  // position would leave the hover on spr_top.
  input.MouseMove({10, 10});
  scene.SetNum(*top, Num::pos_x, 0);  // back
  input.MouseMove({10, 10});
  // The object's own visible flag is untouched; a hidden parent is enough to take it out of the
  // hit test.
  scene.Attach("spr_top", "obj_hidden");  // re-parented under a hidden parent
  input.MouseMove({10, 10});
  scene.Attach("spr_top", roots::kLevel);
  scene.SetNum(*top, Num::input, 0);  // back in place, but no longer input
  // The hover is already on spr_back and spr_top no longer counts, so the expected list has
  // nothing for this move.
  input.MouseMove({10, 10});
  EXPECT_EQ(Take(), (Events{"spr_top:mouse_enter", "spr_top:mouse_leave", "spr_back:mouse_enter",
                            "spr_back:mouse_leave", "spr_top:mouse_enter", "spr_top:mouse_leave",
                            "spr_back:mouse_enter"}));
}

TEST_F(InputSystemTest, ADeletedHoveredObjectIsForgottenNotTakenForItsNamesake) {
  Box("spr_a", 0, 0, 100, 100);
  Record("spr_a");
  input.MouseMove({10, 10});
  scene.Delete("spr_a");
  // The hover is gone at once, without waiting for a move, and the deleted object gets no
  // mouse_leave.
  EXPECT_EQ(input.Hovered(), "");
  Box("spr_a", 0, 0, 100, 100);
  Record("spr_a");
  // A new object under the old name gets its own mouse_enter. If the hover were kept by name
  // alone, this move would look like one inside the same object.
  input.MouseMove({11, 11});
  EXPECT_EQ(Take(), (Events{"spr_a:mouse_enter", "spr_a:mouse_enter"}));
}

TEST_F(InputSystemTest, DragFollowsThePointerInTheParentFrameAndDropsOnTheTarget) {
  Object* zone = scene.Create(ObjectKind::Obj, "obj_zone", roots::kLevel);
  scene.SetNum(*zone, Num::scale_x, 2);
  scene.SetNum(*zone, Num::scale_y, 2);
  Object* item = Box("spr_item", 10, 10, 20, 20, "obj_zone");  // drawn on 20..60
  scene.SetNum(*item, Num::drag, 1);
  scene.SetNum(*item, Num::realdrag, 1);
  Box("spr_place", 300, 300, 100, 100);  // above the whole zone
  Record("spr_item");
  Record("spr_place");
  // The press lands on the item, since 30 lies within its drawn 20..60, but starts no drag yet;
  // drag_start comes with the first move.
  input.MouseDown({30, 30});
  input.MouseMove({40, 30});
  EXPECT_EQ(senders[2]["x"], 30.0);  // the drag starts where the button went down
  EXPECT_EQ(input.Dragged(), "spr_item");
  input.MouseMove({350, 350});
  input.MouseUp({350, 350});
  // While the drag lasts, spr_place gets no mouse_enter although the pointer is over it. That
  // comes with the release, before the drop, and mouse_up follows last.
  EXPECT_EQ(Take(), (Events{"spr_item:mouse_enter", "spr_item:mouse_down", "spr_item:drag_start",
                            "spr_item:drag", "spr_item:mouse_leave", "spr_item:drag",
                            "spr_place:mouse_enter", "spr_item:drop", "spr_place:mouse_up"}));
  // Index 7 is the drop in the list above, counted from 0.
  EXPECT_EQ(senders[7]["target"], "spr_place");
  EXPECT_DOUBLE_EQ(item->Get(Num::pos_x), 170.0);  // 10 + 320 / 2
  EXPECT_DOUBLE_EQ(item->Get(Num::pos_y), 170.0);
  EXPECT_FALSE(input.Dragging());
}

TEST_F(InputSystemTest, DropTargetLooksThroughTheDraggedSubtree) {
  Box("spr_place", 0, 0, 100, 100);
  // Starts with a value that no case expects, so a drop handler that never runs fails the first
  // comparison.
  std::string target = "unset";
  struct Case {
    double x, y;
    std::string target;
  };
  // The first point lies on the item, on its tag and on spr_place, and the target must be the
  // place below both. The second point lies on nothing.
  for (const Case& c : {Case{50, 50, "spr_place"}, Case{500, 500, ""}}) {
    Box("spr_item", 40, 40, 20, 20);
    Box("spr_item_tag", 0, 0, 20, 20, "spr_item");  // takes input, covers the item
    scene.SetHandler("spr_item", InputEvent::Drop,
                     Handler{lifetime.Current(),
                             [&](const Value& s) { target = s["target"].get<std::string>(); }});
    input.MouseMove({50, 50});
    ASSERT_TRUE(input.StartDrag("spr_item"));
    input.MouseMove({c.x + 1, c.y + 1});
    // Both a press and a release are sent, so the target is set whichever of the two ends the
    // drag.
    input.MouseDown({c.x, c.y});
    input.MouseUp({c.x, c.y});
    EXPECT_EQ(target, c.target);
    scene.Delete("spr_item");
  }
}

TEST_F(InputSystemTest, APressWithoutAMoveOrAMoveWithoutAPressIsNoDrag) {
  Object* item = Box("spr_item", 0, 0, 20, 20);
  scene.SetNum(*item, Num::drag, 1);
  scene.SetNum(*item, Num::realdrag, 1);
  Record("spr_item");
  input.MouseDown({10, 10});
  // The release is 2 units away from the press, but with no move in between it does not count as a
  // drag. The later move has no button held, so it starts none either.
  input.MouseUp({12, 10});
  input.MouseMove({15, 15});
  EXPECT_EQ(Take(), (Events{"spr_item:mouse_enter", "spr_item:mouse_down", "spr_item:mouse_up"}));
  EXPECT_DOUBLE_EQ(item->Get(Num::pos_x), 0.0);
}

TEST_F(InputSystemTest, ProgrammaticDragFollowsUntilTheNextButtonUpOrAStop) {
  Box("spr_picture", 0, 0, 100, 100);
  Object* handle = Box("obj_handle", 0, 0, 10, 10, roots::kInterface);
  // The pointer cannot hit the handle, so no hover or button events for it show up in the lists.
  // StartDrag finds it by name all the same.
  scene.SetNum(*handle, Num::input, 0);
  scene.SetNum(*handle, Num::realdrag, 1);
  Record("obj_handle");
  // Restarting the drag from its own start handler must not loop.
  scene.SetHandler("obj_handle", InputEvent::DragStart,
                   Handler{lifetime.Current(), [&](const Value&) {
                             events.push_back("start");
                             // The drag is already under way when this runs, so the inner call
                             // must not fire drag_start again; the list holds a single "start".
                             input.StartDrag("obj_handle");
                           }});
  // A press on the picture drags the handle (a mini-game's pattern).
  scene.SetHandler(
      "spr_picture", InputEvent::MouseDown,
      Handler{lifetime.Current(), [&](const Value&) { input.StartDrag("obj_handle"); }});
  input.MouseDown({50, 50});
  // The handle follows the pointer's travel from the press, not its position: 60 - 50 gives x 10
  // and 55 - 50 gives y 5.
  input.MouseMove({60, 55});
  input.MouseUp({60, 55});
  EXPECT_EQ(Take(), (Events{"start", "obj_handle:drag", "obj_handle:drop"}));
  EXPECT_DOUBLE_EQ(handle->Get(Num::pos_x), 10.0);
  EXPECT_DOUBLE_EQ(handle->Get(Num::pos_y), 5.0);

  // Without the button held it follows too; a stop ends it without a drop.
  EXPECT_TRUE(input.StartDrag("obj_handle"));
  // The second drag counts from the last pointer position: 70 - 60 is added to x 10, giving 20.
  input.MouseMove({70, 55});
  input.StopDrag();
  input.MouseMove({180, 55});
  // This press is outside spr_picture, which ends at 100, so its handler cannot start another
  // drag.
  input.MouseDown({180, 55});
  input.MouseUp({180, 55});
  EXPECT_EQ(Take(), (Events{"start", "obj_handle:drag"}));
  EXPECT_DOUBLE_EQ(handle->Get(Num::pos_x), 20.0);
  EXPECT_FALSE(input.StartDrag("obj_none"));
  EXPECT_TRUE(log.Contains("obj_none"));
}

TEST_F(InputSystemTest, ObjectsDeletedByHandlersEndTheirPartCleanly) {
  Object* item = Box("spr_item", 0, 0, 20, 20);
  scene.SetNum(*item, Num::drag, 1);
  scene.SetNum(*item, Num::realdrag, 1);
  Box("spr_place", 100, 0, 50, 50);
  Record("spr_place");
  // A use that succeeds removes the item inside its own drop handler.
  scene.SetHandler("spr_item", InputEvent::Drop,
                   Handler{lifetime.Current(), [&](const Value& s) {
                             events.push_back("drop on " + s["target"].get<std::string>());
                             scene.Delete("spr_item");
                           }});
  input.MouseDown({10, 10});
  input.MouseMove({110, 10});
  // The item is gone once its drop handler returns, but the release must still finish and hand
  // mouse_up to spr_place.
  input.MouseUp({110, 10});
  EXPECT_EQ(Take(), (Events{"spr_place:mouse_enter", "drop on spr_place", "spr_place:mouse_up"}));
  EXPECT_FALSE(input.Dragging());

  // A drag whose object goes away mid-way ends without a drop.
  item = Box("spr_item", 0, 0, 20, 20);
  scene.SetNum(*item, Num::drag, 1);
  scene.SetNum(*item, Num::realdrag, 1);
  Record("spr_item");
  // Set after Record, so it replaces only the drag recorder; the drop recorder stays in place to
  // show that no drop comes.
  scene.SetHandler("spr_item", InputEvent::Drag,
                   Handler{lifetime.Current(), [&](const Value&) { scene.Delete("spr_item"); }});
  input.MouseDown({10, 10});
  input.MouseMove({20, 10});
  EXPECT_FALSE(input.Dragging());
  input.MouseUp({20, 10});
  const Events seen = Take();
  EXPECT_EQ(std::count(seen.begin(), seen.end(), "spr_item:drop"), 0);
}

TEST_F(InputSystemTest, TheLastClickedTextFieldTakesTypingAndEnter) {
  Object* field = Box("ted_name", 0, 0, 0, 0, roots::kLevel, ObjectKind::Ted);
  scene.SetNum(*field, Num::inputrect_init, 1);  // an empty field has no drawn width
  scene.SetNum(*field, Num::inputrect_w, 200);
  scene.SetNum(*field, Num::inputrect_h, 30);
  Box("spr_ok", 0, 100, 50, 50);
  scene.SetHandler("ted_name", InputEvent::EnterKey,
                   Handler{lifetime.Current(), Recorder("enter")});
  input.TypeText("lost");  // no field clicked yet
  // The field has no size of its own, so only its 200 by 30 input rectangle lets this click hit
  // it.
  Click(10, 10);
  EXPECT_EQ(input.Focused(), "ted_name");
  Click(10, 110);  // a click elsewhere keeps the field's focus
  // The control character and the two-byte letter are dropped, leaving "Ab cd". Backspace makes it
  // "Ab c", then the \b inside the typed text erases the c before "!" is added, giving "Ab !".
  input.TypeText("Ab\x01\xc3\xa9 cd");
  input.KeyPress(keys::kBackspace);
  input.TypeText("\b!");
  EXPECT_EQ(field->Get(Str::text), "Ab !");
  input.KeyPress(keys::kEnter);
  EXPECT_EQ(Take(), Events{"enter"});
  EXPECT_EQ(senders.back()["name"], "ted_name");

  // A hidden field takes no keys.
  scene.SetNum(*field, Num::visible, 0);
  input.TypeText("x");
  input.KeyPress(keys::kEnter);
  EXPECT_EQ(field->Get(Str::text), "Ab !");
  EXPECT_TRUE(Take().empty());
  scene.Delete("ted_name");
  EXPECT_EQ(input.Focused(), "");
  // The focused field has been deleted, so this text has nowhere to go and must not reach the old
  // object.
  input.TypeText("x");
}

TEST_F(InputSystemTest, AMaskedFieldShowsAStarForEachKeyAndKeepsNoCharacter) {
  Object* field = Box("ted_secret", 0, 0, 0, 0, roots::kLevel, ObjectKind::Ted);
  scene.SetNum(*field, Num::inputrect_init, 1);
  scene.SetNum(*field, Num::inputrect_w, 200);
  scene.SetNum(*field, Num::inputrect_h, 30);
  scene.SetNum(*field, Num::mask, 1);
  Click(10, 10);
  // Four printable characters give four stars and the control character gives none. Backspace then
  // leaves three, and "Z" brings the fourth back.
  input.TypeText("pa5s\x01");
  EXPECT_EQ(field->Get(Str::text), "****");
  input.KeyPress(keys::kBackspace);
  input.TypeText("Z");
  EXPECT_EQ(field->Get(Str::text), "****");
}

TEST_F(InputSystemTest, EveryKeyCodeReachesTheKeySinkAfterTheField) {
  Object* field = Box("ted_console", 0, 0, 100, 30, roots::kLevel, ObjectKind::Ted);
  scene.SetNum(*field, Num::inputrect_init, 1);
  scene.SetNum(*field, Num::inputrect_w, 100);
  scene.SetNum(*field, Num::inputrect_h, 30);
  scene.SetHandler("ted_console", InputEvent::EnterKey,
                   Handler{lifetime.Current(), Recorder("enter")});
  input.SetKeySink([&](int code) { events.push_back(std::to_string(code)); });
  const int codes[] = {keys::kF1, keys::kF12, keys::kSpace, keys::kEscape, keys::kBackspace};
  // No field has focus here, so the codes reach the sink without one.
  for (int code : codes) input.KeyPress(code);
  EXPECT_EQ(Take(), (Events{"112", "123", "32", "27", "8"}));
  Click(10, 10);
  input.KeyPress(keys::kEnter);
  // The field's handler runs first and does not use the key up: the sink still gets 13.
  EXPECT_EQ(Take(), (Events{"enter", "13"}));
}

TEST_F(InputSystemTest, SwitchedOffInputIgnoresEveryEvent) {
  Box("spr_a", 0, 0, 100, 100);
  Record("spr_a");
  input.SetKeySink([&](int code) { events.push_back(std::to_string(code)); });
  input.SetEnabled(false);
  EXPECT_FALSE(input.MouseMove({10, 10}));
  EXPECT_FALSE(input.MouseDown({10, 10}));
  EXPECT_FALSE(input.MouseUp({10, 10}));
  EXPECT_FALSE(input.Leave());
  EXPECT_FALSE(input.KeyPress(keys::kF1));
  EXPECT_FALSE(input.TypeText("a"));
  EXPECT_TRUE(Take().empty());
  // A move made while input is off is not even remembered as the pointer position.
  EXPECT_DOUBLE_EQ(input.Pointer().x, 0.0);
  input.SetEnabled(true);
  EXPECT_TRUE(input.MouseDown({10, 10}));
  EXPECT_EQ(Take(), (Events{"spr_a:mouse_enter", "spr_a:mouse_down"}));
}

TEST_F(InputSystemTest, HandlersOfAnEndedWorldAreSkippedAndFailuresAreContained) {
  Box("spr_old", 0, 0, 100, 100);
  Record("spr_old");
  Box("spr_hud", 200, 0, 100, 100, roots::kInterface);
  scene.SetHandler("spr_hud", InputEvent::MouseDown, Handler{kPlatformOwner, Recorder("hud")});
  // spr_old stays in the scene, but its handlers carry the id of the ended world and are skipped.
  // The platform's handler on spr_hud still runs.
  lifetime.BeginNextWorld();
  Click(10, 10);
  Click(210, 10);
  EXPECT_EQ(Take(), Events{"hud"});

  std::vector<Value> errors;
  invoker.SetErrorSink([&](const Value& r) { errors.push_back(r); });
  scene.SetHandler("spr_hud", InputEvent::MouseDown, Handler{kPlatformOwner, [](const Value&) {
                                                               throw std::runtime_error("broken");
                                                             }});
  scene.SetHandler("spr_hud", InputEvent::MouseUp, Handler{kPlatformOwner, Recorder("up")});
  // The press handler throws, which must reach the error sink and go no further: the release that
  // follows still runs its own handler.
  Click(210, 10);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0]["where"], "mouse_down of 'spr_hud'");
  EXPECT_EQ(Take(), Events{"up"});
}

TEST_F(InputSystemTest, CallRunsAHandlerWithTheGivenSender) {
  Box("spr_a", 0, 0, 10, 10);
  scene.SetHandler("spr_a", InputEvent::MouseDown, Handler{lifetime.Current(), Recorder("down")});
  const Value sender = {{"sender", "spr_a"}};
  // Call needs no pointer and builds no record of its own; the handler gets exactly the sender
  // passed in.
  EXPECT_TRUE(input.Call("spr_a", InputEvent::MouseDown, sender));
  EXPECT_EQ(senders.back(), sender);
  // A missing handler and a missing object both give false; the missing object also leaves a trace
  // with its name.
  EXPECT_FALSE(input.Call("spr_a", InputEvent::MouseUp, sender));
  EXPECT_FALSE(input.Call("spr_none", InputEvent::MouseDown, sender));
  EXPECT_TRUE(log.Contains("spr_none"));
}

TEST_F(InputSystemTest, PointerIsReadInTheSceneAndInAnObjectsFrame) {
  Object* o = Box("spr_a", 100, 100, 10, 10);
  scene.SetNum(*o, Num::scale_x, 2);
  scene.SetNum(*o, Num::scale_y, 2);
  input.MouseMove({120, 140});
  EXPECT_DOUBLE_EQ(input.Pointer().y, 140.0);
  // The offset from the object's position is divided by its scale: (120 - 100) / 2 is 10 and (140
  // - 100) / 2 is 20.
  const auto local = input.PointerIn("spr_a");
  ASSERT_TRUE(local.has_value());
  EXPECT_DOUBLE_EQ(local->x, 10.0);
  EXPECT_DOUBLE_EQ(local->y, 20.0);
  EXPECT_FALSE(input.PointerIn("spr_none").has_value());
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

// Without real drag an object is picked by one press and dropped by the
// next; it never moves by itself, and the dropping press reaches nothing else.
TEST_F(InputSystemTest, PickedObjectDropsAtTheNextPressAndStaysPut) {
  Object* place = Box("spr_place", 100, 0, 50, 50);
  Object* item = Box("spr_item", 0, 0, 20, 20, roots::kInterface);
  scene.SetNum(*item, Num::drag, 1);
  Record("spr_item");
  Record("spr_place");
  std::string target;
  // Replaces the drop recorder, so the drop shows in target and not in the event list.
  scene.SetHandler("spr_item", InputEvent::Drop,
                   Handler{lifetime.Current(), [&](const Value& s) { target = s["target"]; }});
  input.MouseDown({10, 10});
  input.MouseUp({10, 10});
  // The release that ends the picking press does not drop the object.
  EXPECT_TRUE(input.Dragging());
  input.MouseMove({120, 20});
  EXPECT_DOUBLE_EQ(item->Get(Num::pos_x), 0.0);
  input.MouseDown({120, 20});
  EXPECT_FALSE(input.Dragging());
  EXPECT_EQ(target, "spr_place");
  const Events seen = Take();
  EXPECT_EQ(std::count(seen.begin(), seen.end(), "spr_place:mouse_down"), 0);
  EXPECT_NE(std::find(seen.begin(), seen.end(), "spr_item:drag_start"), seen.end());
  EXPECT_NE(std::find(seen.begin(), seen.end(), "spr_item:drag"), seen.end());
  (void)place;
}

}  // namespace
}  // namespace platform
