#pragma once
// The room switcher `room`: owns the one room that fills the game field and
// replaces it by another with a timed transition, running the leaving room's
// PreClose and Close and the coming room's PreOpen and Open in a fixed order
// tied to the transition. Its look `room_impl` animates and reports the end
// of each phase back by a phase id.
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "game/shared/protocols.h"
#include "platform/value.h"

namespace game {

class RoomLook;

class RoomModule : public ServiceModule {
 public:
  static constexpr std::string_view kName = "room";
  // Every room that is not on screen is parked under it.
  static constexpr std::string_view kHub = "room_hub";
  static constexpr std::string_view kHideWithBlack = "hide_with_black";
  static constexpr std::string_view kShowWithBlack = "show_with_black";
  static constexpr std::string_view kHideWithoutBlack = "hide_without_black";
  static constexpr std::string_view kShowWithoutBlack = "show_without_black";

  RoomModule() : ServiceModule(std::string(kName)) {}

  void Init() override;
  void Destroy() {}
  // Starts a transition from the room on screen to the target.
  void Switch(const std::string& target);
  // Parks a scene object under the rooms hub.
  void Define(const std::string& object);
  // The end of a phase animation of the look.
  void EventAnimEnd(const std::string& phase);
  // The room on screen, "" when there is none (the global GetCurrentRoom).
  std::string GetCurrent() const { return current_.value_or(std::string()); }
  void SetAutosave(bool on) { is_autosave_ = on; }
  bool Autosave() const { return is_autosave_; }
  void SetCurrentRoomActive(bool on);
  void SetCurrentRoomInput(bool on);

 private:
  void SwitchWithBlack(const std::string& target);
  void SwitchWithoutBlack(const std::string& target);
  void HideEndWithBlack();
  void ShowEndWithBlack();
  void HideEndWithoutBlack();
  void ShowEndWithoutBlack();
  // Closes the room that left: its Close, then it is parked.
  void CloseLeaving(const std::string& room);
  void SaveIfAutosave();
  void Execute(const std::string& room, bool (SceneModule::*operation)());
  std::optional<std::string> RecordText(std::string_view phase, const char* field) const;
  void SetFlags(const std::string& object, double input, double active);
  // Whether a room step asked for another switch since the count was taken.
  bool Superseded(unsigned since) const { return requests_ != since; }
  // The room in the hide record is closed already.
  void ForgetLeaving();
  void EnsureHub();
  RoomLook* look() const;

  std::optional<std::string> current_;
  std::map<std::string, platform::Value, std::less<>> event_anim_end_;
  bool is_autosave_ = false;
  // Every Switch counts, so a phase end can tell that one of the steps it
  // ran started a newer transition, which it must leave alone.
  unsigned requests_ = 0;
};

}  // namespace game
