/*
 * Runs one vertex click at a time through the model, the view's animation and a common end. Click
 * takes the lock and lets the model judge the vertex, and EventEnd then picks between win, reset
 * and save. Skip and reset change the model first and reach the same end once their fades finish.
 * The lock is freed at the end of each path except the win, which holds it until ShowSolved.
 */
#include "game/levels/levelext/mg_mgmagicopening/mgmagicopening_controller.h"

#include <fmt/format.h>

namespace game::levelext {

using platform::InputEvent;
using Kind = ChalkClick::Kind;

namespace {

constexpr const char* kClickSound = "audio/levelext/aud_clk_point_{}";
constexpr const char* kChordSound = "audio/levelext/aud_draw_wrong";
constexpr const char* kEdgeSound = "audio/levelext/aud_draw_correct_{}";
// The lights follow a select and a stroke over these.
constexpr double kSelectLights = 0.1;
constexpr double kStrokeLights = 0.2;

}  // namespace

// The templates stay in the scene until the first entry: the load's check
// of the scene data finds them there.
void ChalkController::Build() {
  // Later entries stop here; building again would bind every button a second time.
  if (view().Built()) return;
  view().Build();
  for (int v = 1; v <= ChalkModel::kVertices; ++v) {
    const std::string button = ChalkView::Button(v);
    stage().Bind(button, InputEvent::MouseDown, [this, v] { Click(v); });
    stage().Bind(button, InputEvent::MouseEnter, [this, v] { Hover(v, true); });
    stage().Bind(button, InputEvent::MouseLeave, [this, v] { Hover(v, false); });
  }
}

void ChalkController::StartLayout() {
  model().Reset();
  PlaceFromModel();
}

void ChalkController::PlaceFromModel() {
  Build();
  view().Lay(model());
}

void ChalkController::Hover(int v, bool entered) {
  // Only entering is filtered. A vertex can stop being clickable while the pointer is on it, so
  // leaving must still restore the cursor and the light.
  if (entered && !model().Clickable(v)) return;
  stage().Cursor(entered ? "CURSOR_HAND" : "CURSOR_DEFAULT");
  view().Hover(v, entered);
}

void ChalkController::Click(int v) {
  if (!stage().TakeLock()) {
    stage().Trace(fmt::format("vertex {} while the lock is held is ignored", v));
    return;
  }
  stage().Sound(fmt::format(kClickSound, stage().Random().Int(1, 3)));
  // Read before the model's click, which overwrites the selection; the stroke needs the vertex it
  // starts from.
  const int from = model().Selected();
  const ChalkClick click = model().Click(v);
  view().UpdateInput(model());
  switch (click.kind) {
    case Kind::Select:
      running_ = "a select";
      view().MoveChalk(v, [this] { EventEnd(); });
      view().UpdateLights(model(), kSelectLights);
      return;
    case Kind::Move:
      running_ = "a stroke";
      stage().Sound(ChalkModel::IsChord(click.edge)
                        ? std::string(kChordSound)
                        : fmt::format(kEdgeSound, stage().Random().Int(1, 4)));
      // Lights wait for the stroke to finish, whereas a select updates them alongside the chalk's
      // move.
      view().Stroke(click.edge, from, [this] {
        view().UpdateLights(model(), kStrokeLights);
        EventEnd();
      });
      return;
    case Kind::Error:
      // A refused click has no animation, yet must pass through the event end to give the lock
      // back.
      EventEnd();
      return;
  }
}

void ChalkController::EventEnd() {
  running_.reset();
  if (model().IsWin()) {
    running_ = "the win";
    WinAnim();
    return;
  }
  if (model().IsLost()) {
    // The lock is freed first because StartReset takes it again and would otherwise fail. Nothing
    // is saved here, since the model refuses to read a board with a chord; the empty board is
    // saved when the reset ends.
    stage().FreeLock();
    StartReset();
    return;
  }
  Save();
  stage().FreeLock();
}

void ChalkController::SkipToSolved(EndFn) {
  if (!stage().TakeLock()) {
    stage().Trace("skip while the lock is held is ignored");
    return;
  }
  running_ = "the skip";
  // Skip draws exactly the winning edges, so the event end finds a win.
  model().Skip();
  view().Skip(model(), [this] { EventEnd(); });
}

void ChalkController::PlayerReset() {
  if (!StartReset()) stage().Trace("reset while the lock is held is ignored");
}

bool ChalkController::StartReset() {
  if (!stage().TakeLock()) return false;
  running_ = "the reset";
  model().Reset();
  // The model is already empty while the old strokes fade; the view is laid from it only
  // afterwards.
  view().Reset([this] {
    view().Lay(model());
    EventEnd();
  });
  return true;
}

void ChalkController::ShowSolved() {
  running_.reset();
  Build();
  view().ShowSolved();
  stage().FreeLock();
}

}  // namespace game::levelext
