/*
 * Turns an event's hint record into a pair of scene objects, a click area and a window, and moves
 * the window between closed and open with a half-second fade. An init call has to come first: it
 * stores the resolved window under its event and wires the handlers, and the later show and reset
 * calls ignore an event that is not stored. The window's own input flag serves as the open/closed
 * state. Each toggle takes a lock that the end of the fade releases, and it flips a use-item flag
 * held by reference, so that flag's owner sees the change at once.
 */
#include "game/toolkit/close_up_windows.h"

#include "game/levels/common/cursor_ids.h"
#include "game/toolkit/zone_hooks.h"
#include "game/shared/world.h"

namespace game::toolkit {

namespace {

using platform::InputEvent;
using platform::Num;
using platform::TrackTarget;
using platform::Value;


// Strips the prefix, so "win_pipes" gives "pipes"; an event without it is taken whole as the
// mini-game's name.
std::string MiniGameOf(const std::string& event) {
  return event.starts_with("win_") ? event.substr(4) : event;
}

}  // namespace

// For event "win_pipes" in zone "zz_box" the names come out as "obj_box_win_pipes_zoom" and
// "gfx_box_win_pipes_zone", so the scene's objects must follow this pattern exactly.
std::optional<CloseUpWindows::Window> CloseUpWindows::Resolve(const std::string& event) const {
  const std::optional<HintRecord> record = world_.hubs().common_impl.FindHintRecord(event);
  if (!record || !record->zz) {
    world_.hubs().ld.LogTrace({"Error in mmgZoomInit: no hint record with a zone for", event});
    return std::nullopt;
  }
  const std::string& zone = *record->zz;
  const std::string w = zone.starts_with("zz_") ? zone.substr(3) : zone;
  return Window{.zone = zone,
                .room = record->room,
                .window = "obj_" + w + "_" + event + "_zoom",
                .area = "gfx_" + w + "_" + event + "_zone"};
}

bool CloseUpWindows::Done(const std::string& event) {
  return world_.hubs().ld.CheckRequirements(event, false) == 1;
}

void CloseUpWindows::Sound(const std::optional<std::string>& name) {
  if (name && !name->empty()) world_.hubs().ld.sound.SoundSfx(*name, {});
}

// Hooks are optional: without the room module, or without an operation such as "win_pipes_open" in
// it, nothing is called.
void CloseUpWindows::RoomHook(const Window& w, const std::string& event, const std::string& hook) {
  const GameModule* room = world_.Find(w.room);
  const std::string op = event + "_" + hook;
  if (room && room->HasOperation(op)) room->CallOperation(op, Value::array());
}

void CloseUpWindows::mhoZoomInit(const std::string& event, const ZoomInitOptions& how) {
  // Membership in this set later keeps Open and Close from showing or hiding a mini-game for the
  // event.
  ho_events_.insert(event);
  mmgZoomInit(event, how);
}

void CloseUpWindows::mmgZoomInit(const std::string& event, const ZoomInitOptions& how) {
  // When the stop event (by default the event itself) is already done, nothing is stored and no
  // handler is set.
  if (Done(how.stop_event.value_or(event))) return;
  auto w = Resolve(event);
  if (!w) return;
  w->sound_in = how.sound_in;
  w->sound_out = how.sound_out;
  windows_[event] = *w;
  platform::SceneGraph& scene = world_.platform().scene();
  // The handlers run after this call has returned, so they hold their own copy of the event.
  const auto on = [this, event](void (CloseUpWindows::*op)(const std::string&)) {
    return platform::Handler{platform::kPlatformOwner, [this, event, op](const Value&) {
                               (this->*op)(event);
                             }};
  };
  scene.SetHandler(w->window, InputEvent::MouseEnter, on(&CloseUpWindows::mmgZoomMenter));
  scene.SetHandler(w->window, InputEvent::MouseLeave, on(&CloseUpWindows::mmgZoomMleave));
  scene.SetHandler(w->window, InputEvent::MouseDown, on(&CloseUpWindows::mmgZoomMdown));
  // A click anywhere around the window reaches it.
  scene.SetParams(w->window, {{"inputrect_init", 1},
                              {"inputrect_x", -1024},
                              {"inputrect_y", -1024},
                              {"inputrect_w", 2048},
                              {"inputrect_h", 2048},
                              {"input", 0},
                              {"visible", 0},
                              {"alp", 0}});
  hooks_.ZRMeventAdd("CloseAfter", w->zone, [this, event] { mmgZoomReset(event); });
  // The handler keeps only a view of the name, so the name must outlive it, as string literals do.
  const auto cursor = [this](std::string_view constant) {
    return platform::Handler{platform::kPlatformOwner,
                             [this, constant](const Value&) { ShowCursor(constant); }};
  };
  scene.SetHandler(w->area, InputEvent::MouseEnter, cursor("CURSOR_LOUPE"));
  scene.SetHandler(w->area, InputEvent::MouseLeave, cursor("CURSOR_DEFAULT"));
  scene.SetHandler(w->area, InputEvent::MouseDown, on(&CloseUpWindows::mmgZoomShow));
}

void CloseUpWindows::mmgZoomMenter(const std::string&) { ShowCursor("CURSOR_DOWN"); }

void CloseUpWindows::mmgZoomMleave(const std::string&) { ShowCursor("CURSOR_DEFAULT"); }

void CloseUpWindows::ShowCursor(std::string_view constant) {
  world_.hubs().ld.ShCur(CursorIdOf(world_.hubs().cmn, constant));
}

void CloseUpWindows::mmgZoomShow(const std::string& event) {
  const auto it = windows_.find(event);
  if (it == windows_.end()) return;
  // Taken before either branch; the release sits in the end callback of the fade that the branch
  // starts.
  world_.hubs().ld.LockCustom(kLock, 1);
  if (world_.platform().scene().GetNum(it->second.window, Num::input) != 0.0)
    Close(event, it->second);
  else
    Open(event, it->second);
}

void CloseUpWindows::Close(const std::string& event, const Window& w) {
  platform::Platform& p = world_.platform();
  platform::SceneGraph& scene = p.scene();
  const double alpha = scene.GetNum(w.window, Num::alp);
  // The fade starts from the current alpha, so there is no jump if the window is not fully opaque.
  // The callback works on copies of the event and window, and makes the window invisible only at
  // the end, since doing so earlier would hide the fade.
  p.tracks().Play(w.window, TrackTarget::Of(Num::alp), {{0.0, 0, {alpha}}, {kFade, 0, {0}}}, false,
                  [this, event, w, &scene] {
                    RoomHook(w, event, "close");
                    world_.hubs().ld.LockCustom(kLock, 0);
                    scene.SetParams(w.window, {{"visible", 0}, {"clear_bake", 1}, {"bake", 0}});
                  });
  // Input goes off at once, so the window already counts as closed while it is still fading.
  scene.SetParams(w.window, {{"input", 0}, {"bake", 1}});
  scene.SetNum(w.area, Num::input, 1);
  use_item_lock_ = false;
  Sound(w.sound_out);
  if (!Done(event) && !ho_events_.contains(event))
    world_.hubs().cmn.MiniGameHide(MiniGameOf(event));
  // The "preclose" hook runs now, as the fade begins; "close" follows from the callback when it
  // ends.
  RoomHook(w, event, "preclose");
}

void CloseUpWindows::Open(const std::string& event, const Window& w) {
  platform::Platform& p = world_.platform();
  platform::SceneGraph& scene = p.scene();
  scene.SetParams(w.window, {{"active", 1}, {"input", 1}, {"visible", 1}, {"bake", 1}});
  const double alpha = scene.GetNum(w.window, Num::alp);
  p.tracks().Play(w.window, TrackTarget::Of(Num::alp), {{0.0, 0, {alpha}}, {kFade, 0, {1}}}, false,
                  [this, event, w, &scene] {
                    RoomHook(w, event, "open");
                    world_.hubs().ld.LockCustom(kLock, 0);
                    scene.SetParams(w.window, {{"clear_bake", 1}, {"bake", 0}});
                  });
  // Area and window take input in turn: while the window is open, its large input rectangle gets
  // the click that closes it.
  scene.SetNum(w.area, Num::input, 0);
  use_item_lock_ = true;
  Sound(w.sound_in);
  if (!Done(event) && !ho_events_.contains(event))
    world_.hubs().cmn.MiniGameShow(MiniGameOf(event), {});
  RoomHook(w, event, "preopen");
}

// Shuts an open window in one step, without fade, sound or room hook; init registers it to run on
// the zone's CloseAfter event. A closed window is left untouched.
void CloseUpWindows::mmgZoomReset(const std::string& event) {
  const auto it = windows_.find(event);
  if (it == windows_.end()) return;
  platform::SceneGraph& scene = world_.platform().scene();
  if (scene.GetNum(it->second.window, Num::input) == 0.0) return;
  scene.SetParams(it->second.window, {{"alp", 0}, {"input", 0}});
  scene.SetNum(it->second.area, Num::input, 1);
  use_item_lock_ = false;
}

}  // namespace game::toolkit
