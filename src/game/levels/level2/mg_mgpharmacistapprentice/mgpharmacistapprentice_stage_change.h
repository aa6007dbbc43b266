#pragma once
// The change from a solved stage to the next: a wait, the solved stage's
// fade-out (the next stage laid and saved meanwhile), the pharmacist's
// words (none in a replay), then the next stage's fade-in, or the win after
// the last stage. Runs once at a time.
#include <array>
#include <functional>

#include "game/levels/common/mini_game/mini_game_stage.h"
#include "game/levels/common/room_pattern/dialogue_step.h"
#include "game/levels/level2/mg_mgpharmacistapprentice/mgpharmacistapprentice_model.h"
#include "game/levels/level2/mg_mgpharmacistapprentice/mgpharmacistapprentice_view.h"

namespace game::level2 {

struct ApprenticeStageChangeParts {
  MiniGameStage& stage;
  ApprenticeModel& model;
  ApprenticeView& view;
  std::function<void()> save;
  std::function<void()> win;
};

class ApprenticeStageChange {
 public:
  static constexpr double kWait = 1.0;

  explicit ApprenticeStageChange(ApprenticeStageChangeParts parts);
  // Its dialogue rows call back into it.
  ApprenticeStageChange(const ApprenticeStageChange&) = delete;
  ApprenticeStageChange& operator=(const ApprenticeStageChange&) = delete;

  bool Running() const { return running_; }
  // From the solved stage on; nothing while a change runs.
  void Start(int solved);

 private:
  void FadeOut(int solved);
  void Speak(int solved);
  void AfterWords(int solved);
  void Shown(int stage);

  ApprenticeStageChangeParts parts_;
  // The pharmacist's words after each stage.
  std::array<DialogueSpec, kApprenticeStages> words_;
  bool running_ = false;
};

}  // namespace game::level2
