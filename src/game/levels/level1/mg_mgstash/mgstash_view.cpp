/*
 * Draws the mosaic by moving, turning and fading named stage objects. Lay sets the whole board
 * from the model, while the drag, turn and blink methods change one tile at a time. A tile's place
 * is its parent object, with the position zeroed inside it. A tile and its number get opposite
 * angles, so the number stays upright.
 */
#include "game/levels/level1/mg_mgstash/mgstash_view.h"

#include <fmt/format.h>

#include "platform/platform.h"

namespace game::level1 {

using platform::Num;

namespace {

// Not used by the blink, whose two halves have their own length below.
constexpr double kTurnSeconds = 0.4;
constexpr double kBlinkHalf = 0.5;
constexpr double kDragRect = 20.0;
constexpr int kLastFrame = 999;

}  // namespace

std::string MgstashView::Tile(int i) { return fmt::format("spr_mgstash_item{}", i); }
std::string MgstashView::Slot(int i) { return fmt::format("obj_mgstash_item{}", i); }
std::string MgstashView::Cell(int c) { return fmt::format("obj_mgstash_use_item{}", c); }
std::string MgstashView::Number(int i) { return fmt::format("txt_mgstash_item{}", i); }

ContentDeclaration MgstashView::Content() {
  ContentDeclaration declared;
  for (int i = 1; i <= MgstashModel::kTiles; ++i) {
    declared.objects.push_back(Tile(i));
    declared.objects.push_back(Slot(i));
    declared.objects.push_back(Cell(i));
  }
  for (const char* name : {kRotator, kRotatorGlow, kTransporter, kTargets, kItems})
    declared.objects.push_back(name);
  return declared;
}

void MgstashView::Lay(const MgstashModel& model) {
  for (int i = 1; i <= MgstashModel::kTiles; ++i) {
    const int cell = model.Cell(i);
    // Cell 0 means the tray, where each tile has a slot of its own.
    PutInto(i, cell == 0 ? Slot(i) : Cell(cell));
    SetStep(i, model.Step(i));
    DefaultInputRect(i);
    stage_.Set(Tile(i), Num::drag, MgstashModel::Fixed(i) ? 0.0 : 1.0);
    // Fixed tiles lose both dragging and input, so they cannot be picked up.
    stage_.SetInput(Tile(i), !MgstashModel::Fixed(i));
  }
}

void MgstashView::PutInto(int tile, const std::string& parent) {
  stage_.PlaceIn(Tile(tile), parent, {0.0, 0.0});
}

void MgstashView::OnDragLayer(int tile) {
  const std::string name = Tile(tile);
  stage_.Reparent(name, kTransporter);
  stage_.Set(name, Num::inputrect_init, 1.0);
  // A 20 by 20 square from -10 to 10 around the tile's origin, kept until DefaultInputRect clears
  // the flag.
  stage_.Set(name, Num::inputrect_x, -kDragRect / 2.0);
  stage_.Set(name, Num::inputrect_y, -kDragRect / 2.0);
  stage_.Set(name, Num::inputrect_w, kDragRect);
  stage_.Set(name, Num::inputrect_h, kDragRect);
}

void MgstashView::DefaultInputRect(int tile) { stage_.Set(Tile(tile), Num::inputrect_init, 0.0); }

void MgstashView::SetStep(int tile, int step) { SetAngle(tile, step * MgstashModel::kStepAngle); }

void MgstashView::SetAngle(int tile, double angle) {
  stage_.Set(Tile(tile), Num::ang, angle);
  // The number inherits the tile's turn: at step 2 the tile has 2.0944 and the number -2.0944,
  // which add up to 0.
  if (stage_.Exists(Number(tile))) stage_.Set(Number(tile), Num::ang, -angle);
}

// The number turns back as the tile turns, and stays upright; the arrow
// turns with the tile.
void MgstashView::TurnTo(int tile, int step, EndFn end) {
  // The model has already stepped down, so the old step is one higher. Step 3 turns from 4.1888 to
  // 3.1416. After the wrap from 1 to 6 the turn starts at step 7, which looks like step 1, so the
  // tile still turns by 60 degrees and not back through five steps.
  const double from = (step + 1) * MgstashModel::kStepAngle;
  const double to = step * MgstashModel::kStepAngle;
  if (stage_.Exists(Number(tile)))
    stage_.Animate(Number(tile), Num::ang, -from, -to, kTurnSeconds, MiniGameStage::kMove);
  stage_.Animate(Tile(tile), Num::ang, from, to, kTurnSeconds, MiniGameStage::kMove,
                 std::move(end));
}

void MgstashView::Blink(int tile) {
  const std::string name = Tile(tile);
  if (!stage_.Exists(name)) return;
  // Ends a running fade first, so that two animations do not work on the same alpha.
  stage_.Stop(name, Num::alp);
  // The fade-in starts from the end of the fade-out. The name is captured by value, as the local
  // is gone by then.
  stage_.Animate(name, Num::alp, 1.0, 0.0, kBlinkHalf, MiniGameStage::kMove, [this, name] {
    stage_.Animate(name, Num::alp, 0.0, 1.0, kBlinkHalf, MiniGameStage::kMove);
  });
}

void MgstashView::HidePuzzle() {
  for (const char* group : {kTargets, kItems, kRotator}) {
    stage_.Set(group, Num::alp, 0.0);
    // Input is switched off separately from the alpha for each group, so hiding does not rely on
    // transparency to stop clicks.
    stage_.SetInput(group, false);
    stage_.Set(group, Num::active, 0.0);
  }
}

void MgstashView::ShowOpenStash() {
  stage_.SetInput(kOpen, true);
  stage_.Set(kOpen, Num::alp, 1.0);
  stage_.Set(kOpen, Num::frame, kLastFrame);
}

}  // namespace game::level1
