#include "game/levels/level1/mg_mgstash/mgstash_controller.h"

#include <vector>

namespace game::level1 {

using platform::InputEvent;

namespace {

constexpr const char* kGetSound = "audio/level1/aud_get_mosaic_part";
constexpr const char* kInsertSound = "audio/level1/aud_ins_mosaic_part";
constexpr const char* kTurnSound = "audio/level1/aud_turn_mosaic_part";

}  // namespace

void MgstashController::Bind() {
  for (int i = 1; i <= MgstashModel::kTiles; ++i) {
    const std::string tile = MgstashView::Tile(i);
    stage_.Bind(tile, InputEvent::DragStart, [this, i] { Drag(i); });
    stage_.Bind(tile, InputEvent::Drop, [this, i] { Drop(i); });
  }
  stage_.Unbind(MgstashView::kRotatorGlow, InputEvent::MouseEnter);
  stage_.Unbind(MgstashView::kRotatorGlow, InputEvent::MouseLeave);
}

void MgstashController::Drag(int tile) {
  stage_.Sound(kGetSound);
  view_.OnDragLayer(tile);
}

void MgstashController::Drop(int tile) {
  if (PlaceOnCell(tile)) return;
  if (stage_.DroppedOver(MgstashView::Tile(tile), MgstashView::kRotator)) {
    stage_.Sound(kTurnSound);
    stage_.Lock(true);
    view_.TurnTo(tile, model_.Rotate(tile), [this] { stage_.Lock(false); });
  }
  BackToTray(tile);
}

// The first cell under the tile that is free or its own takes it.
bool MgstashController::PlaceOnCell(int tile) {
  std::vector<int> under;
  for (int c = 1; c <= MgstashModel::kTiles; ++c)
    if (stage_.DroppedOver(MgstashView::Tile(tile), MgstashView::Cell(c))) under.push_back(c);
  const int cell = model_.ChooseCell(tile, under);
  if (cell == 0) return false;
  stage_.Sound(kInsertSound);
  view_.DefaultInputRect(tile);
  view_.PutInto(tile, MgstashView::Cell(cell));
  model_.PlaceOn(tile, cell);
  if (model_.IsWin())
    hooks_.win_anim();
  else
    hooks_.save();
  return true;
}

void MgstashController::BackToTray(int tile) {
  stage_.Sound(kInsertSound);
  model_.ToTray(tile);
  view_.PutInto(tile, MgstashView::Slot(tile));
  view_.DefaultInputRect(tile);
  hooks_.save();
}

}  // namespace game::level1
