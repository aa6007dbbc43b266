#pragma once
// What a replayed scene calls on the mystery room while it runs: the set-up
// of a mini-game with the inventory and new owners neutralised, the turn of
// a scene's exit gate towards the room, the reset after a win, the way back
// and the late release of a left scene's graphics.
#include <optional>
#include <string>
#include <string_view>

namespace game {
class World;
}

namespace game::mysteryroom {

class ReplayHooks {
 public:
  explicit ReplayHooks(World& world) : world_(world) {}

  void LoadHandlerMg();
  void ChangeGateHo();
  // Behind ResetMg and ResetHo: a won replay is cleared and left.
  void Reset();
  // Hides the kind's button ("ho": hint, else skip) and the guide, and goes
  // back to the room unrecorded.
  void GotoBack(const std::optional<std::string>& kind);
  void ChangeGate(const std::string& scene, const std::string& story_room, std::string_view kind);
  void UnloadGraphicForTimer(const std::string& name);

 private:
  std::string SceneOnScreen() const;

  World& world_;
};

}  // namespace game::mysteryroom
