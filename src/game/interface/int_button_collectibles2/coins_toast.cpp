/*
 * Shows the coin toast and moves its counter up by one piece. Show reads the count from the
 * record, sets the counter to the number before it and slides in; SlideInEnded then rolls to the
 * real count and starts the hold. count_ carries the number between those two steps, so Show must
 * run first.
 */
#include "game/interface/int_button_collectibles2/coins_toast.h"

#include "game/shared/hubs.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game {

using platform::InputEvent;
using platform::Num;
using platform::Value;

CoinsToast::CoinsToast()
    : SlidingToast({kName, kPath, kBody, kBody, 1251, 894, "tmr_int_button_collectibles2_hide",
                    "rm_collectibles2"}) {
  // The count comes from the record, whatever the caller passes.
  DefineOperation("Show", [this](const Value&) { Show(); });
}

void CoinsToast::Bind() {
  OnClick(kButton, [this] { GoCollectibles2(); });
  OnClick(kOther, [this] { Hide(); });
}

double CoinsToast::RootX() const {
  return world().platform().device().Widescreen() ? kWideShift : 0.0;
}

int CoinsToast::PiecesCount() const {
  const std::optional<Value>& pieces = world().record().collectibles2;
  // A missing record, a value that is not an object and a count that is not an integer, such as
  // 2.5, all end as 0.
  if (!pieces || !pieces->is_object()) return 0;
  const auto it = pieces->find("count");
  return it != pieces->end() && it->is_number_integer() ? it->get<int>() : 0;
}

void CoinsToast::Show() {
  count_ = PiecesCount();
  platform::Platform& platform = world().platform();
  platform.scene().SetNum(kBody, Num::alp, 1);
  // A toast shown again while sliding or holding must drop both before it starts over.
  StopSlide();
  StopHold();
  // With 10 pieces the counter starts at 09 and later rolls to 10. With 0 pieces, -1 is clamped
  // and it starts at 00.
  CoinCounter::Set(platform, CoinDigitsOf(count_ - 1));
  SlideIn();
}

void CoinsToast::SlideInEnded() {
  World* w = &world();
  CoinCounter::Roll(world().platform(), CoinDigitsOf(count_ - 1), CoinDigitsOf(count_),
                    [w] { w->hubs().common_impl.PlayAudio("sfx", "audio/aud_change_nomber", {}); });
  StartHold(kHoldTime);
}

void CoinsToast::HideInput() {
  SetSwitch(kBody, Num::input, false);
  StopSlide();
}

void CoinsToast::SlideOutEnded() {
  SetSwitch(kBody, Num::visible, false);
  SetSwitch(kBody, Num::input, false);
}

void CoinsToast::GoCollectibles2() {
  // Until the bonus room is loaded a click changes nothing: no timer is paused and the hold is not
  // restarted.
  if (!BonusRoomLoaded()) return;
  PauseCommonTimer();
  EnterRoomClosingZones(kGoTimer, kGoDelay);
  StartHold(kClickHold);
}

}  // namespace game
