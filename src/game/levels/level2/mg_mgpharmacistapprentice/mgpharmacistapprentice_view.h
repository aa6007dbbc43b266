#pragma once
// The apprentice game on screen: the stage groups shown, hidden and faded,
// each piece's input object and picture on its slot, the picture following
// the pointer and gliding, and the hover's highlight and rise.
#include <functional>
#include <string>

#include "game/levels/common/mini_game/mini_game_stage.h"
#include "game/levels/level2/mg_mgpharmacistapprentice/mgpharmacistapprentice_model.h"
#include "game/shared/content_declaration.h"

namespace game::level2 {

class ApprenticeView {
 public:
  using EndFn = std::function<void()>;
  static constexpr const char* kBack = "anm_mgpharmacistapprentice_back";
  static constexpr double kAnimTime = 0.25;
  static constexpr double kStageFade = 1.0;

  explicit ApprenticeView(MiniGameStage& stage) : stage_(stage) {}

  // Every object the tables name, the dialogues' portraits and their texts.
  static ContentDeclaration Content();
  // "pharmacist3" after stage 1, up to "pharmacist5" after stage 3.
  static std::string Dialogue(int stage);

  // The stage's group at alpha 1 taking input, the others at 0 without.
  void ShowOnly(int stage);
  void StageInput(int stage, bool on);
  void FadeStage(int stage, double from, double to, EndFn end = {});
  // The stage's pieces of the model, input objects and pictures, on their slots.
  void Lay(const ApprenticeModel& model);
  void PutInput(const ApprenticeStageRow& row, int number, platform::Vec2 slot);
  void PutPicture(const ApprenticeStageRow& row, int number, platform::Vec2 slot);
  void Glide(const ApprenticeStageRow& row, int number, platform::Vec2 from, platform::Vec2 to,
             double seconds, EndFn end = {});
  platform::Vec2 InputAt(const ApprenticeStageRow& row, int number) const;
  // Raises the picture above the stage's others and fades its highlight in.
  void Hover(const ApprenticeStageRow& row, int number);
  void Unhover(const ApprenticeStageRow& row, int number);

 private:
  void Put(const std::string& object, const ApprenticeStageRow& row, platform::Vec2 slot);

  MiniGameStage& stage_;
};

}  // namespace game::level2
