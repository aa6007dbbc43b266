/*
 * Turns mouse events on the arrows into moves: a press plans the move, the view animates it, and
 * only at its end is the model changed and then saved or won. A filled `move_` means a move is
 * running and the stage is locked.
 */
#include "game/levels/level2/mg_mgmovement/mgmovement_controller.h"

#include <fmt/format.h>

namespace game::level2 {

using platform::InputEvent;

namespace {

constexpr const char* kMoveSound = "audio/level2/aud_clk_change_segment";

}  // namespace

void MovementController::Bind() {
  for (const MovementArrow& arrow : MovementModel::Arrows()) {
    const std::string name = MovementView::Arrow(arrow.id);
    // The handlers keep this view, so the text behind it must outlive them.
    const std::string_view id = arrow.id;
    stage().Bind(name, InputEvent::MouseEnter, [this, id] { Hover(id, true); });
    stage().Bind(name, InputEvent::MouseLeave, [this, id] { Hover(id, false); });
    stage().Bind(name, InputEvent::MouseDown, [this, id] { Press(id); });
  }
}

void MovementController::StartLayout() {
  DropMove();
  model().Reset();
  view().Lay(model());
}

void MovementController::SkipToSolved(EndFn then) {
  DropMove();
  then();
}

void MovementController::ShowSolved() {
  view().HidePuzzle();
  view().ShowOpened();
}

void MovementController::Hover(std::string_view arrow, bool entered) {
  view().ShowArrow(arrow, entered);
  stage().Cursor(entered ? "CURSOR_HAND" : "CURSOR_DEFAULT");
}

void MovementController::Press(std::string_view arrow) {
  if (!move_.empty()) {
    stage().Trace(fmt::format("arrow {} during a move is ignored", arrow));
    return;
  }
  move_ = model().Plan(arrow);
  if (move_.empty()) return;
  // Marks this move's callback: if it starts as token 5 and `DropMove` raises the count to 6, a
  // late `EndMove(5)` does nothing.
  const int token = ++token_;
  stage().Lock(true);
  stage().Sound(kMoveSound);
  view().StartMove(move_, [this, token] { EndMove(token); });
}

void MovementController::EndMove(int token) {
  if (token != token_ || move_.empty()) return;
  const std::vector<SegmentStep> move = std::move(move_);
  // A moved-from vector has no guaranteed content, and `Press` reads an empty `move_` as idle.
  move_.clear();
  stage().Lock(false);
  view().EndMove(move);
  model().Apply(move);
  // The solving move is not saved: the win sets the event done instead.
  if (model().IsWin())
    WinAnim();
  else
    Save();
}

void MovementController::DropMove() {
  ++token_;
  if (move_.empty()) return;
  move_.clear();
  stage().Lock(false);
  // The dropped move never reached the model, so laying it out again undoes the half-played turn.
  view().Lay(model());
}

}  // namespace game::level2
