#pragma once
// The handlers behind the HUD buttons and the application notices.
namespace game {

class World;

class HudHandlers {
 public:
  explicit HudHandlers(World& world) : world_(world) {}

  // Publishes the `common_impl` entries; runs when the module is loaded.
  void Publish();
  // Per-start state and the aliases on `cmn`; runs at every Init.
  void Init();

 private:
  World& world_;
};

}  // namespace game
