#pragma once
// The rings on screen: each ring at its position's angle, a click's eighth
// of a turn, the way back of a reset (or a wiggle in place), the centre
// wheel's spin, and the door that slides off the coat of arms.
#include <functional>
#include <string>

#include "game/levels/common/mini_game/mini_game_stage.h"
#include "game/levels/levelext/mg_mgthingsofancestors/mgthingsofancestors_model.h"
#include "game/shared/content_declaration.h"

namespace game::levelext {

class RingsView {
 public:
  using EndFn = std::function<void()>;
  static constexpr const char* kRoot = "obj_mgthingsofancestors_mg_root";
  static constexpr const char* kDoor = "obj_mgthingsofancestors_door";
  static constexpr const char* kCoat = "spr_mgthingsofancestors_familycoatofarms";
  static constexpr const char* kWheel = "spr_mgthingsofancestors_round";
  static constexpr const char* kWheelShadow = "spr_mgthingsofancestors_round_sh";
  static constexpr double kTurnTime = 0.35;
  static constexpr double kResetTime = 0.5;
  static constexpr double kDoorTime = 0.5;
  // How far the door slides up.
  static constexpr double kDoorRise = -350.0;

  explicit RingsView(MiniGameStage& stage) : stage_(stage) {}

  static std::string Ring(int ring);
  static ContentDeclaration Content();

  // Each ring at its position's angle, taking input.
  void Lay(const RingsModel& model);
  // Ring `ring` an eighth of a turn on from `from`; `end` after the turn.
  void Turn(int ring, int from, EndFn end);
  // Each ring from where it stands to its position in `model` the short way
  // (a skip's and a reset's); with `wiggle`, a ring already there wiggles.
  void TurnAllTo(const RingsModel& model, bool wiggle, EndFn end);
  // The door fades out and slides up; `end` at its end.
  void OpenDoor(EndFn end);
  // The rings dead and the door away.
  void ShowSolved();

 private:
  void SpinWheel(double seconds);
  void Wiggle(int ring, double rest);

  MiniGameStage& stage_;
};

}  // namespace game::levelext
