/*
 * Runs a room change as a chain of phases: Switch stores the rooms involved under a phase id and
 * starts an animation with that id, and EventAnimEnd later calls the method that reads the record
 * and goes on. Through black, the leaving room is closed before the coming one opens; in the
 * cross-fade both can stand on the level at once. Interface input is off from the start of a
 * switch until its last phase ends. Room steps may call Switch themselves, and requests_ then
 * tells a phase end that a newer transition has begun.
 */
#include "game/shared/room/room_module.h"

#include <fmt/format.h>

#include "game/shared/common/open_note.h"
#include "game/shared/hubs.h"
#include "game/shared/module_paths.h"
#include "game/shared/room/room_look.h"
#include "game/shared/world.h"

namespace game {

using platform::Num;
using platform::Value;

void RoomModule::Init() {
  current_.reset();
  event_anim_end_.clear();
  is_autosave_ = false;
  EnsureHub();
  // The cast gives null for a missing module as well as for one of another type, and the switcher
  // then works without animations.
  if (auto* look = dynamic_cast<RoomLook*>(world().LoadModule(paths::kRoomImpl)))
    look->Init();
  else
    world().log().Write("room.Init: the transition look room_impl is not present; skipped");
}

// The hub comes with the framework's scene data; a world without it still
// needs somewhere out of view to park rooms.
void RoomModule::EnsureHub() {
  platform::SceneGraph& scene = world().platform().scene();
  if (scene.Exists(kHub)) return;
  world().log().Write("room.Init: no 'room_hub' in the scene data; an empty one is made");
  if (scene.Create(platform::ObjectKind::Obj, kHub, platform::roots::kLevel))
    scene.SetNum(kHub, Num::visible, 0.0);
}

RoomLook* RoomModule::look() const { return world().FindAs<RoomLook>("room_impl"); }

void RoomModule::Define(const std::string& object) {
  world().platform().scene().Attach(object, kHub);
}

void RoomModule::Switch(const std::string& target) {
  ++requests_;
  // Without a look the black path is taken too. There each phase end is called directly, so the
  // whole change is over when Switch returns.
  RoomLook* l = look();
  if (l && !l->ViaBlackScreen())
    SwitchWithoutBlack(target);
  else
    SwitchWithBlack(target);
}

void RoomModule::SwitchWithBlack(const std::string& target) {
  platform::SceneGraph& scene = world().platform().scene();
  RoomLook* l = look();
  world().hubs().interface.InterfaceSetInput(false);
  // Written before any step runs, because HideEndWithBlack learns both rooms from this record
  // alone. With no room on screen "curroom" is null, which RecordText reads as absent.
  event_anim_end_.insert_or_assign(
      std::string(kHideWithBlack),
      Value{{"curroom", current_ ? Value(*current_) : Value()}, {"newroom", target}});
  if (l) {
    const std::string black = l->BlackName();
    scene.Attach(black, platform::roots::kLevel);
    l->PlaceBlack();
    scene.SetNum(black, Num::active, 1.0);
    scene.SetNum(black, Num::visible, 1.0);
    // Starts fully transparent; ShowBlack then fades it in over the leaving room.
    scene.SetNum(black, Num::alp, 0.0);
  }
  if (!current_) {
    HideEndWithBlack();
    return;
  }
  // A copy, since PreClose can reach Switch, and a nested change may assign current_ while the
  // name is still needed here.
  const std::string leaving = *current_;
  Execute(leaving, &SceneModule::PreClose);
  SetFlags(leaving, 0.0, 0.0);
  if (l)
    l->ShowBlack(std::string(kHideWithBlack));
  else
    HideEndWithBlack();
}

void RoomModule::HideEndWithBlack() {
  platform::SceneGraph& scene = world().platform().scene();
  // Taken before any room step: if the count is 4 here and Close calls Switch, it becomes 5 and
  // Superseded(4) is true.
  const unsigned request = requests_;
  const std::optional<std::string> leaving = RecordText(kHideWithBlack, "curroom");
  const std::optional<std::string> coming = RecordText(kHideWithBlack, "newroom");
  if (leaving) {
    CloseLeaving(*leaving);
    // SwitchWithBlack cleared this flag for the fade; the parked room gets it back.
    scene.SetNum(*leaving, Num::active, 1.0);
    // Its Close asked for another room and the fade-in began again; at its
    // end the newest target comes, and the room is not closed twice.
    if (Superseded(request)) {
      ForgetLeaving();
      return;
    }
  }
  // Comes after the leaving room's Close and before current_ changes, so the save sees the old
  // room closed but still named as current.
  SaveIfAutosave();
  if (!coming) return;
  // Set before PreOpen, so that a Switch made from there records this room as the one to leave and
  // closes it in turn.
  current_ = *coming;
  event_anim_end_.insert_or_assign(std::string(kShowWithBlack), Value{{"room", *coming}});
  scene.Attach(*coming, platform::roots::kLevel);
  Execute(*coming, &SceneModule::PreOpen);
  // Follows PreOpen and so overrides flags set there: the room stays without input and inactive
  // until the black has gone.
  SetFlags(*coming, 0.0, 0.0);
  scene.SetNum(*coming, Num::visible, 1.0);
  scene.SetNum(*coming, Num::alp, 1.0);
  // Its PreOpen asked for another room: the fade-out would replace the
  // fade-in that request started, and the request would be lost.
  if (Superseded(request)) return;
  RoomLook* l = look();
  if (!l) {
    ShowEndWithBlack();
    return;
  }
  const std::string black = l->BlackName();
  // Over the room just attached.
  scene.Attach(black, platform::roots::kLevel);
  l->PlaceBlack();
  // Set again in full, because when the game starts its first room no fade-in has brought the
  // black screen to alpha 1.
  scene.SetNum(black, Num::active, 1.0);
  scene.SetNum(black, Num::visible, 1.0);
  scene.SetNum(black, Num::alp, 1.0);
  l->HideBlack(std::string(kShowWithBlack));
}

void RoomModule::ShowEndWithBlack() {
  platform::SceneGraph& scene = world().platform().scene();
  const unsigned request = requests_;
  const std::optional<std::string> coming = RecordText(kShowWithBlack, "room");
  if (coming) {
    // Precedes Open, so a room that turns its own input off in Open keeps it off. The active flag
    // below is written after Open and overrides it.
    scene.SetNum(*coming, Num::input, 1.0);
    Execute(*coming, &SceneModule::Open);
  }
  // Its Open asked for another room (an open check straight after a
  // mini-game's win): that transition has begun and owns the black screen.
  if (Superseded(request)) return;
  world().hubs().interface.InterfaceSetInput(true);
  if (coming) scene.SetNum(*coming, Num::active, 1.0);
  // Only the transition that finishes parks the black screen; clearing it for a superseded one
  // would uncover the newer change halfway.
  if (RoomLook* l = look()) {
    const std::string black = l->BlackName();
    scene.SetNum(black, Num::active, 0.0);
    scene.SetNum(black, Num::visible, 0.0);
    scene.SetNum(black, Num::alp, 0.0);
    scene.Attach(black, kHub);
  }
}

// Needs a look: Switch comes here only after finding one, so the pointer is used unchecked.
void RoomModule::SwitchWithoutBlack(const std::string& target) {
  platform::SceneGraph& scene = world().platform().scene();
  RoomLook* l = look();
  world().hubs().interface.InterfaceSetInput(false);
  event_anim_end_.insert_or_assign(
      std::string(kHideWithoutBlack),
      Value{{"curroom", current_ ? Value(*current_) : Value()}, {"newroom", target}});
  if (current_) {
    const std::string leaving = *current_;
    Execute(leaving, &SceneModule::PreClose);
    scene.SetNum(leaving, Num::input, 0.0);
    l->Hide(std::string(kHideWithoutBlack), leaving);
  } else {
    // No room to fade out, so the hide phase ends at once; its record holds no leaving room and
    // only the autosave can follow.
    HideEndWithoutBlack();
  }
  // The target counts as current while the old room still fades, so GetCurrent already names it
  // and the hide phase must take the leaving room from its record.
  current_ = target;
  event_anim_end_.insert_or_assign(std::string(kShowWithoutBlack), Value{{"room", target}});
  scene.Attach(target, platform::roots::kLevel);
  Execute(target, &SceneModule::PreOpen);
  // Unlike the black path, the room is active during its fade-in; only its input waits for
  // ShowEndWithoutBlack.
  SetFlags(target, 0.0, 1.0);
  scene.SetNum(target, Num::visible, 1.0);
  scene.SetNum(target, Num::alp, 0.0);
  l->Show(std::string(kShowWithoutBlack), target);
}

void RoomModule::HideEndWithoutBlack() {
  if (const std::optional<std::string> leaving = RecordText(kHideWithoutBlack, "curroom"))
    CloseLeaving(*leaving);
  SaveIfAutosave();
}

void RoomModule::ShowEndWithoutBlack() {
  const unsigned request = requests_;
  const std::optional<std::string> coming = RecordText(kShowWithoutBlack, "room");
  if (coming) {
    world().platform().scene().SetNum(*coming, Num::input, 1.0);
    Execute(*coming, &SceneModule::Open);
  }
  // The newer transition has switched interface input off for itself and will switch it on at its
  // own end.
  if (Superseded(request)) return;
  world().hubs().interface.InterfaceSetInput(true);
}

void RoomModule::CloseLeaving(const std::string& room) {
  Execute(room, &SceneModule::Close);
  world().platform().scene().Attach(room, kHub);
  // Runs after the room's Close, so a note left open does not stay up over the next room.
  CloseOpenNote(world().hubs());
}

void RoomModule::ForgetLeaving() {
  // By now the record is the one the newer Switch wrote. Its "curroom" still names the room just
  // closed, as current_ had not changed, and nulling it prevents a second Close.
  auto it = event_anim_end_.find(kHideWithBlack);
  if (it != event_anim_end_.end() && it->second.is_object()) it->second["curroom"] = Value();
}

void RoomModule::SaveIfAutosave() {
  if (is_autosave_) world().hubs().common.SaveAll();
}

void RoomModule::EventAnimEnd(const std::string& phase) {
  if (phase == kHideWithBlack)
    HideEndWithBlack();
  else if (phase == kShowWithBlack)
    ShowEndWithBlack();
  else if (phase == kHideWithoutBlack)
    HideEndWithoutBlack();
  else if (phase == kShowWithoutBlack)
    ShowEndWithoutBlack();
  else if (phase != "show")
    world().log().Write(fmt::format("room.EventAnimEnd: unknown phase '{}'", phase));
}

void RoomModule::SetCurrentRoomActive(bool on) {
  if (!current_) return;
  if (on) world().hubs().common.SetMultiTouch(*current_);
  world().platform().scene().SetNum(*current_, Num::active, on ? 1.0 : 0.0);
}

void RoomModule::SetCurrentRoomInput(bool on) {
  if (!current_) return;
  world().platform().scene().SetNum(*current_, Num::input, on ? 1.0 : 0.0);
}

// The toolkit's extra lifecycle hooks run around each step, through the hub
// (this layer does not know the toolkit); a world without it runs none.
void RoomModule::Execute(const std::string& room, bool (SceneModule::*operation)()) {
  if (room.empty()) return;
  const char* step = operation == &SceneModule::PreOpen    ? "PreOpen"
                     : operation == &SceneModule::Open     ? "Open"
                     : operation == &SceneModule::PreClose ? "PreClose"
                                                           : "Close";
  const auto hooks = [this, &room, step](const char* when) {
    Ld& ld = world().hubs().ld;
    if (ld.ZRMeventRun) ld.ZRMeventRun(std::string(step) + when, room);
  };
  // Hook names join step and moment, such as "PreOpenBefore" and "PreOpenAfter". They run even
  // when no module answers to the room's name.
  hooks("Before");
  if (auto* module = world().FindAs<SceneModule>(room)) (module->*operation)();
  hooks("After");
}

std::optional<std::string> RoomModule::RecordText(std::string_view phase, const char* field) const {
  auto it = event_anim_end_.find(phase);
  // A missing record, a missing field and a null field all give nullopt, so callers need a single
  // test.
  if (it == event_anim_end_.end() || !it->second.is_object()) return std::nullopt;
  const Value& v = it->second.value(field, Value());
  if (!v.is_string()) return std::nullopt;
  return v.get<std::string>();
}

void RoomModule::SetFlags(const std::string& object, double input, double active) {
  platform::SceneGraph& scene = world().platform().scene();
  scene.SetNum(object, Num::input, input);
  scene.SetNum(object, Num::active, active);
}

}  // namespace game
