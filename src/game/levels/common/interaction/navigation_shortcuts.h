#pragma once
// The go-to shortcuts that gates bind by name (a destination without its
// kind prefix), and the two hooks the framework's navigation runs on every
// move: the room-change hook and the zone-opening hook.
#include <optional>
#include <string>

#include "game/shared/common/neighbour_calls.h"
#include "game/shared/game_module.h"
#include "game/shared/hubs/zone_open_options.h"

namespace game {

class World;

class NavigationShortcuts {
 public:
  explicit NavigationShortcuts(World& world) : world_(world), calls_(world, "common_impl") {}

  void Publish();

  // (prefix "rm_", "ho_" or "mg_", name, fade flag: true)
  void GotoPlace(const std::string& prefix, const std::string& name, std::optional<bool> fade);
  void GotoZz(const std::string& name, const std::optional<ZoneOpenOptions>& options);
  // The hooks of `common`'s GotoRoom and GotoSubRoom.
  void RoomChangeHook();
  void ZoneOpenHook(const std::string& zone, const std::optional<ZoneOpenOptions>& options);

 private:
  void PublishHub();
  void RegisterActions();
  void DeleteHintFx();

  World& world_;
  NeighbourCalls calls_;
};

}  // namespace game
