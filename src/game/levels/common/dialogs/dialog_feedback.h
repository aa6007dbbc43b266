#pragma once
// Hover and click feedback of dialog controls.
namespace game {

class World;

class DialogFeedback {
 public:
  explicit DialogFeedback(World& world) : world_(world) {}

  // Publishes the `common_impl` entries; runs when the module is loaded.
  void Publish();
  // Per-start state and the aliases on `cmn`; runs at every Init.
  void Init();

 private:
  World& world_;
};

}  // namespace game
