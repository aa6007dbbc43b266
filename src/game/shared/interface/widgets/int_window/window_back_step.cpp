// The phone back key's first step: whatever is open on top of the game is
// closed or answered, top first.
#include <array>

#include "game/shared/hubs.h"
#include "game/shared/interface/widget_protocols.h"
#include "game/shared/interface/widgets/int_complex_inv/complex_inv_widget.h"
#include "game/shared/interface/widgets/int_dialog_video/dialog_video_widget.h"
#include "game/shared/interface/widgets/int_strategy_guide/strategy_guide_widget.h"
#include "game/shared/interface/widgets/int_tutorial/tutorial_widget.h"
#include "game/shared/interface/widgets/int_window/window_widget.h"
#include "game/shared/room/room_module.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game {

namespace {

// Bonus screens entered from the map leave the map's flag up.
constexpr std::array<std::string_view, 3> kBonusScreens = {"rm_achievements", "rm_collectibles",
                                                          "rm_collectibles2"};

// A module that cannot be found and a call that returns false end the same way: one log line and a
// false result. The back step ignores that result, because the key counts as used either way.
bool Named(const World& world, std::string_view module, std::string_view op) {
  const GameModule* found = world.Find(module);
  if (found && found->CallOperation(op)) return true;
  world.log().Write(std::string(module) + "." + std::string(op) + " is not available; skipped");
  return false;
}

}  // namespace

// The order is the rule here: open windows take the key before a running video, and the chapter's
// own screens come last.
std::optional<bool> WindowWidget::GetIntShown(const std::optional<std::string>& mode) {
  if (!stack_.empty()) return CloseTopWindow(mode);
  if (auto* video = world().FindAs<DialogVideoWidget>(DialogVideoWidget::kName);
      video && video->GetDialogVideoActive()) {
    video->SkipClick();
    return std::nullopt;
  }
  const ChapterDescription& game = world().game();
  // False needs all three to be missing. With progress names or relations but no room names, the
  // next line answers none instead.
  if (game.room_names.empty() && game.progress_names.empty() && !game.relations) return false;
  if (game.room_names.empty()) return std::nullopt;
  return ChapterBackStep();
}

bool WindowWidget::CloseTopWindow(const std::optional<std::string>& mode) {
  // A copy, because closing erases the stack element this name comes from.
  const std::string top = stack_.back();
  // The dialog's name is whatever follows the last underscore, so "a_b_gdpr" gives "gdpr". A name
  // without an underscore is used whole.
  const std::size_t cut = top.rfind('_');
  const std::string dialog = cut == std::string::npos ? top : top.substr(cut + 1);
  // A kept dialog stays open, yet the function still returns true, so the key goes no further down
  // the list.
  const bool kept = dialog == "gdpr" || (mode == "without_profile" && dialog == "addprofile");
  // The interface hub gets the first chance to close the dialog by its short name. The window is
  // hidden directly when the hub returns false.
  if (!kept && !world().hubs().interface.WindowDialogClose(dialog)) Hide(top);
  // The options dialog pauses the level while it is open in a chapter.
  if (stack_.empty()) world().platform().ResumeLevel();
  return true;
}

// Every step that finds something returns at once, so one key press closes at most one thing.
std::optional<bool> WindowWidget::ChapterBackStep() {
  if (auto* deploy = world().FindAs<DeployInvCalls>("int_deploy_inv");
      deploy && deploy->IsOnScreen()) {
    deploy->Hide();
    return true;
  }
  if (auto* complex = world().FindAs<ComplexInvWidget>(ComplexInvWidget::kName);
      complex && complex->IsOnScreen()) {
    complex->Hide();
    return true;
  }
  if (auto* guide = world().FindAs<StrategyGuideWidget>(StrategyGuideWidget::kName);
      guide && guide->isActive()) {
    guide->Hide();
    return true;
  }
  CommonImpl& rules = world().hubs().common_impl;
  if (rules.is_in_map() == 1) {
    const auto* room = world().FindAs<RoomModule>(RoomModule::kName);
    // Without a room module the name is empty, matches no bonus screen, and the map is closed.
    const std::string current = room ? room->GetCurrent() : std::string();
    if (std::ranges::find(kBonusScreens, current) != kBonusScreens.end())
      Named(world(), current, "Hide");
    else
      Named(world(), "int_map", "Close");
    return true;
  }
  if (rules.HintDialogEvent()) {
    world().hubs().interface.DialogHintHide();
    return true;
  }
  // GetTutorialActive is more than a query: it answers a shown box itself, which is why the branch
  // has nothing left to do.
  if (auto* tutorial = world().FindAs<TutorialWidget>(TutorialWidget::kName);
      tutorial && tutorial->GetTutorialActive())
    return true;
  return false;
}

}  // namespace game
