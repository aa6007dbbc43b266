#pragma once
// Zoom-zone completion: a zone whose steps are all done (and whose puzzle
// piece, when it holds one, is collected) loses its gate, and the open zone
// closes. Room-owned handlers ask for it, so it runs again on replay.
#include <optional>
#include <string>

#include "game/shared/game_module.h"

namespace game {

class World;

class ZoneCompletion {
 public:
  explicit ZoneCompletion(World& world) : world_(world) {}

  void Publish(const GameModule::OperationDefiner& define);

  // (room module "rm_" + room, zone "zz_" + zone, puzzle-piece number)
  void CheckZz(const std::string& room, const std::string& zone, std::optional<int> piece);
  bool IsAllEventsDoneZz(const std::string& room, const std::string& zone) const;

 private:
  // `done` of the piece in `collectibles2`; true without a number.
  bool IsGetCollect2(std::optional<int> piece) const;

  World& world_;
};

}  // namespace game
