/*
 * Runs one drag of the magnifier from pick-up to drop. Each drag step compares the lens with the
 * room's spot and starts or resets the rune; a rune that ends leads to the event check, which
 * forces the drop and then runs the room's event. Two flags in the shared rules state steer this:
 * loupe_point_anim is set while the rune plays, and loupe_forced_drop makes further steps do
 * nothing once the spot is completed. The drop clears both in a room with a magnifier event.
 */
#include "game/levels/common/services/magnifier.h"

#include <fmt/format.h>

#include "game/interface/int_loupe/loupe_calls.h"
#include "game/levels/common/cursor_ids.h"
#include "game/levels/common/rules_state.h"
#include "game/levels/common/services/audio_channels.h"
#include "game/levels/common/services/room_on_screen.h"
#include "game/shared/hubs.h"
#include "game/shared/world.h"
#include "platform/hit_test.h"

namespace game {

using platform::InputEvent;
using platform::Num;
using platform::Value;

Magnifier::Magnifier(World& world, RulesState& state, AudioChannels& channels)
    : world_(world), state_(state), channels_(channels), calls_(world, "common_impl") {}

// Looked up again on each use and null when the widget cannot be reached, so callers test the
// result.
LoupeCalls* Magnifier::Loupe() { return calls_.Reach<LoupeCalls>(LoupeCalls::kName); }

std::optional<std::string> Magnifier::ScreenRoom() const {
  const std::string room = OnScreenRoom(world_);
  if (!room.starts_with("rm_")) return std::nullopt;
  return BareRoomName(room);
}

// None also when the loupe widget is out of reach or the event is already done, so a completed
// room no longer reacts to the lens.
std::optional<std::string> Magnifier::PendingEvent(const std::string& bare_room) {
  const LoupeCalls* loupe = Loupe();
  const std::optional<std::string> event = loupe ? loupe->CurrentEvent(bare_room) : std::nullopt;
  if (!event || world_.hubs().common_impl.IsEventDone(*event)) return std::nullopt;
  return event;
}

void Magnifier::SetLensShown(bool shown) {
  world_.platform().scene().SetNum(kLens, Num::alp, shown ? 1.0 : 0.0);
}

void Magnifier::SetCursor(std::string_view cursor) {
  Hubs& hubs = world_.hubs();
  hubs.common_impl.SetCursor(CursorIdOf(hubs.cmn, cursor));
}

void Magnifier::LoupeStartDrag() {
  platform::Platform& p = world_.platform();
  const platform::Vec2 cursor = p.input().Pointer();
  const std::string parent = p.scene().ParentName(kHandle);
  // The handle's position is relative to its parent, so the pointer is converted first; without a
  // conversion the scene position is used as it is.
  const platform::Vec2 at = p.scene().SceneToLocal(parent, cursor).value_or(cursor);
  p.scene().SetNum(kHandle, Num::pos_x, at.x);
  p.scene().SetNum(kHandle, Num::pos_y, at.y);
  SetCursor("CURSOR_NULL");
  Hubs& hubs = world_.hubs();
  hubs.common_impl.HideDeployInv();
  hubs.interface.InventoryItemRemove(std::string(kItem));
  if (!ScreenRoom()) {
    // A scene or mini-game has nothing to reveal.
    SetLensShown(true);
    hubs.common_impl.ShowBbt(std::string(kNotActiveText), {});
    return;
  }
  // A flag left set from an earlier drag would make LoupeDrag ignore each step of this one.
  state_.loupe_forced_drop = false;
  if (LoupeCalls* loupe = Loupe()) loupe->Show();
  SetLensShown(true);
  state_.loupe_point_anim = false;
  hubs.common_impl.ShowBbt(std::string(kActiveText), {});
}

bool Magnifier::LensOverSpot(const std::string& bare_room) const {
  const platform::SceneGraph& scene = world_.platform().scene();
  const std::string spot = SpotOf(bare_room);
  if (!scene.Exists(kLens) || !scene.Exists(spot)) return false;
  return platform::Overlaps(scene, kLens, spot);
}

void Magnifier::LoupeDrag() {
  const std::optional<std::string> room = ScreenRoom();
  if (!room || state_.loupe_forced_drop || !PendingEvent(*room)) return;
  if (!LensOverSpot(*room)) {
    // This runs on each step taken off the spot, not just on leaving it; repeating it sets the
    // same values again.
    StopRune(*room);
    return;
  }
  // Without the flag each step over the spot would restart the rune from frame 0, and it could not
  // reach its end while the player moves.
  if (!state_.loupe_point_anim) StartRune(*room);
}

void Magnifier::StartRune(const std::string& bare_room) {
  state_.loupe_point_anim = true;
  channels_.PlayAudio("sfx", std::string(kRuneSound), {.loop = 0, .fade_in = 0.0});
  const std::string rune = RuneOf(bare_room);
  platform::Platform& p = world_.platform();
  // The room name is captured by value because the callback runs after this call's reference may
  // be gone.
  auto reached = [this, bare_room] {
    state_.loupe_point_anim = false;
    LoupeEventCheck(bare_room);
  };
  p.anims().SetFrame(rune, 0);
  p.scene().SetNum(rune, Num::alp, 1.0);
  // Only a rune that plays to its end completes the spot; one that cannot
  // play has traced, and the spot waits.
  p.anims().Play(rune, kRuneFunction, std::move(reached));
}

// Stopping fires no end callback, so leaving the spot early never completes it.
void Magnifier::StopRune(const std::string& bare_room) {
  // Cleared before the object check, so a return to the spot starts a new attempt even when the
  // rune object was missing.
  state_.loupe_point_anim = false;
  platform::Platform& p = world_.platform();
  const std::string rune = RuneOf(bare_room);
  if (!p.scene().Exists(rune)) return;
  p.anims().SetFrame(rune, 0);
  p.scene().SetNum(rune, Num::alp, 0.0);
}

// The event is looked up afresh, since it may have been done while the rune played. The drop comes
// before the room's event, so the item is back in the inventory and the cursor restored when that
// event runs.
void Magnifier::LoupeEventCheck(const std::string& bare_room) {
  const std::optional<std::string> event = PendingEvent(bare_room);
  if (!event) return;
  state_.loupe_forced_drop = true;
  SetLensShown(false);
  EndHandleDrag();
  RunRoomEvent(bare_room, *event);
}

// The drop runs as if the player had let go.
void Magnifier::EndHandleDrag() {
  platform::Platform& p = world_.platform();
  if (!p.scene().Exists(kHandle)) return;
  // The handler is set before the drag is stopped, so that the Drop call below reaches
  // LoupeDragDrop.
  p.scene().SetHandler(
      kHandle, InputEvent::Drop,
      platform::Handler{p.lifetime().Current(), [this](const Value&) { LoupeDragDrop(); }});
  // When the handle is no longer being dragged there is nothing to end, and a second drop would
  // add the item again.
  if (p.input().Dragged() != kHandle) return;
  p.input().StopDrag();
  const platform::Vec2 at = p.input().Pointer();
  p.input().Call(kHandle, InputEvent::Drop,
                 Value{{"name", kHandle}, {"x", at.x}, {"y", at.y}, {"target", ""}});
}

void Magnifier::RunRoomEvent(const std::string& bare_room, const std::string& event) {
  const std::string module = "rm_" + bare_room;
  const GameModule* room = world_.Find(module);
  if (!room || !room->HasOperation(event)) {
    world_.log().Write(
        fmt::format("LoupeEventCheck: the room '{}' has no operation '{}'", module, event));
    return;
  }
  // The sound waits until the operation is known to exist, so a room without it gives a log line
  // and no sign of success.
  channels_.PlayAudio("sfx", std::string(kSpotSound), {});
  room->CallOperation(event, Value::array());
}

// The item and the cursor come back on any screen, matching what LoupeStartDrag took. The rest is
// for rooms only, as the loupe is not shown elsewhere.
void Magnifier::LoupeDragDrop() {
  SetLensShown(false);
  SetCursor("CURSOR_DEFAULT");
  Hubs& hubs = world_.hubs();
  hubs.interface.InventoryItemAdd(std::string(kItem), {});
  const std::optional<std::string> room = ScreenRoom();
  if (!room) return;
  LoupeCalls* loupe = Loupe();
  // This asks for the room's event whether done or not, so the rune and its sound are also stopped
  // when the event has just been completed.
  if (loupe && loupe->CurrentEvent(*room)) {
    channels_.StopAudio("sfx", std::string(kRuneSound), std::nullopt);
    platform::Platform& p = world_.platform();
    if (p.scene().Exists(RuneOf(*room))) p.anims().Stop(RuneOf(*room));
    state_.loupe_point_anim = false;
  }
  if (loupe) loupe->Hide();
  state_.loupe_forced_drop = false;
}

}  // namespace game
