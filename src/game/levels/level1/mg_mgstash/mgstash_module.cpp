/*
 * Connects the mosaic's model, view and controller to the mini-game module's hooks. BindInput
 * builds the view and then the controller on top of it, handing over saving and the win animation
 * as callbacks. The layout, skip and solved steps use the view, so they need BindInput to have
 * run; the model exists from construction and is shared by all of them.
 */
#include "game/levels/level1/mg_mgstash/mgstash_module.h"

namespace game::level1 {

namespace {

constexpr double kSnapAfter = 0.5;
constexpr double kWinAfter = 1.0;

MiniGameRecord StashRecord() {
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

}  // namespace

MgstashModule::MgstashModule() : MiniGameModule(StashRecord()) {}

void MgstashModule::BindInput() {
  // The controller keeps a reference to this view, so the view is created first.
  view_ = std::make_unique<MgstashView>(stage());
  controller_ = std::make_unique<MgstashController>(
      stage(), model_, *view_,
      MgstashController::Hooks{.save = [this] { SaveState(); }, .win_anim = [this] { WinAnim(); }});
  controller_->Bind();
  view_->Lay(model_);
}

void MgstashModule::StartLayout() {
  // Reset changes only the model; Lay then brings the screen in line with it.
  model_.Reset();
  view_->Lay(model_);
}

// The saved layout stays: the win sets the event done.
void MgstashModule::SkipToSolved(std::function<void()> then) {
  stage().Lock(true);
  for (int i = 1; i <= MgstashModel::kTiles; ++i) {
    // Only tiles off their cell or not upright blink and move, so a nearly solved board changes
    // little.
    if (model_.OnOwnCellUpright(i)) continue;
    view_->Blink(i);
    // Half a second is the length of the blink's fade-out, so the tile changes place while
    // invisible. The model is left as it is; only the scene object moves.
    stage().After(kSnapAfter, [this, i] {
      stage().Set(MgstashView::Tile(i), platform::Num::ang, 0.0);
      view_->PutInto(i, MgstashView::Cell(i));
    });
  }
  stage().After(kWinAfter, std::move(then));
}

void MgstashModule::BeforeWinAnim() { stage().Set(MgstashView::kTargets, platform::Num::alp, 0.0); }

void MgstashModule::ShowSolved() {
  view_->HidePuzzle();
  view_->ShowOpenStash();
}

// 19 tiles with three names each plus five single objects make 62 names. The tiles' numbers are
// left out, as the view treats them as optional.
ContentDeclaration MgstashModule::GameContent() const {
  ContentDeclaration declared;
  for (int i = 1; i <= MgstashModel::kTiles; ++i) {
    declared.objects.push_back(MgstashView::Tile(i));
    declared.objects.push_back(MgstashView::Slot(i));
    declared.objects.push_back(MgstashView::Cell(i));
  }
  for (const char* name : {MgstashView::kRotator, MgstashView::kRotatorGlow,
                           MgstashView::kTransporter, MgstashView::kTargets, MgstashView::kItems})
    declared.objects.push_back(name);
  return declared;
}

}  // namespace game::level1
