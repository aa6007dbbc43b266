/*
 * Turns clicks in the fight into steps that run one at a time. A step takes the stage's lock in
 * BeginStep, changes the model, lets the view play the change and comes back through EndStep,
 * which either saves and frees the lock or starts the win. The model is changed before the
 * animation starts, so the view plays towards a state already reached.
 */
#include "game/levels/level3/mg_mgfight3/mgfight3_controller.h"

#include <fmt/format.h>

namespace game::level3 {

using platform::InputEvent;
using View = FightView;

void FightController::Bind() {
  // Collects the name of every clickable control, so that one loop at the end gives them all the
  // same hover cursor.
  std::vector<std::string> controls = {View::kFinal};
  for (int k = 1; k <= FightModel::kRings; ++k) {
    stage().Bind(View::Ring(k), InputEvent::MouseDown, [this, k] { ClickRing(k); });
    controls.push_back(View::Ring(k));
  }
  for (int level = 1; level <= FightModel::kLevels; ++level)
    for (int i = 1; i <= FightModel::Symbols(level); ++i) {
      stage().Bind(View::Symbol(level, i), InputEvent::MouseDown,
                   [this, level, i] { ClickSymbol(level, i); });
      controls.push_back(View::Symbol(level, i));
    }
  stage().Bind(View::kFinal, InputEvent::MouseDown, [this] { ClickFinal(); });
  for (const std::string& name : controls) {
    stage().Bind(name, InputEvent::MouseEnter, [this] { Hover(true); });
    stage().Bind(name, InputEvent::MouseLeave, [this] { Hover(false); });
  }
  view().Lay(model());
}

void FightController::Hover(bool entered) {
  stage().Cursor(entered ? "CURSOR_HAND" : "CURSOR_DEFAULT");
}

void FightController::StartLayout() {
  // Replaces the model with a fresh one, then lays the view out from it.
  model() = FightModel();
  view().Lay(model());
}

std::optional<std::string> FightController::Busy() const {
  if (step_) return "a step";
  return std::nullopt;
}

bool FightController::BeginStep(std::string_view what) {
  // winning_ is tested first, so no lock is taken once the win has begun. After a true result each
  // path must reach EndStep, or the lock stays held.
  if (winning_ || !stage().TakeLock()) {
    stage().Trace(fmt::format("{} during a step is ignored", what));
    return false;
  }
  step_ = true;
  return true;
}

void FightController::ClickRing(int ring) {
  if (!BeginStep(fmt::format("ring {}", ring))) return;
  model().Turn(ring);
  stage().Trace(fmt::format("ring {}: {}", ring, model().Describe()));
  // Rings count from 1 and the array from 0: ring 1 reads button[0].
  view().Turn(ring, model().State().button[ring - 1], [this] { EndStep(); });
}

void FightController::ClickSymbol(int level, int symbol) {
  if (!BeginStep(fmt::format("symbol {}_{}", level, symbol))) return;
  const FightStrike strike = model().Strike(level, symbol);
  stage().Trace(fmt::format("symbol {}_{}: {}", level, symbol, model().Describe()));
  view().Strike(level, symbol, model(), strike.struck, [this, strike] {
    // A strike that raises the level plays a second animation, and the step ends only after that
    // one.
    if (strike.level_up) return view().LevelUp(model(), [this] { EndStep(); });
    EndStep();
  });
}

void FightController::ClickFinal() {
  if (!BeginStep("the final button")) return;
  // A press the model refuses has nothing to play, so the step ends at once.
  if (!model().PressFinal()) return EndStep();
  view().Final([this] { EndStep(); });
}

void FightController::Skip() {
  if (!BeginStep("skip")) return;
  model().Skip();
  view().Skip([this] { EndStep(); });
}

void FightController::Reset() {
  if (!BeginStep("reset")) return;
  model().Reset();
  view().Reset(model(), [this] { EndStep(); });
}

// The winning step is not saved: the entry keeps the final button's level.
void FightController::EndStep() {
  if (model().IsWin()) {
    // Keeps a second call from starting the win animation again.
    if (winning_) return;
    winning_ = true;
    // The lock and step_ are held until the win has played, and are released before Win() is
    // called.
    view().Win([this] {
      stage().FreeLock();
      step_ = false;
      Win();
    });
    return;
  }
  Save();
  step_ = false;
  stage().FreeLock();
}

}  // namespace game::level3
