// The map's opening and closing as the look draws them.
#include <string>

#include "game/interface/int_map_impl/map_look.h"
#include "game/interface/int_map_impl/map_rooms.h"
#include "game/interface/int_map_impl/map_scene.h"
#include "game/shared/hubs.h"
#include "game/shared/interface/widgets/int_map/map_widget.h"
#include "game/shared/interface/widgets/overlays/overlay_anim.h"
#include "game/shared/room/room_module.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game {

using platform::Num;

namespace {

constexpr std::string_view kSharedTimer = "tmr_common_anm";
constexpr std::string_view kScrollsRes = "assets/interface/resources/map/anims/anm_scrolls_blue";
constexpr int kScrollsFirstFrame = 1;
constexpr int kScrollsLastFrame = 54;
constexpr const char* kHands[] = {"spr_map_screen_over_hand_left",
                                  "spr_map_screen_over_hand_right"};

}  // namespace

// Starts the fade, then prepares what it reveals. The screen and part must be settled before
// SelectScreen and the steps after it, which read them.
void MapLook::ShowAnim(const std::string& event_id) {
  World* w = &world();
  platform::Platform& platform = w->platform();
  overlays::Animate(platform, MapWidget::kName, Num::alp, 0.0, 1.0, kFadeTime, kFadeKind,
                    [w, event_id] {
                      if (auto* look = w->FindAs<MapLook>(kName)) look->ShowEnded(event_id);
                    });
  const MapRoomState* player = player_room_ ? Room(*player_room_) : nullptr;
  if (player) {
    screen_ = player->screen;
    part_ = player->part;
  } else {
    // Opened before any room was entered: the chapter's own screen.
    const auto set = w->record().progress.find(w->record().currentprogress);
    const std::string chapter = set == w->record().progress.end() ? "" : set->second.common.chapter;
    const int order = w->chapters().OrderOf(chapter);
    // An order outside 1 to 4 leaves screen_ as it was: an order of 2 selects screen 2, an order
    // of 5 changes nothing.
    if (order >= 1 && order <= kMapScreenCount) screen_ = order;
    part_ = 1;
  }
  SelectScreen();
  PlacePlayerMarker();
  // Remembered for ResetDecoration, which runs after the closing fade, when player_room_ may
  // already name another room. Without a player's room it stays empty and the reset does nothing.
  shown_room_ = player ? player_room_ : std::nullopt;
  shown_screen_ = screen_;
  ApplyMarkers();
  SetRoomOnScreenActive(false);
  ShowFrameHands();
}

// Hides all the screens before showing the current one, so a screen from an earlier opening cannot
// remain visible. UpdateMapTime then picks the part on it.
void MapLook::SelectScreen() {
  const map_scene::MapScene quiet = Quiet();
  for (int number = 1; number <= kMapScreenCount; ++number) {
    const std::string screen = MapScreenObject(number);
    map_scene::Show(quiet, screen, false);
    if (number <= 3) map_scene::Set(quiet, screen, Num::alp, 1.0);
  }
  const map_scene::MapScene at = OnScreen();
  const std::string current = MapScreenObject(screen_);
  map_scene::Show(at, current, true);
  map_scene::Set(at, current, Num::alp, 1.0);
  UpdateMapTime(part_);
  AnmRouteRoom();
}

// Attaches the single shared marker to the marker group of the player's room; for "tower" on
// screen 3 that is "obj_map_screen_3_tower_marker". With no known room, or no such group, the
// marker is hidden so that it does not stay at an earlier place.
void MapLook::PlacePlayerMarker() {
  platform::SceneGraph& scene = world().platform().scene();
  if (!scene.Exists(kPlayerMarker)) return;
  const MapRoomState* player = player_room_ ? Room(*player_room_) : nullptr;
  const std::string group =
      player ? MapRoomObjects(player->screen, *player_room_).marker_group : std::string();
  if (!player || !map_scene::Exists(OnScreen(), group)) {
    scene.SetNum(kPlayerMarker, Num::visible, 0.0);
    return;
  }
  scene.SetNum(kPlayerMarker, Num::visible, 1.0);
  scene.SetNum(kPlayerMarker, Num::active, 1.0);
  scene.Attach(kPlayerMarker, group);
}

