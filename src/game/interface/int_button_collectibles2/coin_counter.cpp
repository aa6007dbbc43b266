/*
 * Splits a count into two digits and animates each one through a frame object, a flash sprite and
 * a text. Set puts both digits at rest at once, while Roll runs two stages per digit: RollDigit
 * flattens the frame, and the end of that track starts DropIn, which swaps the text and springs
 * the frame back. No state is kept between calls, so the caller passes the old digits as well as
 * the new ones.
 */
#include "game/interface/int_button_collectibles2/coin_counter.h"

#include <algorithm>

#include <fmt/format.h>

namespace game {

using platform::Num;
using platform::TrackTarget;
using Keys = std::vector<platform::TrackPlayer::Key>;

namespace {
constexpr int kKind = 0;
constexpr double kSquashEnd = 0.25;
constexpr double kDrop = 60;
}  // namespace

CoinDigits CoinDigitsOf(int count) {
  // Clamping first keeps the remainder from going negative. 12 gives units 2 and tens 1; -1 gives
  // 0 and 0.
  const int c = std::max(count, 0);
  return {c % 10, (c - c % 10) / 10};
}

std::string CoinCounter::Frame(int digit) {
  return fmt::format("obj_int_button_collectibles2_frame_{}", digit);
}
std::string CoinCounter::Flash(int digit) {
  return fmt::format("spr_int_button_collectibles2_roll_{}", digit);
}
std::string CoinCounter::Text(int digit) {
  return digit == 1 ? "txt_int_button_collectibles2_num_coins_unit"
                    : "txt_int_button_collectibles2_num_coins_scores";
}

void CoinCounter::SetDigit(platform::Platform& platform, int digit, int value) {
  platform::SceneGraph& scene = platform.scene();
  scene.SetNum(Text(digit), Num::raw_text, 1);
  scene.SetParam(Text(digit), "text", std::to_string(value));
}

void CoinCounter::Set(platform::Platform& platform, CoinDigits digits) {
  SetDigit(platform, 1, digits.units);
  SetDigit(platform, 2, digits.tens);
  for (int digit : {1, 2}) {
    // A roll still under way would go on writing position and scale, so its tracks stop before the
    // rest values are set.
    platform.tracks().StopAll(Frame(digit));
    platform.scene().SetNum(Frame(digit), Num::pos_y, kRestY);
    platform.scene().SetNum(Frame(digit), Num::scale_y, 1);
  }
}

void CoinCounter::Roll(platform::Platform& platform, CoinDigits from, CoinDigits to,
                       const std::function<void()>& sound) {
  // The tens roll only on a carry: 9 to 10 rolls both digits, 10 to 11 the units alone. The units
  // roll without a comparison, even when the digit stays the same.
  if (from.tens != to.tens) {
    SetDigit(platform, 2, from.tens);
    RollDigit(platform, 2, to.tens);
  }
  if (sound) sound();
  SetDigit(platform, 1, from.units);
  RollDigit(platform, 1, to.units);
}

// The old digit flattens while the frame settles from 60 below its rest.
void CoinCounter::RollDigit(platform::Platform& platform, int digit, int value) {
  const std::string frame = Frame(digit);
  platform::TrackPlayer& tracks = platform.tracks();
  tracks.Play(Flash(digit), TrackTarget::Of(Num::alp),
              Keys{{0.0, kKind, {0}}, {0.1, kKind, {1}}, {0.4, kKind, {1}}, {0.5, kKind, {0}}},
              false);
  tracks.Play(
      frame, TrackTarget::Of(Num::pos_y),
      Keys{{0.0, kKind, {kRestY + kDrop}}, {0.15, kKind, {kRestY}}, {kSquashEnd, kKind, {kRestY}}},
      false);
  platform::Platform* p = &platform;
  // Flat from 0.1 on, the frame stays at scale 0 until 0.25, so the text changes while nothing of
  // it can be seen. The end callback carries the new value into DropIn.
  tracks.Play(frame, TrackTarget::Of(Num::scale_y),
              Keys{{0.0, kKind, {1}}, {0.1, kKind, {0}}, {kSquashEnd, kKind, {0}}}, false,
              [p, digit, value] { DropIn(*p, digit, value); });
}

// The new digit drops in from 60 above, overshoots and settles.
void CoinCounter::DropIn(platform::Platform& platform, int digit, int value) {
  SetDigit(platform, digit, value);
  const std::string frame = Frame(digit);
  platform.tracks().Play(
      frame, TrackTarget::Of(Num::scale_y),
      Keys{{0.0, kKind, {0}}, {0.1, kKind, {1}}, {0.2, kKind, {1.7}}, {0.3, kKind, {1}}}, false);
  platform.tracks().Play(frame, TrackTarget::Of(Num::pos_y),
                         Keys{{0.0, kKind, {kRestY - kDrop}},
                              {0.1, kKind, {kRestY}},
                              {0.2, kKind, {kRestY + 5}},
                              {0.3, kKind, {kRestY}}},
                         false);
}

}  // namespace game
