/*
 * Turns presses on the lock into model changes and animations. A press on a ring turns it by one
 * line; a press on a piece slides it inwards, where it stays if it stands on its own line and
 * slides back if not. Input is locked while something moves, and the state is saved once the
 * movement ends. When the eight pieces of the first set are in, the second stage starts; when the
 * second set is in, the win animation runs.
 */
#include "game/levels/level1/mg_mglock/mglock_controller.h"

#include "game/levels/level1/mg_mglock/mglock_tables.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game::level1 {

using platform::InputEvent;

namespace {

constexpr const char* kTurnSound = "audio/level1/aud_clk_disk_turn";
constexpr const char* kSlideInSound = "audio/level1/aud_clk_slide_in";
constexpr const char* kSlideOutSound = "audio/level1/aud_slide_out";
constexpr const char* kStageSound = "audio/level1/aud_to_2nd_part_mg";

}  // namespace

MiniGameRecord MglockController::Record() {
  return {.game = "mglock",
          .owner_room = "rm_abandonedhall",
          .ambience = "audio/level1/aud_lock_env",
          .win_anim = "anm_mglock_jaws",
          .win_sound = "aud_win_lock"};
}

// Both sets and both turning rings are bound once, at the start. Which of them react is then a
// matter of their input flags, which CheckWin changes between the stages.
void MglockController::Bind() {
  for (int s = 1; s <= mglock::kSets; ++s)
    for (int j = 1; j <= mglock::kPieces; ++j) BindPiece(s, j);
  BindRing(2);
  BindRing(3);
}

void MglockController::BindPiece(int set, int index) {
  const std::string piece = MglockView::Piece(set, index);
  // Only the index is captured: MoveObject takes the set from the model's current stage.
  stage().Bind(piece, InputEvent::MouseDown, [this, index] { MoveObject(index); });
  stage().Bind(piece, InputEvent::MouseEnter, [this] { stage().Cursor("CURSOR_HAND"); });
  stage().Bind(piece, InputEvent::MouseLeave, [this] { stage().Cursor("CURSOR_DEFAULT"); });
}

void MglockController::BindRing(int ring) {
  const std::string name = MglockView::Ring(ring);
  stage().Bind(name, InputEvent::MouseDown, [this] { TurnRound(); });
  stage().Bind(name, InputEvent::MouseEnter, [this, name] {
    view().GlowTo(name, 1.0);
    stage().Cursor("CURSOR_HAND");
  });
  stage().Bind(name, InputEvent::MouseLeave, [this, name] {
    view().GlowTo(name, 0.0);
    stage().Cursor("CURSOR_DEFAULT");
  });
}

// Counters and the saved state stay: the win sets the event done.
void MglockController::SkipToSolved(EndFn then) {
  // Place() is not called, so the model's placed pieces and count stay as they were; only the
  // lines and the view show the solved lock.
  model().AllOnOwnLines();
  for (int s = 1; s <= mglock::kSets; ++s)
    for (int j = 1; j <= mglock::kPieces; ++j) view().PlacePlaced(s, j);
  view().InputOff();
  then();
}

// Always the current stage's turning ring: the only one with input. A
// placed piece takes no clicks, and the ring behind it must not turn for
// one: the player who tries it would lose the lines unseen.
void MglockController::TurnRound() {
  if (PressOnPlacedPiece()) return;
  // Stage 1 turns ring 2 and stage 2 turns ring 3.
  const int ring = model().stage() + 1;
  stage().Lock(true);
  const double from = view().RingAngle(ring);
  // The model is already one line on while the ring still moves, so the lock must hold until the
  // animation ends.
  const double to = model().Turn(from);
  view().TurnRing(ring, from, to, [this] {
    stage().Lock(false);
    Save();
  });
  stage().Sound(kTurnSound);
}

bool MglockController::PressOnPlacedPiece() const {
  platform::Platform& platform = stage().world().platform();
  const platform::Vec2 at = platform.input().Pointer();
  const int set = model().stage();
  for (int j = 1; j <= mglock::kPieces; ++j) {
    if (!model().Placed(set, j)) continue;
    // The test uses the piece's bounding box, not its shape; a piece without drawn bounds is
    // passed over.
    const auto box = platform.scene().DrawnBounds(MglockView::Piece(set, j));
    if (box && box->Contains(at)) return true;
  }
  return false;
}

void MglockController::MoveObject(int index) {
  const int set = model().stage();
  // A placed piece never moves again and counts once.
  if (model().Placed(set, index)) return;
  // Taken once and handed on, so that a piece that does not fit slides back along the spoke it
  // came in on.
  const int spoke = model().Spoke(index);
  stage().Lock(true);
  stage().Sound(kSlideInSound);
  view().Slide(set, index, spoke, true, [this, index, spoke] { SlideEnded(index, spoke); });
}

void MglockController::SlideEnded(int index, int spoke) {
  stage().Lock(false);
  const int set = model().stage();
  if (!model().OnOwnLine(index)) {
    stage().Lock(true);
    stage().Sound(kSlideOutSound);
    view().Slide(set, index, spoke, false, [this] {
      stage().Lock(false);
      Save();
    });
    return;
  }
  // The set was read before CheckWin can change the stage, so the angle is that of the ring the
  // piece came from.
  model().Place(index, view().RingAngle(set + 1));
  view().PlacePlaced(set, index);
  Save();
  if (model().StageComplete()) CheckWin();
}

void MglockController::CheckWin() {
  if (model().stage() == 2) {
    view().InputOff();
    WinAnim();
    return;
  }
  stage().Sound(kStageSound);
  // The stage must change first, since the ring inputs and the line marks below are set from the
  // model. Ring 2 has finished turning and goes back to angle 0, as the second set now slides onto
  // it.
  model().NextStage();
  stage().Set(MglockView::Ring(2), platform::Num::ang, 0.0);
  view().SetRingInputs(model().stage());
  for (int j = 1; j <= mglock::kPieces; ++j) stage().SetInput(MglockView::Piece(2, j), true);
  view().ShowLineMarks(model());
  Save();
}

}  // namespace game::level1
