#pragma once
// Room and zoom-zone navigation of `common`: every move of the player goes
// through here. Around the two switchers it records the current and previous
// room (and the room to resume in the progress set), runs the event handlers
// that waited for the room or zone being entered, and calls the rules
// layer's hooks, the touch-screen adaptation and the developer console.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/shared/common/neighbour_calls.h"
#include "game/shared/hubs/goto_room_options.h"
#include "game/shared/hubs/zone_open_options.h"

namespace game {

class RulesHooks;
class World;
struct CommonCore;
struct Cmn;

class Navigation {
 public:
  static constexpr platform::Vec2 kShowPoint{512.0, 364.0};
  static constexpr double kTapBlockSeconds = 0.5;

  explicit Navigation(World& world);
  Navigation(const Navigation&) = delete;
  Navigation& operator=(const Navigation&) = delete;

  // The navigation entries of `common`, its aliases on `cmn` and the named
  // operations the toolkit calls.
  void Publish(CommonCore& hub);
  void PublishCmn(Cmn& cmn);
  using Define = std::function<void(std::string, std::function<void(const platform::Value&)>)>;
  void DefineOperations(const Define& define);

  void GotoRoom(const std::string& room, const GotoRoomOptions& options);
  // The last room recorded by navigation (not always the one on screen).
  std::optional<std::string> GetCurrentRoom() const { return currentroom_; }
  std::optional<std::string> GetPrevRoom() const { return previousroom_; }
  // Goes to the progress set's saved room when it is one of the chapter's
  // rooms, else to the given one.
  void GotoStartRoom(const std::string& start_room);

  void GotoSubRoom(const std::string& zone, const std::optional<ZoneOpenOptions>& options);
  bool IsInSubRoom() const { return GetCurrentSubRoom().has_value(); }
  void CloseSubRoom();
  void CloseSubRoomAll();
  std::optional<std::string> GetCurrentSubRoom() const;
  const std::vector<std::string>* GetListSubRoom() const;
  std::optional<std::string> GetPrevSubRoom() const { return previous_zz_; }

 private:
  std::string RoomOnScreen() const;
  void Record(const std::string& room, const std::string& on_screen);
  void AdaptRoomToTouch(const std::string& room);
  void HideTapPopup();
  void ReportLocation(const std::string& from, const std::string& to);
  std::string CurrentProgressEvent() const;
  void OpenZone(const std::string& zone, const ZoneOpenOptions& options);
  // The rules layer's hooks; null without the rules layer.
  RulesHooks* Rules() const;
  // The tap block and interface scale of a zone opened (0) or closed (1).
  void BlockTaps(const std::optional<std::string>& room, int scale);

  World& world_;
  NeighbourCalls calls_;
  std::optional<std::string> currentroom_;
  std::optional<std::string> previousroom_;
  std::optional<std::string> previous_zz_;
};

}  // namespace game
