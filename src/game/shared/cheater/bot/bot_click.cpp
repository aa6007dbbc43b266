// Every click and drag of the bot: the click with its escalation, the
// clickable-point scan, the drag onto a place, the item use and bringing an
// inventory item into view.
#include "game/shared/cheater/bot/bot_controller.h"

#ifdef HOG_CHEATS

#include <array>
#include <memory>

#include "game/shared/cheater/bot/click_geometry.h"
#include "game/shared/hubs.h"
#include "game/shared/world.h"

namespace game::bot {

namespace {

using platform::InputEvent;
using platform::Num;

constexpr std::array<InputEvent, 4> kMouseEvents = {InputEvent::MouseEnter, InputEvent::MouseDown,
                                                    InputEvent::MouseUp, InputEvent::MouseLeave};
constexpr const char* kProbe = "bot_cache_obj";

// Takes the text between the first two underscores: "itm_key_hall" and "itm_key" both give "key",
// and a name without an underscore gives an empty string.
std::string SecondPiece(const std::string& name) {
  const std::size_t a = name.find('_');
  if (a == std::string::npos) return "";
  const std::size_t b = name.find('_', a + 1);
  return name.substr(a + 1, b == std::string::npos ? std::string::npos : b - a - 1);
}

// The handlers an object had before the scan replaced them, in the order of kMouseEvents; an empty
// slot means there was none and is restored as such.
struct Takeover {
  std::string name;
  std::array<std::optional<platform::Handler>, 4> handlers;
};

}  // namespace

bool BotController::InStorage(const std::string& object) {
  platform::SceneGraph& scene = world().platform().scene();
  const platform::Object* o = scene.Find(object);
  return o && scene.InStorage(*o);
}

// True means that a click was sent, not that the object reacted to it. An object that is absent,
// stored away or not taking input is turned down before the attempt is counted, so waiting for it
// does not use up the stages.
bool BotController::TryObjClick(const std::string& object, bool fake) {
  if (!Exists(object) || InStorage(object) || !TakesInput(object)) return false;
  const int earlier = run_.clicks.Enter(object);
  const ClickStage stage =
      StageOf(earlier, {config_.clicks_before_fake, config_.clicks_before_stop});
  if (stage == ClickStage::Refused) return false;
  std::string target = object;
  if (stage == ClickStage::Twin && Exists(TwinName(object))) target = TwinName(object);
  // The scan does not replace the ordinary click below. That one still goes out now, and a point
  // found by the scan gets its own click later.
  if (stage == ClickStage::Scan) FindClickablePoint(target);
  // Calling the handlers directly skips the pointer, so whatever covers the object on screen has
  // no say.
  if (fake || stage == ClickStage::Handlers) {
    CallHandlers(target);
    return true;
  }
  const platform::Vec2 p = ClickPointOf(target);
  BotMouseMove(p);
  BotMouseClick(p);
  return true;
}

void BotController::CallHandlers(const std::string& object) {
  platform::Platform& p = world().platform();
  for (InputEvent e : kMouseEvents) {
    // Checked before each event because the handler just called may have deleted the object.
    if (!p.scene().Exists(object)) return;
    if (p.scene().GetHandler(object, e)) p.input().Call(object, e, {{"name", object}});
  }
}

platform::Vec2 BotController::ClickPointOf(const std::string& object) {
  platform::SceneGraph& scene = world().platform().scene();
  ClickTarget target;
  if (auto placed = scene.PlacementIn(object)) {
    target.position = {placed->x, placed->y};
    target.angle = placed->ang;
  }
  // The rectangle is passed on only when the object has set one up; otherwise ClickPoint works
  // from position and angle alone.
  if (scene.GetNum(object, Num::inputrect_init) != 0.0)
    target.input_rect = platform::Rect{
        scene.GetNum(object, Num::inputrect_x), scene.GetNum(object, Num::inputrect_y),
        scene.GetNum(object, Num::inputrect_w), scene.GetNum(object, Num::inputrect_h)};
  return ClickPoint(target);
}

// Every probe's mouse-down reaches a recorder instead of the game, so the
// scan learns where the object really takes the click.
void BotController::FindClickablePoint(const std::string& object) {
  // The steps here depend on their order: replace the handlers of everything that takes input,
  // probe, put the handlers back, and only then click for real. Leaving between the first and
  // third step would keep the game deaf to the mouse.
  platform::Platform& p = world().platform();
  platform::SceneGraph& scene = p.scene();
  const platform::Object* target = scene.Find(object);
  if (!target) return;
  platform::Vec2 size = scene.DrawnSize(*target);
  if (scene.GetNum(object, Num::inputrect_init) != 0.0)
    size = {scene.GetNum(object, Num::inputrect_w), scene.GetNum(object, Num::inputrect_h)};
  // Shared with the recorders, which hold it for as long as they are installed. It is read right
  // after each probe click, so the injected click has to be delivered before BotMouseClick
  // returns.
  auto received = std::make_shared<std::string>();
  std::vector<Takeover> taken;
  std::vector<std::string> pending = scene.ChildNames(platform::roots::kApp);
  const platform::OwnerId owner = p.lifetime().Current();
  while (!pending.empty()) {
    const std::string name = pending.back();
    pending.pop_back();
    // Skips the object's children as well, since they are queued only further down.
    if (scene.GetNum(name, Num::input) == 0.0) continue;
    Takeover t{name, {}};
    // All four events are emptied, not just the press, so that the probe moves and releases do not
    // set off game logic either.
    for (std::size_t i = 0; i < kMouseEvents.size(); ++i) {
      t.handlers[i] = scene.GetHandler(name, kMouseEvents[i]);
      scene.SetHandler(name, kMouseEvents[i], std::nullopt);
    }
    scene.SetHandler(
        name, InputEvent::MouseDown,
        platform::Handler{owner, [received, name](const platform::Value&) { *received = name; }});
    taken.push_back(std::move(t));
    for (const std::string& child : scene.ChildNames(name)) pending.push_back(child);
  }
  if (!scene.Exists(kProbe)) scene.Create(platform::ObjectKind::Obj, kProbe, object);
  // As a child of the object, the probe can be set to an offset in the object's own space, and
  // PlacementIn turns that into the point for the mouse.
  scene.Attach(kProbe, object);
  // The probe must not take input, or it could catch the click meant for what lies beneath it.
  scene.SetNum(kProbe, Num::input, 0.0);
  std::optional<platform::Vec2> found;
  for (platform::Vec2 offset : ProbeOffsets(size.x, size.y)) {
    scene.SetNum(kProbe, Num::pos_x, offset.x);
    scene.SetNum(kProbe, Num::pos_y, offset.y);
    auto placed = scene.PlacementIn(kProbe);
    if (!placed) break;
    const platform::Vec2 q{placed->x, placed->y};
    received->clear();
    BotMouseMove(q);
    BotMouseClick(q);
    // The first offset whose press reaches the object itself is kept; a press caught by a child or
    // by something in front records another name and does not count.
    if (!found && *received == object) found = q;
  }
  for (const Takeover& t : taken)
    for (std::size_t i = 0; i < kMouseEvents.size(); ++i)
      scene.SetHandler(t.name, kMouseEvents[i], t.handlers[i]);
  scene.Delete(kProbe);
  if (!found) return;
  const platform::Vec2 point = *found;
  // Runs after the game's own handlers are back, so this click reaches the game and not a
  // recorder.
  Later("tmr_cheater_bot_scan_click", 0.0, [this, point] {
    BotMouseMove(point);
    BotMouseClick(point);
  });
}

// Makes the next drop of the object happen at the given point, whatever its real position then is.
// The object is moved there for the length of its own Drop handler and afterwards returned to
// where it stood when this was armed.
void BotController::ArmOneShotDrop(const std::string& drag, platform::Vec2 drop) {
  platform::Platform& p = world().platform();
  platform::SceneGraph& scene = p.scene();
  struct Armed {
    std::optional<platform::Handler> previous;
    double x = 0.0, y = 0.0;
  };
  auto armed = std::make_shared<Armed>(Armed{scene.GetHandler(drag, InputEvent::Drop),
                                             scene.GetNum(drag, Num::pos_x),
                                             scene.GetNum(drag, Num::pos_y)});
  platform::SceneGraph* graph = &scene;
  scene.SetHandler(drag, InputEvent::Drop,
                   platform::Handler{p.lifetime().Current(),
                                     [graph, armed, drag, drop](const platform::Value& sender) {
                                       // Locals only from here: putting the handler back ends this
                                       // closure.
                                       const std::shared_ptr<Armed> state = armed;
                                       const std::string name = drag;
                                       const platform::Vec2 at = drop;
                                       platform::SceneGraph& sg = *graph;
                                       // Restored before the earlier handler is called, so that a
                                       // Drop handler which that one installs is not overwritten.
                                       sg.SetHandler(name, InputEvent::Drop, state->previous);
                                       // The drop point is in scene coordinates while pos_x and
                                       // pos_y are relative to the parent. If it cannot be
                                       // converted, the object stays where it is.
                                       if (auto local = sg.SceneToLocal(sg.ParentName(name), at)) {
                                         sg.SetNum(name, Num::pos_x, local->x);
                                         sg.SetNum(name, Num::pos_y, local->y);
                                       }
                                       if (state->previous && state->previous->fn)
                                         state->previous->fn(sender);
                                       // The game's handler may have used the item up; then there
                                       // is no position to restore.
                                       if (!sg.Exists(name)) return;
                                       sg.SetNum(name, Num::pos_x, state->x);
                                       sg.SetNum(name, Num::pos_y, state->y);
                                     }});
}

// Calls end in either case: at once when one of the two has no placement, otherwise after the drop
// delay, even if the dragged object has vanished by then.
void BotController::TryObjDragDrop(const std::string& drag, const std::string& place,
                                   std::function<void()> end) {
  platform::SceneGraph& scene = world().platform().scene();
  auto from = scene.PlacementIn(drag);
  auto to = scene.PlacementIn(place);
  if (!from || !to) {
    if (end) end();
    return;
  }
  const platform::Vec2 a{from->x, from->y};
  const platform::Vec2 b{to->x, to->y};
  BotMouseMove(a);
  BotMouseDown(a);
  BotMouseMove(b);
  Later("tmr_cheater_bot_drop", kDropDelay, [this, drag, b, end = std::move(end)] {
    if (Exists(drag)) {
      // An object with realdrag set is dropped by releasing the button; another is carried without
      // holding it and dropped by a second press. The drop handler has to be armed before either.
      const bool real = world().platform().scene().GetNum(drag, Num::realdrag) != 0.0;
      ArmOneShotDrop(drag, b);
      if (real)
        BotMouseUp(b);
      else
        BotMouseDown(b);
    }
    if (end) end();
  });
}

// On false nothing was started and end is not called. On true it is called, either at once or
// after the drag.
bool BotController::TryObjUse(const std::string& drag, const std::string& place,
                              std::function<void()> end) {
  if (!Exists(drag)) return false;
  platform::SceneGraph& scene = world().platform().scene();
  const bool input = scene.GetNum(drag, Num::input) != 0.0;
  const bool draggable = scene.GetNum(drag, Num::drag) != 0.0;
  if (input && draggable) {
    if (!Exists(place)) return false;
    // Drags count in the same run_.clicks as TryObjClick, and only once the place is known to
    // exist.
    if (run_.clicks.Enter(drag) >= config_.clicks_before_stop) return false;
    TryObjDragDrop(drag, place, std::move(end));
    return true;
  }
  // Gives the game time to enable the item by itself. From zero, three calls only count up and the
  // fourth switches a flag on: input first if that is off, otherwise drag. With both off, drag
  // follows on the fifth call.
  int& waited = run_.activator[drag];
  if (waited > 2)
    scene.SetNum(drag, input ? Num::drag : Num::input, 1.0);
  else
    ++waited;
  if (end) end();
  return true;
}

// False means that the bar was just asked to show the item; true means that there is nothing to
// ask or to wait for.
bool BotController::InvObjShow(const std::string& item) {
  platform::Platform& p = world().platform();
  const std::string& carried = p.input().Dragged();
  // The item may be carried directly or inside its holder, in which case the holder is the dragged
  // object.
  if (carried == item || (!carried.empty() && p.scene().ParentName(item) == carried)) return true;
  // A chapter without the bar leaves no trace line at every use.
  constexpr const char* kBar = "obj_int_inventory";
  if (!p.scene().Exists(kBar)) return true;
  const std::string holder = "hub_int_inventory_" + SecondPiece(item);
  const std::vector<std::string> bar = p.scene().ChildNames(kBar);
  if (std::find(bar.begin(), bar.end(), holder) == bar.end()) return true;
  // Only the latest request is remembered, so the same item twice in a row is asked for once,
  // while going to another item and back asks again.
  if (run_.inv_showed == item) return true;
  run_.inv_showed = item;
  Hubs& hubs = world().hubs();
  if (hubs.interface.InventoryItemAdd) hubs.interface.InventoryItemAdd(item, {});
  return false;
}

}  // namespace game::bot

#endif  // HOG_CHEATS
