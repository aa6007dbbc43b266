/*
 * Wires a scene's tasks to mouse handlers and plays out each task once the player completes it.
 * MarkedTaskHoInit fills the gaps of each entry and installs the handlers, which lead to
 * MarkedTaskHo_unmark. That looks the entry up again in the current room, and Unmark then tests
 * the drop, locks input, deletes the used objects and starts the animation whose end callback
 * unlocks and reports the task. MarkedTaskHo_unmark_func is a separate route: it returns a step
 * that puts the scene straight into its finished state.
 */
#include "game/toolkit/marked_tasks.h"

#include <algorithm>

#include "game/levels/common/cursor_ids.h"
#include "game/shared/hubs.h"
#include "game/toolkit/lock_and_trace.h"
#include "game/shared/room/room_module.h"
#include "game/shared/world.h"

namespace game::toolkit {

namespace {

using platform::InputEvent;
using platform::Num;
using platform::Value;

constexpr std::string_view kDefaultGetSound = "reserved/aud_get";
constexpr std::string_view kDefaultWrongSound = "reserved/aud_wrong_apply";

std::string SceneOf(const std::string& ho_name) {
  return ho_name.starts_with("ho_") ? ho_name.substr(3) : ho_name;
}

// An empty step is skipped. The call goes through a copy, so a step that replaces or destroys the
// place it is stored in does not destroy itself while running.
void Run(const MarkedTaskEntry::Step& step) {
  if (step) {
    const MarkedTaskEntry::Step copy = step;
    copy();
  }
}

}  // namespace

// For "ho_attic" and "lamp" the zone becomes "gfx_attic_unmark_lamp_zone", the animation object
// "anm_attic_unmark_lamp", its function "unmark_lamp" and the item "spr_attic_lamp_part_1". The
// six fields filled here are dereferenced without a test elsewhere, so an entry must pass through
// this method first. pos_z_drop_item and the other sounds may stay unset.
MarkedTaskEntry MarkedTasks::WithDefaults(const MarkedTaskEntry& entry, const std::string& ho_name,
                                          const std::string& task) {
  const std::string scene = SceneOf(ho_name);
  MarkedTaskEntry e = entry;
  if (!e.zone) e.zone = "gfx_" + scene + "_unmark_" + task + "_zone";
  if (!e.obj_anim) e.obj_anim = "anm_" + scene + "_unmark_" + task;
  if (!e.animfunc) e.animfunc = "unmark_" + task;
  if (!e.item) e.item = "spr_" + scene + "_" + task + "_part_1";
  if (!e.sfx_get) e.sfx_get = std::string(kDefaultGetSound);
  if (!e.sfx_drop_wrong) e.sfx_drop_wrong = std::string(kDefaultWrongSound);
  return e;
}

// The objects must exist before this runs, since a missing one is only traced and left unwired.
// Wrap keeps earlier handlers, so a second call on the same objects adds another layer on top of
// the first.
void MarkedTasks::MarkedTaskHoInit(const std::string& ho_name, const MarkedTaskTable& arr_task) {
  // A copy: a wired step may change the scene's table.
  const MarkedTaskTable tasks = arr_task;
  for (const auto& [task, entry] : tasks) {
    const MarkedTaskEntry e = WithDefaults(entry, ho_name, task);
    // An entry with any other type gets no handlers.
    if (e.type_unmark == "dragdrop")
      WireDragDrop(ho_name, task, e);
    else if (e.type_unmark == "click")
      WireClick(ho_name, task, e);
  }
}

bool MarkedTasks::Present(const std::string& name) {
  if (world_.platform().scene().Exists(name)) return true;
  LdTrace(world_, {"Error: Object not created - " + name});
  return false;
}

void MarkedTasks::Set(const std::string& object, InputEvent event,
                      std::function<void(const Value&)> fn) {
  platform::Platform& p = world_.platform();
  // The handler belongs to whatever lifetime is current during wiring, not during the event.
  p.scene().SetHandler(object, event, platform::Handler{p.lifetime().Current(), std::move(fn)});
}

// The kept handler is called through a copy and only while its owner lives;
// an object that had none gets only the new step.
void MarkedTasks::Wrap(const std::string& object, InputEvent event,
                       std::function<void(const Value&)> then) {
  platform::Platform& p = world_.platform();
  // Read before Set below overwrites the slot.
  const std::optional<platform::Handler> kept = p.scene().GetHandler(object, event);
  Set(object, event, [&p, kept, then = std::move(then)](const Value& sender) {
    if (kept && kept->fn) {
      const platform::Handler h = *kept;
      p.invoker().Call(h.owner, "marked task kept handler", h.fn, sender);
    }
    then(sender);
  });
}

void MarkedTasks::Cursor(std::string_view constant) {
  world_.hubs().ld.ShCur(CursorIdOf(world_.hubs().cmn, constant));
}

// Picks what a click on the zone does before the task is solved. The entry's own zone_mdown wins;
// anim_idle false shows only the text, such as "need_attic_lamp"; true plays "idle_lamp" along
// with it; a string names the idle function itself.
MarkedTaskEntry::Step MarkedTasks::ZoneClick(const std::string& ho_name, const std::string& task,
                                             const MarkedTaskEntry& e) {
  if (e.zone_mdown) return e.zone_mdown;
  const std::string need = "need_" + SceneOf(ho_name) + "_" + task;
  World* w = &world_;
  const bool* idle_on = std::get_if<bool>(&e.anim_idle);
  if (idle_on && !*idle_on) return [w, need] { w->hubs().ld.ShowBbt(need, {}); };
  const std::string idle = idle_on ? "idle_" + task : std::get<std::string>(e.anim_idle);
  const std::string anim = *e.obj_anim;
  const std::optional<std::string> sfx = e.sfx_idle;
  return [w, anim, idle, need, sfx] { w->hubs().ld.Anim.Need(anim, idle, need, sfx); };
}

void MarkedTasks::WireDragDrop(const std::string& ho_name, const std::string& task,
                               const MarkedTaskEntry& e) {
  const MarkedTaskEntry::Step click = ZoneClick(ho_name, task, e);
  const std::string piece = *e.item;
  const std::string zone = *e.zone;
  // Both checks run before any wiring, so each missing object is traced, and a piece is still
  // wired when its zone is absent.
  const bool has_piece = Present(piece);
  const bool has_zone = Present(zone);
  platform::SceneGraph& scene = world_.platform().scene();
  if (has_piece) {
    scene.SetNum(piece, Num::pos_z, e.pos_z_drop_item.value_or(0.0));
    scene.SetNum(piece, Num::drag, 1);
    const std::string sound = *e.sfx_get;
    World* w = &world_;
    Wrap(piece, InputEvent::MouseDown, [w, piece, sound](const Value&) {
      platform::SceneGraph& s = w->platform().scene();
      s.SetNum(piece, Num::pos_z, kLiftedZ);
      // The companion object is hidden while the piece is carried; DropFailed shows it again.
      if (s.Exists(piece + "_sh")) s.SetNum(piece + "_sh", Num::alp, 0);
      w->hubs().ld.sound.SoundSfx(sound, {});
    });
    Wrap(piece, InputEvent::MouseEnter, [this](const Value&) { Cursor("CURSOR_GET"); });
    Wrap(piece, InputEvent::MouseLeave, [this](const Value&) { Cursor("CURSOR_DEFAULT"); });
    // Captures only the names, so the entry is read from the room's table at drop time and later
    // changes to that table count.
    Wrap(piece, InputEvent::Drop,
         [this, ho_name, task](const Value&) { MarkedTaskHo_unmark(ho_name, task); });
  }
  if (!has_zone) return;
  // The zone's earlier click is replaced, not kept.
  Set(zone, InputEvent::MouseDown, [click](const Value&) { Run(click); });
  Wrap(zone, InputEvent::MouseEnter, [this](const Value&) { Cursor("CURSOR_USE"); });
  Wrap(zone, InputEvent::MouseLeave, [this](const Value&) { Cursor("CURSOR_DEFAULT"); });
}

void MarkedTasks::WireClick(const std::string& ho_name, const std::string& task,
                            const MarkedTaskEntry& e) {
  const std::string zone = *e.zone;
  if (!Present(zone)) return;
  Wrap(zone, InputEvent::MouseDown,
       [this, ho_name, task](const Value&) { MarkedTaskHo_unmark(ho_name, task); });
  Wrap(zone, InputEvent::MouseEnter, [this](const Value&) { Cursor("CURSOR_HAND"); });
  Wrap(zone, InputEvent::MouseLeave, [this](const Value&) { Cursor("CURSOR_DEFAULT"); });
}

// Gives a copy, so a step may change the table while the task plays out. The result is empty
// without a room module, when the current room holds no tasks, or when the task is not in its
// table; the handlers then do nothing.
std::optional<MarkedTaskEntry> MarkedTasks::EntryOnScreen(const std::string& task) {
  const auto* room = world_.FindAs<RoomModule>(RoomModule::kName);
  if (!room) return std::nullopt;
  auto* holder = dynamic_cast<MarkedTasksHolder*>(world_.Find(room->GetCurrent()));
  if (!holder) return std::nullopt;
  const auto it = holder->mark_task_arr.find(task);
  if (it == holder->mark_task_arr.end()) return std::nullopt;
  return it->second;
}

void MarkedTasks::MarkedTaskHo_unmark(const std::string& ho_name, const std::string& task) {
  const std::optional<MarkedTaskEntry> entry = EntryOnScreen(task);
  if (!entry) return;
  Unmark(ho_name, task, WithDefaults(*entry, ho_name, task));
}

void MarkedTasks::Unmark(const std::string& ho_name, const std::string& task,
                         const MarkedTaskEntry& e) {
  Ld& ld = world_.hubs().ld;
  platform::SceneGraph& scene = world_.platform().scene();
  if (e.type_unmark == "dragdrop") {
    // Either test is enough for the drop to count.
    const bool on_zone =
        ld.ApplyCheck(*e.item, *e.zone, {}) || ld.ObjIntersectCheck(*e.item, *e.zone);
    if (!on_zone) {
      DropFailed(e);
      return;
    }
    // Taken before the deletions and held until the callback in PlaySuccess calls Lock(0), so
    // func_start also runs under the lock.
    ld.Lock(1);
    scene.Delete(*e.item);
    scene.Delete(*e.zone);
  } else if (e.type_unmark == "click") {
    ld.Lock(1);
    scene.Delete(*e.zone);
  } else {
    return;
  }
  Run(e.func_start);
  PlaySuccess(ho_name, task, e);
}

void MarkedTasks::PlaySuccess(const std::string& ho_name, const std::string& task,
                              const MarkedTaskEntry& e) {
  World* w = &world_;
  // Copied out because e is a temporary of MarkedTaskHo_unmark and is gone when the animation
  // ends.
  const MarkedTaskEntry::Step end = e.func_end;
  const MarkedTaskEntry::Step load = e.func_load;
  world_.hubs().ld.AnimPlay(
      *e.obj_anim, *e.animfunc,
      [w, ho_name, task, end, load] {
        Hubs& hubs = w->hubs();
        // Input is free again before the task is reported and before the steps run, so a lock
        // taken by func_end or func_load stays. The event keeps the full ho_name, as in
        // "ho_attic_unmark_lamp".
        hubs.ld.Lock(0);
        hubs.cmn.UnmarkTask(ho_name, task, std::nullopt);
        hubs.cmn.CallEventHandler(ho_name + "_unmark_" + task, {});
        Run(end);
        Run(load);
      },
      e.sfx);
}

void MarkedTasks::DropFailed(const MarkedTaskEntry& e) {
  platform::SceneGraph& scene = world_.platform().scene();
  // Without pos_z_drop_item the piece lands at kFailedDropZ, not at the 0.0 it was wired with.
  scene.SetNum(*e.item, Num::pos_z, e.pos_z_drop_item.value_or(kFailedDropZ));
  if (scene.Exists(*e.item + "_sh")) scene.SetNum(*e.item + "_sh", Num::alp, 1);
  world_.hubs().ld.sound.SoundSfx(*e.sfx_drop_wrong, {});
}

// Defaults are resolved now, while the scene is examined only when the step runs. Of the entry's
// steps only func_load is run, without func_start, func_end, a lock or a report.
std::function<void()> MarkedTasks::MarkedTaskHo_unmark_func(const std::string& task,
                                                            const MarkedTaskEntry& param,
                                                            const std::string& ho_name) {
  const MarkedTaskEntry e = WithDefaults(param, ho_name, task);
  const std::string found = "spr_" + SceneOf(ho_name) + "_" + task;
  World* w = &world_;
  return [w, e, found] {
    platform::Platform& p = w->platform();
    platform::SceneGraph& scene = p.scene();
    for (const std::string& name : {*e.item, *e.item + "_sh", *e.zone})
      if (scene.Exists(name)) scene.Delete(name);
    if (const platform::Object* anim = scene.Find(*e.obj_anim)) {
      // Frame 999 of the function: its last frame when it has fewer.
      int frame = kEndFrame;
      const Value& fns = anim->anim_functions;
      const auto fn = fns.find(*e.animfunc);
      // A "to" of 40 gives frame 40; a missing function or a "to" that is no integer leaves
      // kEndFrame.
      if (fn != fns.end() && fn->is_object() && fn->value("to", Value()).is_number_integer())
        frame = std::min(frame, (*fn)["to"].get<int>());
      p.anims().SetFrame(*e.obj_anim, frame);
    }
    // For "ho_attic" and "lamp" this is "spr_attic_lamp", made visible and open to input if the
    // scene has it.
    if (scene.Exists(found)) {
      scene.SetNum(found, Num::alp, 1);
      scene.SetNum(found, Num::input, 1);
    }
    Run(e.func_load);
  };
}

}  // namespace game::toolkit
