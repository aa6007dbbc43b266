#pragma once
// The apprentice's game played as a player does: each piece of the stage on
// screen dragged by its input object onto its solved slot, in the stage's
// order, then the pharmacist's words clicked through.
#include <string>
#include <vector>

#include "game/levels/level2/mg_mgpharmacistapprentice/mgpharmacistapprentice.h"
#include "support/play/play_rig.h"
#include "support/play/play_script.h"

namespace testing_support::level2_visits {

inline constexpr const char* kApprenticeGame = "mg_mgpharmacistapprentice";

// Pressed on the piece, moved over a few frames, released at the point.
template <class Hand>
void DragPieceTo(Hand& hand, const platform::Object& piece, platform::Vec2 to) {
  const platform::Vec2 a = platform::InputAreaCentre(hand.scene(), piece);
  hand.PressAt(a);
  constexpr int kSteps = 8;
  for (int i = 1; i <= kSteps; ++i) {
    hand.MoveTo({a.x + (to.x - a.x) * i / kSteps, a.y + (to.y - a.y) * i / kSteps});
    hand.Wait(0.02);
  }
  hand.ReleaseAt(to);
  hand.Wait(0.5);
}

inline bool OnSolvedSlot(const game::level2::ApprenticeModel& model,
                         const game::level2::ApprenticePieceRow& p) {
  const int i = model.IndexOf(p.number);
  if (i < 0) return false;
  const platform::Vec2 now = model.Table()[static_cast<std::size_t>(i)].slot;
  return now.x == p.correct.x && (!model.Row().y || now.y == p.correct.y);
}

// One stage: read from the game on screen, played by drags.
template <class Hand>
std::string PlayApprenticeStage(Hand& rig, int stage) {
  game::World& world = rig.world();
  auto* game = world.FindAs<game::level2::Mgpharmacistapprentice>(kApprenticeGame);
  if (!game) return "the apprentice's game is not on screen";
  const game::level2::ApprenticeModel& model = game->model();
  if (model.Stage() != stage)
    return "stage " + std::to_string(model.Stage()) + " on screen, not " + std::to_string(stage);
  for (const game::level2::ApprenticePieceRow& p : model.Row().pieces) {
    if (OnSolvedSlot(model, p)) continue;
    const std::string input = game::level2::ApprenticeInput(model.Row(), p.number);
    const platform::Object* piece = rig.scene().Find(input);
    if (!piece || !rig.TakesClick(input)) return input + " does not take the press";
    // Slots lie in the stage's frame: the drop goes as far from the piece
    // as its solved slot from its own. Cards move sideways only.
    const platform::Vec2 from = platform::InputAreaCentre(rig.scene(), *piece);
    const platform::Vec2 now =
        model.Table()[static_cast<std::size_t>(model.IndexOf(p.number))].slot;
    const platform::Vec2 at{from.x + p.correct.x - now.x,
                            model.Row().y ? from.y + p.correct.y - now.y : from.y};
    DragPieceTo(rig, *piece, at);
  }
  return model.Solved() || model.Stage() != stage
             ? ""
             : "stage " + std::to_string(stage) + " is not solved by its drags";
}

inline std::string ApprenticeStep(int stage) { return "apprentice stage " + std::to_string(stage); }

// The three stages, the pharmacist's words after each.
inline std::vector<PlayStep> ApprenticeStages() {
  std::vector<PlayStep> steps;
  for (int stage = 1; stage <= game::level2::kApprenticeStages; ++stage) {
    steps.push_back(play::Solve(ApprenticeStep(stage),
                                [stage](PlayRig& rig) { return PlayApprenticeStage(rig, stage); }));
    steps.push_back(play::Wait(2.5));
    steps.push_back(play::Talk(1));
  }
  return steps;
}

}  // namespace testing_support::level2_visits
