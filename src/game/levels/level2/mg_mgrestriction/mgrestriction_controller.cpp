/*
 * Passes each input callback to the model first and then has the view show the result. A press
 * starts a line, entered cells extend it, and the drop tries to take it; a taken line runs the
 * fall and refill, then Theresa's move the same way. Moves, skips and resets all finish in
 * controller_event_end, which picks the outcome and lets go of the lock once any win or loss
 * animation is over.
 */
#include "game/levels/level2/mg_mgrestriction/mgrestriction_controller.h"

#include <fmt/format.h>

#include "game/levels/common/content/menu_actions.h"
#include "game/shared/hubs.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game::level2 {

namespace {

constexpr const char* kWinEvent = "win_mgrestriction";
constexpr int kSelectSounds = 6;

}  // namespace

RestrictionController::RestrictionController(
    MiniGameParts<RestrictionModel, RestrictionView> parts)
    : MiniGameControllerFor(std::move(parts)), frame_(stage(), *this) {}

void RestrictionController::Bind() {
  const MenuActions menu(stage().world());
  // A module loaded again replaces its rows: the registry keys them by name.
  for (const char* box : {kNoLineBox, kLostBox}) {
    menu.AddMessageBox(box, {.left = std::nullopt,
                             .center = MessageBoxSlot{.text = "ok", .func = box},
                             .right = std::nullopt});
    // Builds MenuActions anew because the one in Bind is gone when the handler runs. The reset
    // waits kBoxResetDelay after the box is hidden.
    menu.AddMessageHandler(box, [this] {
      MenuActions(stage().world()).HideMessage();
      stage().Timer(kBoxResetDelay, [this] { controller_reset(); });
    });
  }
}

// Null when the current progress set or the win event has no entry. The pointer leads into the
// profile record, so it isn't kept between uses.
platform::Value* RestrictionController::Entry() const {
  ProfileRecord& record = stage().world().record();
  auto set = record.progress.find(record.currentprogress);
  if (set == record.progress.end()) return nullptr;
  auto entry = set->second.events.find(kWinEvent);
  return entry == set->second.events.end() ? nullptr : &entry->second.extra;
}

// The model must be ready before view_init, which builds the board from it. Later calls return at
// once, so reopening the duel keeps the board as it stands.
void RestrictionController::controller_init() {
  if (controller_initialized_) return;
  MiniGameStage* s = &stage();
  model().BindServices({.random = &s->Random(),
                        .play_sound = [s](const std::string& path) { s->Sound(path); },
                        .trace = [s](std::string_view line) { s->Trace(line); }});
  // Bound for the load alone: the entry is looked up again at every save.
  model().BindProgress(Entry());
  const bool loaded = model().model_init();
  model().BindProgress(nullptr);
  winning_ = false;
  // A board that didn't come from the saved entry is stored right away.
  if (!loaded) Save();
  view().view_init(model(), {.mdown = [this](int r, int c) { controller_event_mdown(r, c); },
                             .menter_drag = [this](int r,
                                                   int c) { controller_event_menter_drag(r, c); },
                             .menter = [this] { controller_event_menter(); },
                             .mleave = [this] { controller_event_mleave(); },
                             .dragdrop = [this] { controller_event_dragdrop(); }});
  controller_initialized_ = true;
  // A restored board may have no line left, so this is checked before the first move too.
  if (!model().model_is_available_lines()) ShowBox(kNoLineBox);
}

void RestrictionController::StartLayout() {
  model().model_reset();
  winning_ = false;
  PlaceFromModel();
}

void RestrictionController::PlaceFromModel() {
  view().view_update_field(model());
  view().view_update_lights(model());
  view().view_update_levels(model());
}

// Does nothing while another move holds the lock. The lock taken here is released through
// controller_event_end after the view's animation.
void RestrictionController::controller_skip() {
  if (!stage().TakeLock()) return;
  model().model_skip();
  view().view_skip(model(), [this] { controller_event_end(); });
}

