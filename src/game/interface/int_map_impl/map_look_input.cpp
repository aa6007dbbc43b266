// The map's input: closing, the bonus-room buttons, the rooms' hover popup
// and travel, and the part arrows of the bonus chapter's screen.
#include <array>

#include <fmt/format.h>

#include "game/interface/int_map_impl/map_look.h"
#include "game/interface/int_map_impl/map_scene.h"
#include "game/shared/hubs.h"
#include "game/shared/interface/widgets/int_map/map_widget.h"
#include "game/shared/interface/widgets/overlays/overlay_anim.h"
#include "game/shared/room/room_module.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game {

using platform::InputEvent;
using platform::Num;
using platform::TrackTarget;
using platform::Value;

namespace {

// One bonus button: the object that is clicked, the name handed to the dialog button hover calls,
// and the room to enter. The room here is the full module name with "rm_", unlike the bare names
// in kMapRooms, because ButtonDown looks it up as it stands.
struct BonusButton {
  std::string_view object;
  std::string_view hover_name;
  std::string_view room;
};

constexpr std::array<BonusButton, 3> kBonusButtons = {{
    {"obj_map_btn_collectibles2", "map_btn_collectibles2", "rm_collectibles2"},
    {"obj_map_btn_collectibles", "map_btn_collectibles", "rm_collectibles"},
    {"obj_map_btn_achiev", "map_btn_achiev", "rm_achievements"},
}};

// The first arrow leads to part 2, the second back to part 1.
struct PartArrow {
  std::string_view object;
  int part;
};
constexpr std::array<PartArrow, 2> kArrows = {{{kMapPartArrows[0], 2}, {kMapPartArrows[1], 1}}};

// Placement of the hover popup, in the coordinates of kGeneral: an offset from the room's area,
// then the limits that MarkerMEnter applies to the result.
constexpr double kPopupOffsetX = 200;
constexpr double kPopupOffsetY = -100;
constexpr double kPopupRightmost = 1100;
constexpr double kPopupMirroredX = 850;
constexpr double kPopupTopmost = 100;

// Handlers look the map up at each event instead of keeping a pointer to it, so the result has to
// be checked for null before use.
MapLook* Self(World* w) { return w->FindAs<MapLook>(MapLook::kName); }

// Closing goes through the MapWidget instead of starting the fade here.
void CloseMap(World& w) {
  if (auto* core = w.FindAs<MapWidget>(MapWidget::kName)) core->Close();
}

platform::Handler On(World* w, std::function<void(MapLook&)> fn) {
  return platform::Handler{w->platform().lifetime().Current(), [w, fn](const Value&) {
                             if (MapLook* look = Self(w)) fn(*look);
                           }};
}

// The view is captured without copying its text, so it must point to storage that outlives the
// handler; the callers pass string literals.
platform::Handler Cursor(World* w, std::string_view constant) {
  return platform::Handler{w->platform().lifetime().Current(),
                           [w, constant](const Value&) { overlays::SetCursor(*w, constant); }};
}

}  // namespace

void MapLook::BindInput() {
  World* w = &world();
  platform::SceneGraph& scene = w->platform().scene();
  BindButton(kClose, "map_btn_close", [w] { CloseMap(*w); });
  if (scene.Exists(kBackdrop)) {
    scene.SetHandler(kBackdrop, InputEvent::MouseDown, On(w, [w](MapLook&) { CloseMap(*w); }));
    scene.SetHandler(kBackdrop, InputEvent::MouseEnter, Cursor(w, "CURSOR_DOWN"));
    scene.SetHandler(kBackdrop, InputEvent::MouseLeave, Cursor(w, "CURSOR_DEFAULT"));
  }
  BindArrows();
  for (const BonusButton& button : kBonusButtons) {
    map_scene::Show(Quiet(), button.object, true);
    const std::string room(button.room);
    BindButton(button.object, button.hover_name, [w, room] {
      if (MapLook* look = Self(w)) look->ButtonDown(room);
    });
  }
  BindRooms();
}

// Gives one object its press and hover handlers; an object that does not exist is skipped. The
// callback and the hover name are copied into the handlers, since both parameters are gone by the
// time an event arrives.
void MapLook::BindButton(std::string_view object, std::string_view hover_name,
                         const std::function<void()>& on_down) {
  World* w = &world();
  platform::SceneGraph& scene = w->platform().scene();
  if (!scene.Exists(object)) return;
  const platform::OwnerId owner = w->platform().lifetime().Current();
  const std::string name(hover_name);
  scene.SetHandler(object, InputEvent::MouseDown,
                   platform::Handler{owner, [on_down](const Value&) { on_down(); }});
  scene.SetHandler(object, InputEvent::MouseEnter,
                   platform::Handler{owner, [w, name](const Value&) {
                                       w->hubs().common_impl.DialogButtonMouseEnter(name);
                                     }});
  scene.SetHandler(object, InputEvent::MouseLeave,
                   platform::Handler{owner, [w, name](const Value&) {
                                       w->hubs().common_impl.DialogButtonMouseLeave(name);
                                     }});
}

// No leave handler: the popup stays where it was last placed.
void MapLook::BindRooms() {
  World* w = &world();
  platform::SceneGraph& scene = w->platform().scene();
  for (const auto& [room, state] : rooms_) {
    const std::string popup = MapRoomObjects(state.screen, room).popup;
    if (!map_scene::Exists(OnScreen(), popup)) continue;
    scene.SetNum(popup, Num::input, 1.0);
    // The handlers get their own copy of the key, because Init clears rooms_ and a reference into
    // it would dangle.
    const std::string name = room;
    scene.SetHandler(popup, InputEvent::MouseDown,
                     On(w, [name](MapLook& look) { look.MarkerMDown(name); }));
    scene.SetHandler(popup, InputEvent::MouseEnter,
                     On(w, [name](MapLook& look) { look.MarkerMEnter(name); }));
  }
}

