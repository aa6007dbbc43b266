#pragma once
// The crack in the wall followed from the screen alone: the wall shows its
// weak spots, and a player presses them one by one. A right spot takes the
// crack on, goes dark and shows the next ones; a wrong one only blinks and
// stays, so it is not pressed again: a decoy never becomes the crack.
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "support/window/words_on_screen.h"

namespace testing_support::level1_visits {

inline constexpr const char* kWeakSpot = "Weak spot";

template <class Hand>
std::vector<platform::Vec2> WeakSpotsOnScreen(Hand& hand, const std::string& zone) {
  const platform::Object* top = hand.platform().scene().Find(zone);
  if (!top) return {};
  std::map<std::string, std::vector<ShapeOnScreen>> shown;
  ShapesReading(hand, *top, shown);
  std::vector<platform::Vec2> out;
  for (const ShapeOnScreen& spot : shown[kWeakSpot]) out.push_back(spot.box.Center());
  return out;
}

inline bool SameSpot(platform::Vec2 a, platform::Vec2 b) {
  return std::abs(a.x - b.x) < 1.0 && std::abs(a.y - b.y) < 1.0;
}

// Done when the wall shows no weak spot any more: it has broken.
template <class Hand>
std::string PlayCrackByLooking(Hand& hand, const std::string& zone, int spots) {
  std::vector<platform::Vec2> decoys;
  for (int press = 0; press <= spots; ++press) {
    if (!hand.WaitInputFree()) return "input stays locked after a press";
    const std::vector<platform::Vec2> shown = WeakSpotsOnScreen(hand, zone);
    if (press > 0 && shown.empty()) return "";
    const auto untried = std::find_if(shown.begin(), shown.end(), [&](platform::Vec2 at) {
      return std::none_of(decoys.begin(), decoys.end(),
                          [&](platform::Vec2 d) { return SameSpot(at, d); });
    });
    if (untried == shown.end()) return "no weak spot left to press on the wall";
    const platform::Vec2 at = *untried;
    hand.PressAt(at);
    hand.ReleaseAt(at);
    hand.Wait(1.0);
    const std::vector<platform::Vec2> after = WeakSpotsOnScreen(hand, zone);
    if (std::any_of(after.begin(), after.end(), [&](platform::Vec2 s) { return SameSpot(s, at); }))
      decoys.push_back(at);
  }
  return "the wall stands after every weak spot was pressed";
}

}  // namespace testing_support::level1_visits