// The model is reset at once, but the board is redrawn in the view's first callback, partway
// through the animation. The second callback ends the reset like a move, which saves the new board
// if it has a line.
void RestrictionController::controller_reset() {
  if (!stage().TakeLock()) return;
  model().model_reset();
  winning_ = false;
  view().view_reset([this] { PlaceFromModel(); }, [this] { controller_event_end(); });
}

// The flag keeps a second call from starting the win animation again. Input stays locked until
// that animation ends, and the lock is freed before Win() runs.
void RestrictionController::controller_win() {
  if (winning_) return;
  winning_ = true;
  view().view_win([this] {
    stage().FreeLock();
    Win();
  });
}

// The win is tested first, so a board that meets both checks counts as won.
void RestrictionController::controller_event_end() {
  if (model().model_win_check()) return controller_win();
  if (model().model_lose_check()) {
    // The lock has to be free by the time the player closes the box, since its handler calls
    // controller_reset, which gives up if the lock is taken.
    view().view_lose([this] {
      ShowBox(kLostBox);
      stage().FreeLock();
    });
    return;
  }
  // A board without lines isn't saved here; closing its box resets the layout instead.
  if (model().model_is_available_lines())
    controller_save();
  else
    ShowBox(kNoLineBox);
  stage().FreeLock();
}

void RestrictionController::controller_event_mdown(int row, int col) {
  model().model_mdown(row, col);
  view().view_mdown(model());
  stage().world().platform().input().StartDrag(RestrictionModel::model_get_drag_obj());
  SelectSound();
}

void RestrictionController::controller_event_menter_drag(int row, int col) {
  model().model_menter_drag(row, col);
  view().view_menter_drag(model());
}

void RestrictionController::controller_event_dragdrop() {
  stage().TakeLock();
  const bool removed = model().model_try_remove_line();
  view().view_dragdrop(model());
  controller_event_mleave();
  // A line that couldn't be taken costs no turn: Theresa doesn't answer, and the end step frees
  // the lock.
  if (!removed) {
    SelectSound();
    return controller_event_end();
  }
  RunMove([this] { AfterPlayerMove(); });
}

// A winning line ends the move before Theresa can reply.
void RestrictionController::AfterPlayerMove() {
  if (model().model_win_check()) return controller_event_end();
  controller_enemy_step();
}

// If she finds no line to take, the turn ends without a fall or refill.
void RestrictionController::controller_enemy_step() {
  if (!model().EnemyTakeLine()) return controller_event_end();
  view().view_dragdrop(model());
  RunMove([this] { controller_event_end(); });
}

// Each stage starts in the callback of the one before, so the model changes only after the
// matching animation. The lambdas are mutable because they move the end callback onward.
void RestrictionController::RunMove(MiniGameStage::EndFn end) {
  view().view_remove_line(model(), [this, end = std::move(end)]() mutable {
    view().view_drop_old_items(model(), [this, end = std::move(end)]() mutable {
      model().model_drop_old_items();
      // Copied after the old items fell and before new ones are added, so the view can tell which
      // cells were just filled.
      const RestrictionField old_field = model().state.field;
      model().model_add_new_items();
      view().view_update_field(model());
      view().view_update_levels(model());
      view().view_drop_new_items(model(), old_field, std::move(end));
    });
  });
}

void RestrictionController::controller_event_menter() { stage().Cursor("CURSOR_HAND"); }

void RestrictionController::controller_event_mleave() { stage().Cursor("CURSOR_DEFAULT"); }

void RestrictionController::ShowBox(const std::string& box) {
  MenuActions(stage().world()).ShowDialog({.dialog = "common", .param = box, .from_pointer = true});
}

void RestrictionController::SelectSound() {
  stage().Sound(fmt::format("audio/level2/aud_select_chip_{}",
                            stage().Random().Int(1, kSelectSounds)));
}

}  // namespace game::level2
