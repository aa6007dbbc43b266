/*
 * Builds end-state operations as plain data and applies them to the scene, the players and the
 * map. The makers fill only the fields their kind uses, and ApplyOne reads the same fields back,
 * so a maker and its case must change together. ApplyEndState walks a list and ApplyOne calls it
 * again for the nested list of a When. CollectNames walks the same tree without touching the
 * world.
 */
#include "game/levels/common/room_pattern/end_state.h"

#include <utility>

#include "game/levels/common/room_pattern/attach_op.h"
#include "game/shared/hubs.h"
#include "game/shared/world.h"

namespace game {

using platform::Num;

namespace {

template <EndOp::Kind kKind>
EndOp Named(std::string name) {
  return NamedMaker<EndOp, kKind>{}(std::move(name));
}

bool Holds(World& world, const EndOp& op) {
  Cmn& cmn = world.hubs().cmn;
  const bool done = cmn.IsEventDone(op.event);
  // With `started`, an event that is both started and done counts as false: the state covers only
  // the time between the two. Then `want` decides which answer passes, so Unless needs no test of
  // its own.
  const bool state = op.started ? (!done && cmn.IsEventStart(op.event)) : done;
  return state == op.want;
}

// The operations on one scene object. A replay runs every room-wide
// handler before the zone handlers, and a joint's part of one use runs before
// the next use's own end, so an end state may meet an object that another
// done step took away: gone is where live play ended, and nothing acts on it.
bool OnSceneObject(EndOp::Kind kind) {
  using K = EndOp::Kind;
  // A new kind that acts on one object belongs in this list, or ApplyOne will run it on an object
  // that is gone. Kinds that name a map room, or nothing at all, must stay out, or they would be
  // dropped for want of a scene object.
  return kind == K::Show || kind == K::Hide || kind == K::Enable || kind == K::Disable ||
         kind == K::InputOn || kind == K::InputOff || kind == K::Loop || kind == K::Deactivate ||
         kind == K::Picture ||
         kind == K::Activate || kind == K::Delete || kind == K::MoveTo || kind == K::GateOn ||
         kind == K::Visible || kind == K::Tint || kind == K::AtFrame || kind == K::FunctionAt ||
         kind == K::Depth || kind == K::InputRect;
}

// A looping function starts unless it runs already (a replay sets the same
// state again); a function that does not loop is left as it stands.
void StartIdle(World& world, const std::string& name) {
  platform::AnimPlayer& anims = world.platform().anims();
  const platform::Object* o = world.platform().scene().Find(name);
  if (o && o->Kind() == platform::ObjectKind::Vid) {
    platform::VideoPlayer& videos = world.platform().videos();
    // A video has no function to look up, so it is made to loop here; one that is already playing
    // is not started again.
    videos.SetLooped(name, true);
    if (!videos.IsPlaying(name)) videos.Play(name);
    return;
  }
  if (!o || anims.IsPlaying(name) || !o->anim_functions.is_object()) return;
  const std::string tag = o->Get(platform::Str::anim_tag);
  // The object's own tag chooses the function, and "DoAnim" stands in when it has none.
  const std::string function = tag.empty() ? "DoAnim" : tag;
  const auto it = o->anim_functions.find(function);
  if (it == o->anim_functions.end() || !it->is_object()) return;
  const auto loop = it->find("loop");
  // Only a boolean true counts as looping; a missing `loop` or one of another type leaves the
  // animation as it is.
  if (loop == it->end() || !loop->is_boolean() || !loop->get<bool>()) return;
  anims.Play(name, function);
}

void ApplyLayout(platform::SceneGraph& scene, const EndOp& op) {
  const platform::Object* object = scene.Find(op.name);
  const platform::Value* layout = nullptr;
  if (object && object->user_data.is_object()) {
    auto layouts = object->user_data.find("layouts");
    if (layouts != object->user_data.end() && layouts->is_object()) {
      auto it = layouts->find(op.event);
      if (it != layouts->end() && it->is_object()) layout = &*it;
    }
  }
  // Reached when the object, its layouts or the named layout is missing: this is traced and
  // nothing is set. Layout is not in OnSceneObject, so a missing object gets this far.
  if (!layout) return scene.Trace("Layout", op.name + " " + op.event);
  for (auto it = layout->begin(); it != layout->end(); ++it) {
    const std::optional<Num> n = platform::NumFromName(it.key());
    // Keys that name no numeric parameter and values that are not numbers are passed over, and the
    // rest of the layout still applies.
    if (n && it->is_number()) scene.SetNum(op.name, *n, it->get<double>());
  }
}

void ApplyOne(World& world, const EndOp& op) {
  platform::SceneGraph& scene = world.platform().scene();
  if (OnSceneObject(op.kind) && !scene.Exists(op.name)) return;
  switch (op.kind) {
    case EndOp::Kind::Show:
      scene.SetNum(op.name, Num::alp, 1.0);
      break;
    case EndOp::Kind::Hide:
      scene.SetNum(op.name, Num::alp, 0.0);
      break;
    case EndOp::Kind::Enable:
      scene.SetNum(op.name, Num::input, 1.0);
      scene.SetNum(op.name, Num::active, 1.0);
      break;
    case EndOp::Kind::Disable:
      scene.SetNum(op.name, Num::input, 0.0);
      scene.SetNum(op.name, Num::active, 0.0);
      break;
    case EndOp::Kind::InputOn:
      scene.SetNum(op.name, Num::input, 1.0);
      break;
    case EndOp::Kind::InputOff:
      scene.SetNum(op.name, Num::input, 0.0);
      break;
    case EndOp::Kind::Activate:
      scene.SetNum(op.name, Num::active, 1.0);
      break;
    case EndOp::Kind::Deactivate:
      scene.SetNum(op.name, Num::active, 0.0);
      break;
    case EndOp::Kind::Loop:
      scene.SetNum(op.name, Num::alp, 1.0);
      scene.SetNum(op.name, Num::active, 1.0);
      // Must come before StartIdle, which reads anim_tag to find the function. With an empty
      // `event` the object keeps the tag it has.
      if (!op.event.empty()) scene.SetParam(op.name, "anim_tag", op.event);
      StartIdle(world, op.name);
      break;
    case EndOp::Kind::Picture:
      scene.SetParam(op.name, "res", op.event);
      break;
    case EndOp::Kind::FunctionAt:
      // The function is chosen first, then the case below sets the frame, so the frame counts
      // within the new function.
      scene.SetParam(op.name, "anim_tag", op.event);
      [[fallthrough]];
    case EndOp::Kind::AtFrame:
      // A video stands at its frame as an animation does.
      if (const platform::Object* o = scene.Find(op.name);
          o && o->Kind() == platform::ObjectKind::Vid) {
        world.platform().videos().SetFrame(op.name, static_cast<int>(op.x));
      } else {
        world.platform().anims().Stop(op.name);
        world.platform().anims().SetFrame(op.name, static_cast<int>(op.x));
      }
      scene.SetNum(op.name, Num::alp, 1.0);
      break;
    case EndOp::Kind::Delete:
      scene.Delete(op.name);
      break;
    case EndOp::Kind::MoveTo:
      scene.SetNum(op.name, Num::pos_x, op.x);
      scene.SetNum(op.name, Num::pos_y, op.y);
      // An angle of 0 is a given angle and is set; only an absent one leaves the object turned as
      // it was.
      if (op.angle) scene.SetNum(op.name, Num::ang, *op.angle);
      break;
    case EndOp::Kind::GateOn:
      scene.SetNum(op.name, Num::alp, 1.0);
      scene.SetNum(op.name, Num::active, 1.0);
      scene.SetNum(op.name, Num::input, 1.0);
      break;
    case EndOp::Kind::Glow:
      world.hubs().port.GrmEventLightOn(op.name);
      break;
    case EndOp::Kind::MapVisited:
      world.hubs().common_impl.SetMapRoomVisited(op.name);
      break;
    case EndOp::Kind::MapLock:
      world.hubs().common_impl.LockMapRoom(op.name, true);
      break;
    case EndOp::Kind::Layout:
      ApplyLayout(scene, op);
      break;
    case EndOp::Kind::When:
      // Tested when the list reaches this point, not when the row was built, so the same list can
      // do more once further events are done.
      if (Holds(world, op)) ApplyEndState(world, op.then);
      break;
    case EndOp::Kind::Visible:
      scene.SetNum(op.name, Num::visible, op.x);
      break;
    case EndOp::Kind::Attach:
      ApplyAttach(scene, op);
      break;
    case EndOp::Kind::Tint:
      for (Num n : {Num::color_r, Num::color_g, Num::color_b}) scene.SetNum(op.name, n, op.x);
      break;
    case EndOp::Kind::Depth:
      scene.SetNum(op.name, Num::pos_z, op.x);
      break;
    case EndOp::Kind::InputRect:
      scene.SetNum(op.name, Num::inputrect_x, op.x);
      scene.SetNum(op.name, Num::inputrect_y, op.y);
      scene.SetNum(op.name, Num::inputrect_w, op.width);
      scene.SetNum(op.name, Num::inputrect_h, op.height);
      scene.SetNum(op.name, Num::inputrect_init, 1.0);
      scene.SetNum(op.name, Num::input, 1.0);
      break;
  }
}

}  // namespace

EndOp AtFrame(std::string name, int frame) {
  EndOp op = Named<EndOp::Kind::AtFrame>(std::move(name));
  // The frame travels in the double `x`, and ApplyOne casts it back to int.
  op.x = frame;
  return op;
}
EndOp FunctionAt(std::string name, std::string function, int frame) {
  EndOp op = AtFrame(std::move(name), frame);
  // AtFrame has filled in the name and frame; the kind must be changed as well, or the function in
  // `event` would be ignored.
  op.kind = EndOp::Kind::FunctionAt;
  op.event = std::move(function);
  return op;
}
EndOp MoveTo(std::string name, double x, double y) {
  EndOp op = Named<EndOp::Kind::MoveTo>(std::move(name));
  op.x = x;
  op.y = y;
  return op;
}
EndOp MoveTo(std::string name, double x, double y, double angle) {
  EndOp op = MoveTo(std::move(name), x, y);
  op.angle = angle;
  return op;
}
// `event` carries a function here, a resource in Picture and a layout's key in Layout. Only in
// When is it a progress event, which is why CollectNames takes it as one there alone.
EndOp LoopFunction(std::string name, std::string function) {
  EndOp op = Named<EndOp::Kind::Loop>(std::move(name));
  op.event = std::move(function);
  return op;
}
EndOp Picture(std::string name, std::string picture) {
  EndOp op = Named<EndOp::Kind::Picture>(std::move(name));
  op.event = std::move(picture);
  return op;
}
EndOp Layout(std::string name, std::string layout) {
  EndOp op = Named<EndOp::Kind::Layout>(std::move(name));
  op.event = std::move(layout);
  return op;
}
EndOp When(std::string event, EndState then, bool started) {
  EndOp op = Named<EndOp::Kind::When>({});
  op.event = std::move(event);
  op.started = started;
  op.then = std::move(then);
  return op;
}
// Holds while the event is not done, which includes an event that has started but not finished.
EndOp Unless(std::string event, EndState then) {
  EndOp op = When(std::move(event), std::move(then));
  op.want = false;
  return op;
}
// Nested from the last event out; no events: `then`, under a test that holds.
EndOp WhenAll(const std::vector<std::string>& events, EndState then) {
  if (events.empty()) return Unless({}, std::move(then));
  // For events {a, b} the first pass wraps `then` in When(b) and the second wraps that in When(a),
  // giving When(a, {When(b, then)}). Each pass leaves a list of one, so front() is the whole nest.
  for (auto e = events.rbegin(); e != events.rend(); ++e) then = {When(*e, std::move(then))};
  return then.front();
}

// Order counts, as a later operation overrides an earlier one: Hide then Show of one object ends
// at alpha 1, and whatever follows its Delete is skipped if it needs the object.
void ApplyEndState(World& world, const EndState& ops) {
  for (const EndOp& op : ops) ApplyOne(world, op);
}

EndOp Visible(std::string name, bool visible) {
  EndOp op;
  op.kind = EndOp::Kind::Visible;
  op.name = std::move(name);
  op.x = visible ? 1.0 : 0.0;
  return op;
}

EndOp Depth(std::string name, double z) {
  EndOp op = Named<EndOp::Kind::Depth>(std::move(name));
  op.x = z;
  return op;
}

EndOp InputRect(std::string name, const InputArea& area) {
  EndOp op = Named<EndOp::Kind::InputRect>(std::move(name));
  op.x = area.x;
  op.y = area.y;
  op.width = area.width;
  op.height = area.height;
  return op;
}

EndOp Tint(std::string name, double value) {
  EndOp op;
  op.kind = EndOp::Kind::Tint;
  op.name = std::move(name);
  op.x = value;
  return op;
}

// Appends to both lists without clearing them or dropping duplicates, so a caller can gather
// several end states into the same pair.
void CollectNames(const EndState& ops, std::vector<std::string>& objects,
                  std::vector<std::string>& events) {
  for (const EndOp& op : ops) {
    switch (op.kind) {
      case EndOp::Kind::MapVisited:
      case EndOp::Kind::MapLock:
        // These names are map rooms, not objects of the scene.
        break;
      case EndOp::Kind::Layout:
        objects.push_back(op.name);
        break;
      case EndOp::Kind::When:
        // A condition on no event (all of none) names none.
        if (!op.event.empty()) events.push_back(op.event);
        // The nested names are taken whether or not the condition holds now, since it may hold
        // later.
        CollectNames(op.then, objects, events);
        break;
      case EndOp::Kind::Attach:
        objects.push_back(op.name);
        objects.insert(objects.end(), op.objects.begin(), op.objects.end());
        break;
      default:
        // A new kind lands here and has its name taken as an object; one whose name means
        // something else needs its own case.
        objects.push_back(op.name);
    }
  }
}

}  // namespace game
