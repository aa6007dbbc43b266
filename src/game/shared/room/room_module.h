#pragma once
// The room switcher `room`: owns the one room that fills the game field.
// Its switching with transitions comes with the room navigation; until then
// no room is ever current.
#include <map>
#include <optional>
#include <string>

#include "game/shared/protocols.h"
#include "platform/value.h"

namespace game {

class RoomModule : public ServiceModule {
 public:
  static constexpr std::string_view kName = "room";

  RoomModule() : ServiceModule(std::string(kName)) {}

  void Init() override;
  // The room on screen, "" when there is none (the global GetCurrentRoom).
  std::string GetCurrent() const { return current_.value_or(std::string()); }
  void SetAutosave(bool on) { is_autosave_ = on; }
  bool Autosave() const { return is_autosave_; }

 private:
  std::optional<std::string> current_;
  std::map<std::string, platform::Value, std::less<>> event_anim_end_;
  bool is_autosave_ = false;
};

}  // namespace game
