#pragma once
// The turning mechanism on screen: element turns, the signs' fades, the
// buttons' glows and the opened mechanism.
#include <functional>
#include <string>

#include "game/levels/common/mini_game/mini_game_stage.h"
#include "game/levels/level1/mg_mgturningmechanism/mgturningmechanism_model.h"
#include "game/shared/content_declaration.h"

namespace game::level1 {

class MgturningmechanismView {
 public:
  using EndFn = std::function<void()>;
  static constexpr const char* kBack = "spr_mgturningmechanism_back_1";
  static constexpr const char* kWin = "anm_mgturningmechanism_win";

  explicit MgturningmechanismView(MiniGameStage& stage) : stage_(stage) {}

  static std::string Element(int i);
  static std::string Button(int i) { return Element(i) + "_button"; }
  static std::string Glow(int i) { return Button(i) + "_add"; }
  static std::string Sign(int k);
  // Every object of the mechanism that the tables name.
  static ContentDeclaration Content();

  // Every element at its position at once.
  void SetElements(const MgturningmechanismModel& model);
  void SetAngle(int element, double angle);
  void Turn(int element, double to, EndFn end);
  void LightSign(int sign, EndFn end);
  void ShowSigns(const MgturningmechanismModel& model);
  // Signs dark at once, their fades stopped.
  void DarkenSigns();
  void GlowTo(int element, double alpha);
  // The puzzle objects go for good.
  void DeletePuzzle();
  void ShowOpened();

 private:
  MiniGameStage& stage_;
};

}  // namespace game::level1
