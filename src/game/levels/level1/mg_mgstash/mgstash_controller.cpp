/*
 * Turns drags and drops of the mosaic's tiles into model changes, view updates and saves. A drop
 * is tried on the cells first, then on the rotator, and otherwise goes back to the tray. The model
 * keeps a tile's old cell while it is dragged; only PlaceOnCell and BackToTray change it. Handlers
 * and timers capture this, so the controller must still exist when the stage runs them.
 */
#include "game/levels/level1/mg_mgstash/mgstash_controller.h"

#include <vector>

namespace game::level1 {

using platform::InputEvent;

namespace {

constexpr const char* kGetSound = "audio/level1/aud_get_mosaic_part";
constexpr const char* kInsertSound = "audio/level1/aud_ins_mosaic_part";
constexpr const char* kTurnSound = "audio/level1/aud_turn_mosaic_part";
constexpr double kSnapAfter = 0.5;
constexpr double kWinAfter = 1.0;

}  // namespace

// The win animation names the same object that ShowOpenStash shows when the game is already
// solved.
MiniGameRecord MgstashController::Record() {
  return {.game = "mgstash",
          .owner_room = "rm_spiritsroom",
          .ambience = "audio/level1/aud_spiritsroom_env",
          .win_anim = std::string(MgstashView::kOpen),
          .win_sound = "aud_stash_open",
          .rewards = {{.event = "get_lockelement33",
                       .sprite = "spr_mgstash_lockelement33",
                       .item = "inv_lockelement33",
                       .counter = "lockelement33",
                       .shows = "spr_lockelement33"},
                      {.event = "get_ipspellofpresence",
                       .sprite = "spr_mgstash_ipspellofpresence",
                       .item = "inv_ipspellofpresence"}},
          .follow_up_task = "task1_11",
          .stays_open = true};
}

void MgstashController::Bind() {
  for (int i = 1; i <= MgstashModel::kTiles; ++i) {
    const std::string tile = MgstashView::Tile(i);
    stage().Bind(tile, InputEvent::DragStart, [this, i] { Drag(i); });
    stage().Bind(tile, InputEvent::Drop, [this, i] { Drop(i); });
  }
  stage().Unbind(MgstashView::kRotatorGlow, InputEvent::MouseEnter);
  stage().Unbind(MgstashView::kRotatorGlow, InputEvent::MouseLeave);
  view().Lay(model());
}

// The saved layout stays: the win sets the event done.
void MgstashController::SkipToSolved(EndFn then) {
  stage().Lock(true);
  for (int i = 1; i <= MgstashModel::kTiles; ++i) {
    // Fixed tiles lie upright on their own cells from the start, so they are passed over here.
    if (model().OnOwnCellUpright(i)) continue;
    view().Blink(i);
    // The blink fades out for 0.5 s and back in for 0.5 s, so the jump at 0.5 falls where the tile
    // is invisible and the follow-up at 1.0 comes as it is visible again.
    stage().After(kSnapAfter, [this, i] {
      view().SetAngle(i, 0.0);
      view().PutInto(i, MgstashView::Cell(i));
    });
  }
  stage().After(kWinAfter, std::move(then));
}

void MgstashController::BeforeWinAnim() {
  stage().Set(MgstashView::kTargets, platform::Num::alp, 0.0);
}

void MgstashController::ShowSolved() {
  view().HidePuzzle();
  view().ShowOpenStash();
}

void MgstashController::Drag(int tile) {
  stage().Sound(kGetSound);
  view().OnDragLayer(tile);
}

void MgstashController::Drop(int tile) {
  if (PlaceOnCell(tile)) return;
  if (stage().DroppedOver(MgstashView::Tile(tile), MgstashView::kRotator)) {
    stage().Sound(kTurnSound);
    stage().Lock(true);
    // Rotate has already stored the new step when the animation starts. The lock keeps input out
    // until the turn ends.
    view().TurnTo(tile, model().Rotate(tile), [this] { stage().Lock(false); });
  }
  BackToTray(tile);
}

// The first cell under the tile that is free or its own takes it.
bool MgstashController::PlaceOnCell(int tile) {
  std::vector<int> under;
  for (int c = 1; c <= MgstashModel::kTiles; ++c)
    if (stage().DroppedOver(MgstashView::Tile(tile), MgstashView::Cell(c))) under.push_back(c);
  // The tile's old cell still counts as held by it, so dropping it back there is accepted.
  const int cell = model().ChooseCell(tile, under);
  if (cell == 0) return false;
  stage().Sound(kInsertSound);
  view().DefaultInputRect(tile);
  view().PutInto(tile, MgstashView::Cell(cell));
  // Must come before IsWin and Save, which both depend on the new cell. A winning drop starts
  // WinAnim in place of Save.
  model().PlaceOn(tile, cell);
  if (model().IsWin())
    WinAnim();
  else
    Save();
  return true;
}

void MgstashController::BackToTray(int tile) {
  stage().Sound(kInsertSound);
  // Clears the cell, so that another tile can take it.
  model().ToTray(tile);
  view().PutInto(tile, MgstashView::Slot(tile));
  view().DefaultInputRect(tile);
  Save();
}

}  // namespace game::level1
