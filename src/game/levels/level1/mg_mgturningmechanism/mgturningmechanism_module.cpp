/*
 * Joins the turning mechanism's model, view and controller to the mini-game base class. The record
 * names the owner room, the win effects and the two rewards; the overrides build the parts, lay
 * out a new game and show the solved state. One model serves the module throughout, so StartLayout
 * resets its positions and flags as well as the picture.
 */
#include "game/levels/level1/mg_mgturningmechanism/mgturningmechanism_module.h"

namespace game::level1 {

using View = MgturningmechanismView;

namespace {

MiniGameRecord MechanismRecord() {
  return {.game = "mgturningmechanism",
          .owner_room = "rm_torturechamber",
          .ambience = "audio/level1/aud_torturechamber_env",
          .win_anim = std::string(View::kWin),
          .win_sound = "aud_hide_open",
          .rewards = {{.event = "get_ceiling_hook",
                       .sprite = "spr_mgturningmechanism_ceiling_hook",
                       .item = "inv_ceiling_hook",
                       .takes_rest = true},
                      {.event = "get_ipglove",
                       .sprite = "spr_mgturningmechanism_ipglove",
                       .item = "inv_ipglove"}},
          .stays_open = true};
}

}  // namespace

MgturningmechanismModule::MgturningmechanismModule() : MiniGameModule(MechanismRecord()) {}

void MgturningmechanismModule::BindInput() {
  view_ = std::make_unique<View>(stage());
  // The view has to exist first, since it is dereferenced here; the hooks capture this and lead
  // back into the module.
  controller_ = std::make_unique<MgturningmechanismController>(
      stage(), model_, *view_,
      MgturningmechanismController::Hooks{.save = [this] { SaveState(); },
                                          .win_anim = [this] { WinAnim(); }});
  controller_->Bind();
  // Positions are not saved, so the elements begin at 3, 1, 2 here, while the sign flags stay as
  // they are.
  model_.InitIndexes();
  view_->SetElements(model_);
}

void MgturningmechanismModule::StartLayout() {
  model_.InitIndexes();
  view_->SetElements(model_);
  view_->DarkenSigns();
  model_.DarkenAll();
}

void MgturningmechanismModule::ShowSolved() {
  view_->DeletePuzzle();
  view_->ShowOpened();
}

ContentDeclaration MgturningmechanismModule::GameContent() const {
  ContentDeclaration declared;
  for (int i = 1; i <= MgturningmechanismModel::kElements; ++i) {
    declared.objects.push_back(View::Element(i));
    declared.objects.push_back(View::Button(i));
    declared.objects.push_back(View::Glow(i));
  }
  for (int k = 1; k <= MgturningmechanismModel::kSigns; ++k)
    declared.objects.push_back(View::Sign(k));
  declared.objects.push_back(View::kBack);
  return declared;
}

}  // namespace game::level1
