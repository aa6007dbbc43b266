/*
 * Runs the ring of symbols: a click goes to the model, which decides whether it selects, deselects
 * or moves, and the view then shows the answer. A move, a reset and a skip each set a flag and
 * lock the stage until their animation calls back; clicks in between are traced and dropped.
 */
#include "game/levels/level3/mg_mgsymbolsmovement/mgsymbolsmovement_controller.h"

#include <fmt/format.h>

namespace game::level3 {

using platform::InputEvent;
using Kind = SymbolClick::Kind;

namespace {

constexpr const char* kSelectSound = "audio/level3/aud_clk_element";
constexpr const char* kMoveSound = "audio/level3/aud_element_replace_{}";

}  // namespace

void SymbolsController::Bind() {
  for (int k = 1; k <= SymbolsModel::kPlaces; ++k)
    stage().Bind(SymbolsView::ClickSprite(k), InputEvent::MouseDown, [this, k] { Click(k); });
  view().Lay(model());
}

void SymbolsController::StartLayout() {
  model().Reset();
  view().Lay(model());
}

void SymbolsController::PlayerReset() {
  // Read before the model is reset, so the light of the selected symbol can still be put out.
  const int selected = model().Selected();
  model().Reset();
  resetting_ = true;
  stage().Lock(true);
  if (selected != 0) view().Light(selected, false);
  // The model already holds the start arrangement; the view only catches up, and EndReset lays it
  // out exactly.
  view().FadeTo(model().Places(), [this] { EndReset(); });
}

void SymbolsController::EndReset() {
  resetting_ = false;
  stage().Lock(false);
  view().Lay(model());
}

// Nothing is selected after a reload.
void SymbolsController::PlaceFromModel() {
  model().ClearSelection();
  view().Lay(model());
}

// Only the view goes to the goal here; the model loses its selection but is not given the goal
// arrangement. `then` runs after the lock is released.
void SymbolsController::SkipToSolved(EndFn then) {
  skipping_ = true;
  stage().Lock(true);
  if (model().Selected() != 0) view().Light(model().Selected(), false);
  model().ClearSelection();
  view().FadeTo(SymbolsModel::kGoal, [this, then = std::move(then)] {
    skipping_ = false;
    stage().Lock(false);
    then();
  });
}

std::optional<std::string> SymbolsController::Busy() const {
  if (moving_) return "a move";
  if (skipping_) return "the skip";
  if (resetting_) return "the reset";
  return std::nullopt;
}

void SymbolsController::Click(int symbol) {
  if (Busy()) {
    stage().Trace(fmt::format("symbol {} during {} is ignored", symbol, *Busy()));
    return;
  }
  const SymbolClick click = model().Click(symbol);
  switch (click.kind) {
    case Kind::Nothing:
      // Returns without saving, since the click changed nothing.
      return;
    case Kind::Selected:
      view().Light(click.highlight, true);
      stage().Sound(kSelectSound);
      break;
    case Kind::Deselected:
      view().Light(click.highlight, false);
      break;
    case Kind::Moved:
      view().Light(click.highlight, false);
      StartMove(click);
      break;
  }
  // Saved at every click, a move's new arrangement before the symbols stand.
  Save();
}

void SymbolsController::StartMove(const SymbolClick& click) {
  moving_ = true;
  // Each move gets its own number, so EndMove can tell a late callback of an earlier slide from
  // the current one.
  const int token = ++token_;
  stage().Lock(true);
  view().Slide(click.steps, [this, token] { EndMove(token); });
  stage().Sound(fmt::format(kMoveSound, stage().Random().Int(1, 3)));
}

void SymbolsController::EndMove(int token) {
  if (token != token_ || !moving_) return;
  moving_ = false;
  stage().Lock(false);
  // The win is checked only once the symbols stand, though the model has held the new arrangement
  // since the click.
  if (model().IsWin()) WinAnim();
}

}  // namespace game::level3
