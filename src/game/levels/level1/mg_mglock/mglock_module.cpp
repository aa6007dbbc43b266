/*
 * Joins the lock's model, view and controller into one mini-game module. BindInput creates the
 * view and the controller and has to run before StartLayout or SkipToSolved, which use the view.
 * The controller reaches the module's saving and win animation through two hooks.
 */
#include "game/levels/level1/mg_mglock/mglock_module.h"

#include "game/levels/level1/mg_mglock/mglock_tables.h"

namespace game::level1 {

namespace {

MiniGameRecord LockRecord() {
  return {.game = "mglock",
          .owner_room = "rm_abandonedhall",
          .ambience = "audio/level1/aud_lock_env",
          .win_anim = "anm_mglock_jaws",
          .win_sound = "aud_win_lock"};
}

}  // namespace

MglockModule::MglockModule() : MiniGameModule(LockRecord()) {}

void MglockModule::BindInput() {
  // The view comes first because the controller is given a reference to it.
  view_ = std::make_unique<MglockView>(stage());
  controller_ = std::make_unique<MglockController>(
      stage(), model_, *view_,
      MglockController::Hooks{.save = [this] { SaveState(); }, .win_anim = [this] { WinAnim(); }});
  controller_->Bind();
}

void MglockModule::StartLayout() {
  // The reset precedes the laying out, as the view draws from the model.
  model_.Reset();
  view_->Lay(model_);
}

// Counters and the saved state stay: the win sets the event done.
void MglockModule::SkipToSolved(std::function<void()> then) {
  model_.AllOnOwnLines();
  for (int s = 1; s <= mglock::kSets; ++s)
    for (int j = 1; j <= mglock::kPieces; ++j) view_->PlacePlaced(s, j);
  view_->InputOff();
  then();
}

ContentDeclaration MglockModule::GameContent() const {
  ContentDeclaration declared;
  for (int s = 1; s <= mglock::kSets; ++s)
    for (int j = 1; j <= mglock::kPieces; ++j) declared.objects.push_back(MglockView::Piece(s, j));
  // All three rings are declared, but a glow only for rings 2 and 3, the ones that turn.
  for (int ring = 1; ring <= 3; ++ring) declared.objects.push_back(MglockView::Ring(ring));
  declared.objects.push_back(MglockView::Glow(MglockView::Ring(2)));
  declared.objects.push_back(MglockView::Glow(MglockView::Ring(3)));
  declared.objects.push_back(MglockView::kGroup);
  return declared;
}

}  // namespace game::level1
