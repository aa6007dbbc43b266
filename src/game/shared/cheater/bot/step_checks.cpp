#include "game/shared/cheater/bot/step_checks.h"

namespace game::bot {

bool NamesNoPlace(const HintRecord& hint) {
  return hint.room.find('_') + 1 == hint.room.size() && !hint.zz;
}

StepChain::Answer StepChain::Check(const std::optional<std::string>& event, double repeats) {
  if (!event) return {};
  chain_.push_back(*event);
  int count = 0;
  for (auto it = chain_.rbegin(); it != chain_.rend(); ++it) {
    if (count > repeats) return {true, count};
    if (*it != *event) return {false, count};
    ++count;
  }
  return {false, count};
}

std::optional<std::string> NextEvent(const NextEventSources& sources) {
  if (!sources.order) return std::nullopt;
  for (const std::string& event : *sources.order) {
    if (event.empty()) continue;
    if (sources.passed_over && sources.passed_over->count(event)) continue;
    if (sources.done && sources.done(event)) continue;
    return event;
  }
  return std::nullopt;
}

}  // namespace game::bot
