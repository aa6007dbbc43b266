#pragma once
// What the map calls of its look (int_map_impl), which implements it.
#include <string>
#include <string_view>

namespace game {

class MapLookCalls {
 public:
  static constexpr std::string_view kName = "int_map_impl";
  virtual ~MapLookCalls() = default;
  // Each fade ends with a report of `event_id`.
  virtual void ShowAnim(const std::string& event_id) = 0;
  virtual void HideAnim(const std::string& event_id) = 0;
  virtual void UpdateGameMode() = 0;
};

}  // namespace game
