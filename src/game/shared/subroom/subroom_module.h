#pragma once
// The zoom-zone switcher `subroom`: the stack of open zoom zones over the
// room. Opening and closing come with the zone navigation; until then no
// zone opens and nothing animates.
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/shared/protocols.h"
#include "platform/geometry.h"

namespace game {

class SubroomModule : public ServiceModule {
 public:
  static constexpr std::string_view kName = "subroom";
  static constexpr std::string_view kZoneLayer = "subroom";

  SubroomModule() : ServiceModule(std::string(kName)) {}

  void Init() override;
  std::optional<std::string> Current() const { return current_; }
  // A zone opens or closes right now (the look's IsAnim).
  bool IsAnim() const { return false; }

 private:
  std::optional<std::string> current_;
  std::vector<std::string> subroom_list_;
  std::map<std::string, std::pair<platform::Vec2, platform::Vec2>, std::less<>> pos_list_;
};

}  // namespace game
