#pragma once
// The look of the map: the room table, the markers, the clouds over ways
// not yet opened, the hover popup and all input of the map. Rooms report
// visits and locks through the setters; the markers follow at each opening.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/interface/int_map_impl/map_rooms.h"
#include "game/interface/int_map_impl/map_scene.h"
#include "game/shared/interface/widgets/int_map/map_look_calls.h"
#include "game/shared/protocols.h"
#include "platform/value.h"

namespace game {

class MapLook : public HudLook, public MapLookCalls {
 public:
  static constexpr std::string_view kPath = "assets/interface/int_map_impl";
  static constexpr std::string_view kGeneral = "obj_map_general";
  static constexpr std::string_view kPlayerMarker = "obj_map_marker_player_here";
  static constexpr std::string_view kPopup = "obj_map_popup_window";
  static constexpr std::string_view kPopupText = "txt_map_popup_window_title";
  static constexpr std::string_view kPopupTitle = "spr_map_popup_window_title";
  static constexpr std::string_view kClose = "obj_map_btn_close";
  static constexpr std::string_view kBackdrop = "obj_map_back_empty_clk";
  static constexpr double kFadeTime = 0.3;
  static constexpr double kPopupFadeTime = 0.1;
  static constexpr int kFadeKind = 0;  // the fades' curve
  static constexpr double kCloudsDelay = 0.6;

  MapLook();
  ContentDeclaration DeclaredContent() const override;

  void Init() override;
  void ShowAnim(const std::string& event_id) override;
  void HideAnim(const std::string& event_id) override;
  // The map does not shift on wide screens, and markers follow the mode at
  // the next opening.
  bool WideScreenUpdate() override { return true; }
  void UpdateGameMode() override {}

  // The setters; a room not in the table is ignored.
  void VisitMapRoom(std::string_view room);
  void SetMapRoomVisited(std::string_view room);
  void LockMapRoom(std::string_view room, bool lock);
  void ActiveTaskRoom(std::string_view room, bool active);
  void ActiveCollectRoom(std::string_view room, bool active);
  // Makes part n of the current screen the one shown.
  void UpdateMapTime(int part);

  // Input of the map.
  void MarkerMEnter(std::string_view room);
  void MarkerMDown(std::string_view room);
  void ButtonDown(const std::string& bonus_room);
  void ArrowMDown(int part);

  const MapRoomState* Room(std::string_view room) const;
  const std::optional<std::string>& PlayerRoom() const { return player_room_; }
  int CurrentScreen() const { return screen_; }
  int CurrentPart() const { return part_; }

 private:
  MapRoomState* FindRoom(std::string_view room);
  // The scene for a screen's objects: a missing one is traced. The shared
  // objects are always quiet.
  map_scene::MapScene OnScreen();
  map_scene::MapScene Quiet();
  void DefineSetters();
  void BindInput();
  void BindButton(std::string_view object, std::string_view hover_name,
                  const std::function<void()>& on_down);
  void BindRooms();
  void BindArrows();

  // Steps of the opening and closing.
  void SelectScreen();
  void PlacePlayerMarker();
  void ApplyMarkers();
  void CheckMapRoom(std::string_view room, const MapRoomState& state);
  void ShowFrameHands();
  void SetRoomOnScreenActive(bool on);
  void ShowEnded(const std::string& event_id);
  void HideEnded(const std::string& event_id);
  void ResetDecoration();

  // Route clouds.
  void AnmRouteRoom();
  void AnimDelay(const std::string& animation, double delay);
  // A closing during the delay (the back key) ends the waits and the lock.
  void EndCloudDelays();
  bool CloudsPlayed(const std::string& event);
  void MarkCloudsPlayed(const std::string& event);

  std::map<std::string, MapRoomState, std::less<>> rooms_;
  std::optional<std::string> player_room_;
  int screen_ = 1;
  int part_ = 1;
  // The player's room and the screen as the map opened, for the closing.
  std::optional<std::string> shown_room_;
  int shown_screen_ = 1;
  // The timers of clouds still waiting to play.
  std::vector<std::string> cloud_timers_;
};

}  // namespace game
