#pragma once
// The first victim's floating objects: each sways endlessly in its x, its y
// and its angle, every cycle around where it stands with a period and an
// amplitude of its own, so the objects never fall into step. A drag holds
// the swings; a refused drop starts them again from where the object lands.
#include <array>
#include <map>
#include <string>

namespace game {
class World;
}

namespace game::level3 {

class FirstVictimSwing {
 public:
  // The directions are drawn once here, for the object's whole life.
  void Start(World& world, const std::string& object);
  void Stop(World& world, const std::string& object) const;
  // New cycles from the object's current values.
  void Resume(World& world, const std::string& object) const;

 private:
  std::map<std::string, std::array<int, 3>> directions_;
};

}  // namespace game::level3
