#pragma once
// The developer console `cheater`, present only in cheat builds: its panel
// root under the origin root (hidden until toggled), the lock indicator and
// the room and zone display. Its keys, tuners and walkthrough stepping come
// with the developer tools.
#ifdef HOG_CHEATS

#include <optional>
#include <string>
#include <string_view>

#include "game/shared/protocols.h"

namespace game {

class CheaterModule : public DeveloperConsole {
 public:
  static constexpr std::string_view kName = "cheater";
  static constexpr std::string_view kPanel = "cheater";
  static constexpr std::string_view kLockIndicator = "spr_cheater_current_lock";
  static constexpr std::string_view kRoomText = "txt_cheater_current_room";
  static constexpr std::string_view kSubroomText = "txt_cheater_current_subroom";
  static constexpr std::string_view kSubroomTimer = "tmr_cheater_subroom";
  static constexpr double kSubroomDelay = 0.625;

  CheaterModule() : DeveloperConsole(std::string(kName)) {}

  void Init() override;
  // Deletes the panel; safe to call twice.
  void Destroy();
  // Red while locked, green when free.
  void SetLock(bool state);
  // Shows the room (the last one when none is given) and clears the zone.
  void UpdateRoom(const std::optional<std::string>& room);
  // Shows the zone after a short delay.
  void StartUpdateSubroom(const std::string& zone);
  // Executes the first walkthrough event that is not done.
  void Step();

 private:
  void ShowText(std::string_view object, const std::string& text);

  std::string last_room_;
};

}  // namespace game

#endif  // HOG_CHEATS
