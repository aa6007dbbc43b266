#pragma once
// Hint records, the hint search and the hint effects.
namespace game {

class World;

class HintRules {
 public:
  explicit HintRules(World& world) : world_(world) {}

  // Publishes the `common_impl` entries; runs when the module is loaded.
  void Publish();
  // Per-start state and the aliases on `cmn`; runs at every Init.
  void Init();

 private:
  World& world_;
};

}  // namespace game
