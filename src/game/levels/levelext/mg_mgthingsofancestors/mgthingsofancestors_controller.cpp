/*
 * Runs each player action through one guarded cycle: take the stage's lock, change the model, let
 * the view animate, then return through EventEnd. EventEnd saves and either frees the lock or
 * slides the door away and wins. The model already holds the final positions when an animation
 * starts, so the save after it writes the finished state and not the angle on screen.
 */
#include "game/levels/levelext/mg_mgthingsofancestors/mgthingsofancestors_controller.h"

#include <fmt/format.h>

namespace game::levelext {

using platform::InputEvent;

namespace {

constexpr const char* kTurnSound = "audio/levelext/aud_wheel_movement_{}";

}  // namespace

void RingsController::Bind() {
  for (int i = 1; i <= RingsModel::kRings; ++i) {
    const std::string ring = RingsView::Ring(i);
    stage().Bind(ring, InputEvent::MouseDown, [this, i] { Click(i); });
    stage().Bind(ring, InputEvent::MouseEnter, [this] { Hover(true); });
    stage().Bind(ring, InputEvent::MouseLeave, [this] { Hover(false); });
  }
  view().Lay(model());
}

void RingsController::StartLayout() {
  model().Reset();
  view().Lay(model());
}

std::optional<std::string> RingsController::Busy() const { return running_; }

void RingsController::Hover(bool entered) {
  stage().Cursor(entered ? "CURSOR_HAND" : "CURSOR_DEFAULT");
}

void RingsController::Click(int ring) {
  if (!stage().TakeLock()) {
    stage().Trace(fmt::format("ring {} while the lock is held is ignored", ring));
    return;
  }
  // Read before Turn changes it: the view animates from the old position.
  const int from = model().Position(ring);
  if (!model().Turn(ring)) {
    // No animation starts on this path, so no callback would free the lock later.
    stage().FreeLock();
    return;
  }
  running_ = "a turn";
  stage().Sound(fmt::format(kTurnSound, stage().Random().Int(1, 6)));
  view().Turn(ring, from, [this] { EventEnd(); });
}

void RingsController::SkipToSolved(EndFn) {
  if (!stage().TakeLock()) {
    stage().Trace("skip while the lock is held is ignored");
    return;
  }
  running_ = "the skip";
  model().Skip();
  view().TurnAllTo(model(), false, [this] { EventEnd(); });
}

void RingsController::PlayerReset() {
  if (!stage().TakeLock()) {
    stage().Trace("reset while the lock is held is ignored");
    return;
  }
  running_ = "the reset";
  model().Reset();
  view().TurnAllTo(model(), true, [this] { EventEnd(); });
}

void RingsController::EventEnd() {
  Save();
  if (!model().IsWin()) {
    running_.reset();
    stage().FreeLock();
    return;
  }
  running_ = "the win";
  // The lock stays held while the door slides, so a click in that half second cannot turn a ring
  // off the mark before Win.
  view().OpenDoor([this] {
    stage().FreeLock();
    running_.reset();
    Win();
  });
}

}  // namespace game::levelext
