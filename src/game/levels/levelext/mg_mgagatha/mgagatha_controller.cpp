/*
 * Turns held buttons into a chain of small model steps and decides when the puzzle is won. A press
 * starts the chain, each step moves the model, copies the group to the scene and sets a timer for
 * the next, and a release ends it and runs the win test. Skip and reset change the model at once,
 * let the view glide there under the lock, and join the same test at the end. The test reads the
 * scene and not the model, so the groups have to be placed before it runs.
 */
#include "game/levels/levelext/mg_mgagatha/mgagatha_controller.h"

#include <fmt/format.h>

namespace game::levelext {

using platform::InputEvent;

namespace {

constexpr const char* kPressSound = "audio/levelext/aud_clk_arrow";
// The next tick: the step chain runs once a frame.
constexpr double kNextTick = 0.0001;
constexpr double kWinWait = 0.5;

}  // namespace

// Leaving a button also counts as releasing it, otherwise a group would keep moving after the
// pointer slid off with the button down.
void GroupsController::Bind() {
  for (int g = 1; g <= GroupsModel::kGroups; ++g)
    for (GroupSide side : GroupsModel::kSides) {
      const std::string button = GroupsView::Button(g, side);
      stage().Bind(button, InputEvent::MouseDown, [this, g, side] { Press(g, side); });
      stage().Bind(button, InputEvent::MouseUp, [this, g, side] { Release(g, side); });
      stage().Bind(button, InputEvent::MouseEnter, [this, g, side] { Hover(g, side, true); });
      stage().Bind(button, InputEvent::MouseLeave, [this, g, side] {
        Hover(g, side, false);
        Release(g, side);
      });
      stage().Set(GroupsView::ButtonLight(g, side), platform::Num::alp, 0.0);
    }
  view().Lay(model());
}

void GroupsController::StartLayout() {
  model().Reset();
  PlaceFromModel();
}

void GroupsController::PlaceFromModel() {
  move_.reset();
  winning_ = false;
  view().Lay(model());
}

// The win is named ahead of a glide when both are set.
std::optional<std::string> GroupsController::Busy() const {
  if (winning_) return "the win";
  return gliding_;
}

void GroupsController::Hover(int group, GroupSide side, bool entered) {
  stage().Cursor(entered ? "CURSOR_HAND" : "CURSOR_DEFAULT");
  view().LightButton(group, side, entered);
}

// The new chain number makes a timer left from an earlier press harmless. If chain 4 is released
// (5) and pressed again (6) before its timer fires, Step(4) sees 6 and stops; without this two
// chains would run and double the speed.
void GroupsController::Press(int group, GroupSide side) {
  stage().Sound(kPressSound);
  move_ = GroupMove{group, side};
  Step(++chain_);
}

void GroupsController::Step(int chain) {
  if (!move_ || chain != chain_) return;
  if (!model().Step(*move_)) return;
  view().PlaceGroup(move_->group, model().Row(move_->group));
  view().Refresh(view().Connect(), true);
  stage().Timer(kNextTick, [this, chain] { Step(chain); });
}

// Mouse up and mouse leave both arrive here, as does a pointer merely passing over. Only the
// button that is held counts, so leaving after a normal release does not test or save twice.
void GroupsController::Release(int group, GroupSide side) {
  if (!move_ || move_->group != group || move_->side != side) return;
  move_.reset();
  ++chain_;
  view().Refresh(view().Connect(), true);
  EventEnd();
  stage().Trace(fmt::format("state {}", model().Describe()));
}

void GroupsController::EventEnd() {
  const GroupsModel::Lit lit = view().Connect();
  const bool win = std::all_of(lit.begin(), lit.end(), [](bool on) { return on; });
  if (!win) {
    Save();
    stage().FreeLock();
    return;
  }
  if (winning_) return;
  winning_ = true;
  stage().Timer(kWinWait, [this] {
    stage().FreeLock();
    WinAnim();
  });
}

void GroupsController::SkipToSolved(EndFn) {
  if (!stage().TakeLock()) {
    stage().Trace("skip while the lock is held is ignored");
    return;
  }
  // Clearing the move stops a pending step from shifting the model during the glide.
  move_.reset();
  gliding_ = "the skip";
  view().Refresh(view().Connect(), false);
  model().Skip();
  view().GlideTo(model(), false, [this] { EndGlide(); });
}

void GroupsController::PlayerReset() {
  if (!stage().TakeLock()) {
    stage().Trace("reset while the lock is held is ignored");
    return;
  }
  move_.reset();
  winning_ = false;
  gliding_ = "the reset";
  view().Refresh(view().Connect(), false);
  model().Reset();
  view().GlideTo(model(), true, [this] { EndGlide(); });
}

// The lights were left as they stood when the glide began, so they are refreshed with sounds
// before the test.
void GroupsController::EndGlide() {
  gliding_.reset();
  view().Refresh(view().Connect(), true);
  EventEnd();
}

}  // namespace game::levelext
