#pragma once
// The tutorial pages shown the first time the player meets a feature.
namespace game {

class World;

class Tutorial {
 public:
  explicit Tutorial(World& world) : world_(world) {}

  // Publishes the `common_impl` entries; runs when the module is loaded.
  void Publish();
  // Per-start state and the aliases on `cmn`; runs at every Init.
  void Init();

 private:
  World& world_;
};

}  // namespace game
