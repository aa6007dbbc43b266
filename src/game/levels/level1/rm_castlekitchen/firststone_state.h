#pragma once
// The first stone's saved state: the count of its three clicks taken, kept
// in the extra of its event's entry so a reload rebuilds the stone; once
// the three are done the puzzle takes the zone and the count is dropped.
#include <optional>
#include <string>

namespace game {
class World;
}  // namespace game

namespace game::level1 {

struct FirstStoneState {
  static constexpr const char* kEvent = "clk_firststone";
  static constexpr const char* kField = "click";
  static constexpr int kClicks = 3;

  // The saved count: none when absent or not a count from 0 to 3 (a save is
  // outside input; the latter is traced in `room`'s name).
  static std::optional<int> Load(World& world, const std::string& room);
  // None drops the count.
  static void Store(World& world, std::optional<int> count);
};

}  // namespace game::level1
