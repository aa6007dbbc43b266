#pragma once
// The gear lock's pictures: the three gears turned to their positions (at
// once, or over 0.3 s the short way round, or wiggling in place on a
// reset), the buttons bound to the controller, and the root's input.
#include <functional>
#include <string>

#include "game/levels/common/room_pattern/step_fn.h"
#include "game/levels/level2/rm_pharmacy/gearlock_model.h"

namespace game {
class GameModule;
class World;
}  // namespace game

namespace game::level2 {

struct GearLockButtons {
  std::function<void(int)> down;
  std::function<void(int)> enter;
  std::function<void(int)> leave;
};

struct GearTurn {
  GearLockModel::State to{};
  // Gears already in place wiggle instead of standing still.
  bool is_reset = false;
  StepFn end{};
};

class GearLockView {
 public:
  static constexpr const char* kRoot = "obj_fridge2_mmg_root";
  static constexpr double kTurnSeconds = 0.3;
  static constexpr double kWiggle = 0.1;
  // The toolkit's tweens ease in and out.
  static constexpr int kEase = 3;

  explicit GearLockView(const GameModule& owner) : owner_(owner) {}

  static std::string Button(int button) { return "obj_fridge2_turn_" + std::to_string(button); }
  static std::string Gear(int gear) { return "obj_fridge2_mmg_item_" + std::to_string(gear); }

  // Root input on, the buttons bound, the gears set at once.
  void Build(const GearLockButtons& buttons, const GearLockModel::State& state) const;
  void SetAtOnce(const GearLockModel::State& state) const;
  // `end` runs 0.3 s later, whatever moved.
  void Turn(const GearTurn& turn) const;
  void RootInput(bool on) const;

 private:
  World& world() const;
  void Bind(int button, const GearLockButtons& buttons) const;
  void Wiggle(const std::string& gear, double at) const;

  const GameModule& owner_;
};

}  // namespace game::level2
