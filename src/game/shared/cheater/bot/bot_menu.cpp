// The bot's answers to the menu's screens between chapters.
#include "game/shared/cheater/bot/bot_controller.h"

#ifdef HOG_CHEATS

#include "game/shared/cheater/bot/menu_screens.h"
#include "game/shared/hubs.h"
#include "game/shared/interface/widgets/int_window/window_widget.h"
#include "game/shared/room/room_module.h"
#include "game/shared/world.h"

namespace game::bot {

namespace {

// A widget that is not found leaves its part of the view at the default. The win flag is read from
// the "std" progress, whichever progress is current.
MenuView ReadMenuView(World& w) {
  MenuView view;
  if (const auto* windows = w.FindAs<WindowWidget>(WindowWidget::kName))
    view.windows = windows->Stack();
  if (const auto* rooms = w.FindAs<RoomModule>(RoomModule::kName)) view.room = rooms->GetCurrent();
  const ProfileRecord& record = w.record();
  auto story = record.progress.find("std");
  view.story_won = story != record.progress.end() && story->second.common.gamewin;
  return view;
}

}  // namespace

bool BotController::BotMenuStep() {
  if (start_now_) return false;
  const std::optional<MenuAnswer> answer = AnswerMenuScreen(ReadMenuView(world()));
  // Only the first object is tested for input, so nothing is clicked until the screen is ready for
  // the answer.
  if (!answer || answer->empty() || !Exists(answer->front()) || !TakesInput(answer->front()))
    return false;
  for (const std::string& object : *answer) {
    // Later objects are clicked in order and skipped if absent, so true means that the answer was
    // begun, not that each click landed.
    if (!Exists(object)) continue;
    const platform::Vec2 p = ClickPointOf(object);
    BotMouseMove(p);
    BotMouseClick(p);
  }
  return true;
}

}  // namespace game::bot

#endif  // HOG_CHEATS
