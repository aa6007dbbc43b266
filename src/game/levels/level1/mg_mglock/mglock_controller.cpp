#include "game/levels/level1/mg_mglock/mglock_controller.h"

#include "game/levels/level1/mg_mglock/mglock_tables.h"

namespace game::level1 {

using platform::InputEvent;

namespace {

constexpr const char* kTurnSound = "audio/level1/aud_clk_disk_turn";
constexpr const char* kSlideInSound = "audio/level1/aud_clk_slide_in";
constexpr const char* kSlideOutSound = "audio/level1/aud_slide_out";
constexpr const char* kStageSound = "audio/level1/aud_to_2nd_part_mg";

}  // namespace

void MglockController::Bind() {
  for (int s = 1; s <= mglock::kSets; ++s)
    for (int j = 1; j <= mglock::kPieces; ++j) BindPiece(s, j);
  BindRing(2);
  BindRing(3);
}

void MglockController::BindPiece(int set, int index) {
  const std::string piece = MglockView::Piece(set, index);
  stage_.Bind(piece, InputEvent::MouseDown, [this, index] { MoveObject(index); });
  stage_.Bind(piece, InputEvent::MouseEnter, [this] { stage_.Cursor("CURSOR_HAND"); });
  stage_.Bind(piece, InputEvent::MouseLeave, [this] { stage_.Cursor("CURSOR_DEFAULT"); });
}

void MglockController::BindRing(int ring) {
  const std::string name = MglockView::Ring(ring);
  stage_.Bind(name, InputEvent::MouseDown, [this] { TurnRound(); });
  stage_.Bind(name, InputEvent::MouseEnter, [this, name] {
    view_.GlowTo(name, 1.0);
    stage_.Cursor("CURSOR_HAND");
  });
  stage_.Bind(name, InputEvent::MouseLeave, [this, name] {
    view_.GlowTo(name, 0.0);
    stage_.Cursor("CURSOR_DEFAULT");
  });
}

// Always the current stage's turning ring: the only one with input.
void MglockController::TurnRound() {
  const int ring = model_.stage() + 1;
  stage_.Lock(true);
  const double from = view_.RingAngle(ring);
  const double to = model_.Turn(from);
  view_.TurnRing(ring, from, to, [this] {
    stage_.Lock(false);
    hooks_.save();
  });
  stage_.Sound(kTurnSound);
}

void MglockController::MoveObject(int index) {
  const int set = model_.stage();
  // A placed piece never moves again and counts once.
  if (model_.Placed(set, index)) return;
  const int spoke = model_.Spoke(index);
  stage_.Lock(true);
  stage_.Sound(kSlideInSound);
  view_.Slide(set, index, spoke, true, [this, index, spoke] { SlideEnded(index, spoke); });
}

void MglockController::SlideEnded(int index, int spoke) {
  stage_.Lock(false);
  const int set = model_.stage();
  if (!model_.OnOwnLine(index)) {
    stage_.Lock(true);
    stage_.Sound(kSlideOutSound);
    view_.Slide(set, index, spoke, false, [this] {
      stage_.Lock(false);
      hooks_.save();
    });
    return;
  }
  model_.Place(index, view_.RingAngle(set + 1));
  view_.PlacePlaced(set, index);
  hooks_.save();
  if (model_.StageComplete()) CheckWin();
}

void MglockController::CheckWin() {
  if (model_.stage() == 2) {
    view_.InputOff();
    hooks_.win_anim();
    return;
  }
  stage_.Sound(kStageSound);
  model_.NextStage();
  stage_.SetInput(MglockView::Ring(2), false);
  stage_.Set(MglockView::Ring(2), platform::Num::ang, 0.0);
  stage_.SetInput(MglockView::Ring(3), true);
  for (int j = 1; j <= mglock::kPieces; ++j) stage_.SetInput(MglockView::Piece(2, j), true);
  hooks_.save();
}

}  // namespace game::level1
