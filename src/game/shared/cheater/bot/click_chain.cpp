/*
 * Counts how often the same object was tried in a row and maps that count to a click stage.
 */
#include "game/shared/cheater/bot/click_chain.h"

namespace game::bot {

int ClickChain::Enter(const std::string& object) {
  int earlier = 0;
  // Only the unbroken run at the tail counts: after a, a, b, a new try on a starts from 0.
  for (auto it = chain_.rbegin(); it != chain_.rend() && *it == object; ++it) ++earlier;
  chain_.push_back(object);
  return earlier;
}

ClickStage StageOf(int earlier, const EscalationLimits& limits) {
  const double n = earlier;
  if (n >= limits.clicks_before_stop) return ClickStage::Refused;
  // With limits 4 and 6, counts 0 to 2 are Ordinary, 3 Twin, 4 Scan, 5 Handlers and 6 Refused.
  if (n == limits.clicks_before_fake - 1) return ClickStage::Twin;
  if (n == limits.clicks_before_fake) return ClickStage::Scan;
  if (n > limits.clicks_before_fake) return ClickStage::Handlers;
  return ClickStage::Ordinary;
}

std::string TwinName(std::string_view object) {
  const std::size_t cut = object.find('_');
  if (cut == std::string_view::npos) return "gfx";
  return "gfx" + std::string(object.substr(cut));
}

}  // namespace game::bot