// There are two pairs of hands, and exactly one is made visible: the "_ext" pair when the current
// progress is "ext", otherwise the plain one.
void MapLook::ShowFrameHands() {
  const map_scene::MapScene quiet = Quiet();
  const bool bonus_chapter = world().record().currentprogress == "ext";
  for (const char* hand : kHands) {
    map_scene::Set(quiet, hand, Num::visible, bonus_chapter ? 0.0 : 1.0);
    map_scene::Set(quiet, std::string(hand) + "_ext", Num::visible, bonus_chapter ? 1.0 : 0.0);
  }
}

// The room under the map stands still while the map covers it.
void MapLook::SetRoomOnScreenActive(bool on) {
  // Switching off leaves visibility alone, so the room stays in view while the map fades in.
  // Switching on also makes it visible.
  const auto* room = world().FindAs<RoomModule>(RoomModule::kName);
  const std::string current = room ? room->GetCurrent() : std::string();
  platform::SceneGraph& scene = world().platform().scene();
  if (current.empty() || !scene.Exists(current)) return;
  scene.SetNum(current, Num::active, on ? 1.0 : 0.0);
  if (on) scene.SetNum(current, Num::visible, 1.0);
}

void MapLook::ShowEnded(const std::string& event_id) {
  World& w = world();
  // The content takes input only once the fade in has ended, and before the end is reported.
  map_scene::Set(Quiet(), MapWidget::kContent, Num::input, 1.0);
  w.hubs().common_impl.TutorialShow("tutorial_map_2");
  // The pointer at the map button is no use once the map has been opened.
  w.hubs().common_impl.TutorialSetShown("tutorial_map_1");
  overlays::ReportEnd(w, MapWidget::kName, event_id)();
}

void MapLook::HideAnim(const std::string& event_id) {
  World* w = &world();
  EndCloudDelays();
  w->hubs().common_impl.PlayAudio("sfx", "audio/aud_map_close", {});
  overlays::Animate(w->platform(), MapWidget::kName, Num::alp, 1.0, 0.0, kFadeTime, kFadeKind,
                    [w, event_id] {
                      if (auto* look = w->FindAs<MapLook>(kName)) look->HideEnded(event_id);
                    });
  // The room resumes as soon as the closing starts, without waiting for the fade to end.
  SetRoomOnScreenActive(true);
}

void MapLook::HideEnded(const std::string& event_id) {
  World& w = world();
  map_scene::Set(Quiet(), MapWidget::kContent, Num::input, 0.0);
  overlays::ReportEnd(w, MapWidget::kName, event_id)();
  // Runs after the fade, when the map can no longer be seen, so the restarted decoration does not
  // jump before the player's eyes.
  ResetDecoration();
  map_scene::Set(Quiet(), kSharedTimer, Num::active, 1.0);
}

// The player's marker gets its decoration afresh for the next opening.
void MapLook::ResetDecoration() {
  if (!shown_room_) return;
  platform::Platform& platform = world().platform();
  platform::SceneGraph& scene = platform.scene();
  const map_scene::MapScene at = OnScreen();
  const MapRoomObjects o(shown_screen_, *shown_room_);
  // Screen 1 decorates its markers with scrolls, the others with a silhouette, which is merely
  // made transparent again.
  if (shown_screen_ != 1) {
    map_scene::Set(at, o.silhouette, Num::alp, 0.0);
    return;
  }
  if (!map_scene::Exists(at, o.scrolls)) return;
  scene.SetParam(o.scrolls, "res", std::string(kScrollsRes));
  platform.anims().Play(o.scrolls, "DoAnim");
  // Playback continues from a random frame between 1 and 54, so the scrolls do not look the same
  // at every opening.
  platform.anims().Seek(
      o.scrolls, static_cast<int>(platform.random().Int(kScrollsFirstFrame, kScrollsLastFrame)));
}

}  // namespace game
