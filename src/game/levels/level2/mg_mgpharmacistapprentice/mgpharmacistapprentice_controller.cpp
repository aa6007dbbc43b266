/*
 * Turns pointer events on the pieces into slot swaps and hands a solved stage to the stage change.
 * The handlers of all stages are bound once, and each first asks Current whether its piece belongs
 * to the stage in play. OnDrag moves only the picture; the model changes at the drop, which runs
 * through DropItem: match, swap, sort, win check, save. Input is locked while a swapped piece
 * glides, and the stage change handles the lock itself after a win.
 */
#include "game/levels/level2/mg_mgpharmacistapprentice/mgpharmacistapprentice_controller.h"

#include <array>

#include "game/levels/level2/mg_mgpharmacistapprentice/mgpharmacistapprentice_stages.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game::level2 {

using platform::InputEvent;
using platform::Num;
using platform::Value;
using platform::Vec2;

namespace {

constexpr const char* kHoverSound = "audio/level2/aud_move_cursor";
constexpr const char* kPressSound = "audio/level2/aud_drag_part";
constexpr const char* kDropSound = "audio/level2/aud_drop_part";
constexpr double kSkipGlide = 2.0;
// After a stage's skip, its change starts.
constexpr std::array<double, kApprenticeStages> kSkipWaits = {2.35, 2.25, 2.75};

// The pointer is a scene point; the slots lie in the stage group's frame,
// which a wide screen shifts sideways.
Vec2 PointOf(const MiniGameStage& stage, int s, const Value& sender) {
  // A missing coordinate reads as 0; when the group gives no local point, the scene point is used
  // as it is.
  const Vec2 p{sender.value("x", 0.0), sender.value("y", 0.0)};
  return stage.world().platform().scene().SceneToLocal(ApprenticeGroup(s), p).value_or(p);
}

}  // namespace

// The stage change gets this controller's stage, model and view, with Save and WinAnim as
// callbacks, so it can save and finish the game at its own time.
ApprenticeController::ApprenticeController(MiniGameParts<ApprenticeModel, ApprenticeView> parts)
    : MiniGameControllerFor(std::move(parts)),
      change_({.stage = stage(),
               .model = model(),
               .view = view(),
               .save = [this] { Save(); },
               .win = [this] { WinAnim(); }}) {}

MiniGameRecord ApprenticeController::Record() {
  return {.game = "mgpharmacistapprentice",
          .owner_room = "rm_pharmacy",
          .ambience = "audio/level2/aud_pharmacy_env",
          .win_anim = "",
          .win_sound = ""};
}

void ApprenticeController::Bind() {
  for (int s = 1; s <= kApprenticeStages; ++s) {
    const ApprenticeStageRow& row = *ApprenticeStage(s);
    for (const ApprenticePieceRow& p : row.pieces) BindPiece(row, p.number);
  }
  StartLayout();
}

void ApprenticeController::BindPiece(const ApprenticeStageRow& row, int number) {
  const std::string input = ApprenticeInput(row, number);
  const int s = row.stage;
  stage().Bind(input, InputEvent::MouseDown, [this, s, number] {
    if (Current(s, number)) stage().Sound(kPressSound);
  });
  stage().Bind(input, InputEvent::MouseEnter, [this, s, number] { Hover(s, number, true); });
  stage().Bind(input, InputEvent::MouseLeave, [this, s, number] { Hover(s, number, false); });
  stage().Bind(input, InputEvent::DragStart, [this, s, number] { DragFrom(s, number); });
  stage().BindSender(input, InputEvent::Drag,
                     [this, s, number](const Value& sender) { OnDrag(s, number, sender); });
  stage().BindSender(input, InputEvent::Drop,
                     [this, s, number](const Value& sender) { Drop(s, number, sender); });
}

void ApprenticeController::StartLayout() {
  model().Reset();
  view().ShowOnly(1);
  view().Lay(model());
}

void ApprenticeController::PlaceFromModel() {
  // A change under way owns the scene; the entry it left says the same.
  if (change_.Running()) return;
  // A loaded list may come in any order, and Solved can depend on places in the list, so the sort
  // must run before CheckForWin.
  model().Sort();
  view().ShowOnly(model().Stage());
  view().Lay(model());
  CheckForWin();
}