void MapLook::BindArrows() {
  World* w = &world();
  platform::SceneGraph& scene = w->platform().scene();
  for (const PartArrow& arrow : kArrows) {
    if (!scene.Exists(arrow.object)) continue;
    const int part = arrow.part;
    scene.SetHandler(arrow.object, InputEvent::MouseDown,
                     On(w, [part](MapLook& look) { look.ArrowMDown(part); }));
    scene.SetHandler(arrow.object, InputEvent::MouseEnter, Cursor(w, "CURSOR_HAND"));
    scene.SetHandler(arrow.object, InputEvent::MouseLeave, Cursor(w, "CURSOR_DEFAULT"));
  }
}

// Places the popup beside the hovered room, fades it in and lights the room up. An unknown room
// changes nothing, and without the room's area or the popup object it stops after setting the
// cursor.
void MapLook::MarkerMEnter(std::string_view room) {
  const MapRoomState* state = Room(room);
  if (!state) return;
  platform::Platform& platform = world().platform();
  platform::SceneGraph& scene = platform.scene();
  // Ends a fade still running for the room hovered before, ahead of moving the popup and starting
  // again from zero.
  platform.tracks().Stop(kPopup, TrackTarget::Of(Num::alp));
  overlays::SetCursor(world(), "CURSOR_HAND");
  const MapRoomObjects o(state->screen, room);
  const auto area = scene.PlacementIn(o.popup, kGeneral);
  if (!area || !scene.Exists(kPopup)) return;
  // An area at (400, 300) puts the popup at (600, 200), unmirrored. One at (950, 150) gives (1150,
  // 50): x is over 1100, so it becomes 850 and the title is flipped, and y is raised to 100. An x
  // of exactly 1100 is not flipped.
  double x = area->x + kPopupOffsetX;
  double y = area->y + kPopupOffsetY;
  double mirror = 1.0;
  if (x > kPopupRightmost) {
    x = kPopupMirroredX;
    mirror = -1.0;
  }
  if (y < kPopupTopmost) y = kPopupTopmost;
  if (scene.Exists(kPopupText)) scene.SetParam(kPopupText, "text", "pop_" + std::string(room));
  map_scene::Set(Quiet(), kPopupTitle, Num::scale_x, mirror);
  scene.SetNum(kPopup, Num::pos_x, x);
  scene.SetNum(kPopup, Num::pos_y, y);
  overlays::Animate(platform, kPopup, Num::alp, 0.0, 1.0, kPopupFadeTime, kFadeKind);
  const std::string light = MapRoomObjects(screen_, room).light;
  // The light fades from its present alpha, not from zero, so entering a room that is already lit
  // does not make it flicker.
  if (map_scene::Exists(OnScreen(), light))
    overlays::Animate(platform, light, Num::alp, scene.GetNum(light, Num::alp), 1.0, kFadeTime,
                      kFadeKind);
}

// Travels to the clicked room and closes the map. For the room the player is already in, only the
// closing happens; if no room module is found, the travel is still requested.
void MapLook::MarkerMDown(std::string_view room) {
  World& w = world();
  const std::string target = "rm_" + std::string(room);
  const auto* on_screen = w.FindAs<RoomModule>(RoomModule::kName);
  if (!on_screen || on_screen->GetCurrent() != target)
    w.hubs().common.GotoRoom(target, {.fade = true});
  CloseMap(w);
}

// Until the bonus rooms come with their chapter, a room that is not loaded
// leaves everything as it is. The lock goes on before the room is entered:
// the room's opening frees it, and an opening that runs at once would
// otherwise come before the lock and leave it on for good.
void MapLook::ButtonDown(const std::string& bonus_room) {
  World& w = world();
  if (!w.Find(bonus_room)) {
    w.log().Write(fmt::format("map: bonus room '{}' is not loaded", bonus_room));
    return;
  }
  w.hubs().common_impl.Lock(true);
  w.hubs().common_impl.EnterBonusRm(bonus_room);
  CloseMap(w);
}

// Crossfades from the shown part to another part of the same screen. A press for the part already
// shown, or one with a missing object, returns before the lock is taken, since only the end of the
// fade releases it.
void MapLook::ArrowMDown(int part) {
  World* w = &world();
  platform::Platform& platform = w->platform();
  const std::string from = MapPartObject(screen_, part_);
  const std::string to = MapPartObject(screen_, part);
  if (part == part_ || !platform.scene().Exists(from) || !platform.scene().Exists(to)) return;
  w->hubs().common_impl.Lock(true);
  // The new part has to be visible before its fade starts; until the end both parts are drawn over
  // each other.
  map_scene::SetAll(Quiet(), to, {Num::visible, Num::active}, true);
  overlays::Animate(platform, from, Num::alp, 1.0, 0.0, kFadeTime, kFadeKind);
  // Both fades last equally long, so the end of this one stands for both. The lock is released
  // first, whether or not the map is still found.
  overlays::Animate(platform, to, Num::alp, 0.0, 1.0, kFadeTime, kFadeKind, [w, from, part] {
    w->hubs().common_impl.Lock(false);
    const map_scene::MapScene scene{.scene = w->platform().scene()};
    map_scene::SetAll(scene, from, {Num::visible, Num::active}, false);
    // The hidden part gets its full alpha back, so that it is not transparent when it is shown
    // again.
    map_scene::Set(scene, from, Num::alp, 1.0);
    if (MapLook* look = Self(w)) look->UpdateMapTime(part);
  });
}

}  // namespace game
