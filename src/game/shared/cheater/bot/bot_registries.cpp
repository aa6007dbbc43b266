// The handler registries that testers fill for named events, the clicker
// values, and the event order the bot plays in.
#include "game/shared/cheater/bot/bot_controller.h"

#ifdef HOG_CHEATS

#include "game/shared/cheater/bot/alternate_order.h"
#include "game/shared/world.h"

namespace game::bot {

void BotController::AddHandler(Registry registry, const std::string& event, BotHandler handler) {
  registries_[registry][event] = std::move(handler);
}

bool BotController::ExecuteHandler(Registry registry, const std::string& event) {
  auto& table = registries_[registry];
  auto it = table.find(event);
  if (it == table.end() || !it->second) return false;
  // A copy: the handler may replace its own entry.
  const BotHandler handler = it->second;
  return handler();
}

bool BotController::ExecuteActionHandler(const std::string& event) {
  const std::string clicker = world().platform().config().Text(BotKey("clicker." + event), "");
  if (!clicker.empty()) {
    clicker_seen_.insert(event);
    return true;
  }
  return ExecuteHandler(Registry::Action, event);
}

const std::vector<std::string>& BotController::GetProgressNames() {
  const std::vector<ProgressRow>& rows = world().game().progress_names_room;
  if (config_.use_alternate_progress) {
    if (!alternate_order_) {
      World& w = world();
      alternate_order_ =
          BuildAlternateOrder(rows, [&w](const std::string& line) { w.log().Write(line); });
    }
    return *alternate_order_;
  }
  if (walkthrough_order_.size() != rows.size()) {
    walkthrough_order_.clear();
    for (const ProgressRow& row : rows) walkthrough_order_.push_back(row.event);
  }
  return walkthrough_order_;
}

}  // namespace game::bot

#endif  // HOG_CHEATS