std::optional<std::string> ApprenticeController::Busy() const {
  if (change_.Running()) return "a stage change";
  if (skipping_) return "the skip of a stage";
  return std::nullopt;
}

// Writes nothing: the change that follows saves the next stage.
void ApprenticeController::SkipToSolved(EndFn) {
  skipping_ = true;
  stage().Lock(true);
  const ApprenticeStageRow& row = model().Row();
  // Glides first, Solve after: the glide needs each piece's present slot, which Solve overwrites.
  for (const ApprenticeModel::Piece& p : model().Table()) {
    view().PutInput(row, p.row->number, p.row->correct);
    view().Glide(row, p.row->number, p.slot, p.row->correct, kSkipGlide);
  }
  model().Solve();
  const int s = model().Stage();
  // The shortest wait, 2.25, still outlasts the 2.0 glide. Clearing skipping_ and starting the
  // change in one callback leaves no gap in which Busy would report nothing.
  stage().After(kSkipWaits[static_cast<std::size_t>(s - 1)], [this, s] {
    skipping_ = false;
    change_.Start(s);
  });
}

bool ApprenticeController::Current(int stage, int number) const {
  return stage == model().Stage() && model().IndexOf(number) >= 0;
}

void ApprenticeController::Hover(int s, int number, bool on) {
  if (!Current(s, number)) return;
  if (!on) {
    view().Unhover(model().Row(), number);
    return;
  }
  view().Hover(model().Row(), number);
  stage().Sound(kHoverSound);
}

void ApprenticeController::DragFrom(int s, int number) {
  if (Current(s, number)) drag_from_ = view().InputAt(model().Row(), number);
}

void ApprenticeController::OnDrag(int s, int number, const Value& sender) {
  if (Current(s, number))
    view().PutPicture(model().Row(), number, model().Clamp(PointOf(stage(), s, sender)));
}

void ApprenticeController::Drop(int s, int number, const Value& sender) {
  if (!Current(s, number)) return;
  const int index = model().IndexOf(number);
  const ApprenticeStageRow& row = model().Row();
  // The real drag carried the input object along: back on its slot first.
  stage().Set(ApprenticeInput(row, number), Num::pos_y, drag_from_.y);
  view().PutInput(row, number, model().Table()[static_cast<std::size_t>(index)].slot);
  DropItem(index, model().Clamp(PointOf(stage(), s, sender)));
}

// `at` is already clamped. The match may be the dragged piece itself, when it is let go near its
// own slot; it then swaps with itself and stays.
void ApprenticeController::DropItem(int index, Vec2 at) {
  const int target = model().MatchAt(at);
  if (target >= 0) {
    SwapWith(index, target);
  } else {
    const ApprenticeModel::Piece& p = model().Table()[static_cast<std::size_t>(index)];
    view().PutPicture(model().Row(), p.row->number, p.slot);
  }
  // Sorting can move the pieces, so `index` and `target` no longer hold from here. The save comes
  // after the win check yet still writes the solved stage, since the change only sets a timer now
  // and moves the model on later.
  model().Sort();
  CheckForWin();
  Save();
  stage().Sound(kDropSound);
}

// The input objects of both pieces go to their new slots at once; the dragged picture is set down
// on its slot, and only the other picture glides.
void ApprenticeController::SwapWith(int index, int target) {
  const ApprenticeStageRow& row = model().Row();
  const ApprenticeModel::Piece dragged = model().Table()[static_cast<std::size_t>(index)];
  const ApprenticeModel::Piece other = model().Table()[static_cast<std::size_t>(target)];
  view().PutInput(row, dragged.row->number, other.slot);
  view().PutPicture(row, dragged.row->number, other.slot);
  view().PutInput(row, other.row->number, dragged.slot);
  stage().Lock(true);
  view().Glide(row, other.row->number, other.slot, dragged.slot, ApprenticeView::kAnimTime, [this] {
    // A swap that solves the stage starts the change before this glide ends; unlocking here would
    // then open the input in the middle of the change.
    if (!change_.Running()) stage().Lock(false);
  });
  model().Swap(index, target);
}

void ApprenticeController::CheckForWin() {
  if (!change_.Running() && model().Solved()) change_.Start(model().Stage());
}

}  // namespace game::level2
