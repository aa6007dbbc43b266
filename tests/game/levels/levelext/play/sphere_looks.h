#pragma once
// Robert's sphere played from the screen alone, as a person does it: the
// flying sphere names the two signs it carries, each sign stands on its
// button with a bar from its middle towards its top, and the Turn control
// beside a sign is pressed until that bar points up. The game's state is
// never asked.
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "presenter/shown_words.h"
#include "support/window/screen_reading.h"

namespace testing_support::levelext_visits {

struct SphereLookSizes {
  // A sign's square, and the bar that marks its top.
  double sign_at_least = 60.0;
  double sign_at_most = 84.0;
  double top_bar_at_least = 14.0;
  double top_bar_at_most = 30.0;
};

// The numbers the sphere's words name ("Signs 2 and 4"), none while no
// sphere flies.
inline std::vector<int> SignsOnSphere(const ScreenReading& screen) {
  constexpr std::string_view kSigns = "Signs ";
  std::vector<int> out;
  for (const presenter::ShownWord& w : screen.Words(presenter::ShownWord::Kind::Label)) {
    if (!w.text.starts_with(kSigns)) continue;
    const char* at = w.text.data() + kSigns.size();
    const char* end = w.text.data() + w.text.size();
    while (at < end) {
      int n = 0;
      const auto [next, fault] = std::from_chars(at, end, n);
      if (fault == std::errc()) out.push_back(n);
      at = fault == std::errc() ? next : at + 1;
    }
  }
  return out;
}

inline std::optional<platform::Rect> WordBox(const ScreenReading& screen, const std::string& text) {
  for (const presenter::ShownWord& w : screen.Words(presenter::ShownWord::Kind::Label))
    if (w.text == text) return w.box;
  return std::nullopt;
}

// The square the sign's words lie on.
inline std::optional<ScreenQuad> SignSquare(const ScreenReading& screen, platform::Rect words,
                                            const SphereLookSizes& size = {}) {
  const platform::Vec2 at = words.Center();
  for (const ScreenQuad& q : screen.Quads()) {
    const bool square = q.short_side >= size.sign_at_least && q.long_side <= size.sign_at_most;
    if (square && Distance(q.centre, at) <= q.long_side / 2.0) return q;
  }
  return std::nullopt;
}

// The bar on the sign, as it points now.
inline std::optional<ScreenStroke> TopBar(const ScreenReading& screen, const ScreenQuad& sign,
                                          const SphereLookSizes& size = {}) {
  for (const ScreenStroke& s : screen.Strokes({.min_length = size.top_bar_at_least}))
    if (Distance(s.from, s.to) <= size.top_bar_at_most &&
        Distance(Midway(s.from, s.to), sign.centre) <= sign.long_side / 2.0)
      return s;
  return std::nullopt;
}

inline bool PointsUp(const ScreenStroke& bar, const ScreenQuad& sign) {
  const platform::Vec2 mid = Midway(bar.from, bar.to);
  const double dx = mid.x - sign.centre.x;
  const double dy = mid.y - sign.centre.y;
  return dy < 0.0 && std::abs(dx) < std::abs(dy);
}

// The Turn control nearest the sign.
inline std::optional<platform::Vec2> TurnBeside(const ScreenReading& screen,
                                                const ScreenQuad& sign) {
  std::optional<platform::Vec2> best;
  for (const presenter::ShownWord& w : screen.Words(presenter::ShownWord::Kind::Label))
    if (w.text == "Turn" &&
        (!best || Distance(w.box.Center(), sign.centre) < Distance(*best, sign.centre)))
      best = w.box.Center();
  return best;
}

// "" once the sign's bar points up, else what stopped the player.
template <class Hand>
std::string TurnSignUpright(Hand& hand, int sign) {
  constexpr int kTurnsAtMost = 6;
  constexpr double kTurnWait = 0.3;
  const std::string name = "Sign " + std::to_string(sign);
  for (int turn = 0;; ++turn) {
    const presenter::SceneRenderer* scene = hand.Screen();
    if (!scene) return "nothing is drawn";
    const ScreenReading screen(*scene);
    const std::optional<platform::Rect> words = WordBox(screen, name);
    if (!words) return "no button reads " + name;
    const std::optional<ScreenQuad> square = SignSquare(screen, *words);
    if (!square) return name + " stands on no square";
    const std::optional<ScreenStroke> bar = TopBar(screen, *square);
    if (!bar) return name + " shows no mark of its top";
    if (PointsUp(*bar, *square)) return "";
    if (turn == kTurnsAtMost) return name + " turned round without standing upright";
    const std::optional<platform::Vec2> control = TurnBeside(screen, *square);
    if (!control) return name + " has no Turn control beside it";
    hand.PressAt(*control);
    hand.ReleaseAt(*control);
    hand.Wait(kTurnWait);
  }
}

// The signs the next sphere names, waiting for it to fly.
template <class Hand>
std::vector<int> WaitForSphereSigns(Hand& hand) {
  constexpr double kLookEvery = 0.1;
  constexpr double kThrowAtMost = 8.0;
  for (double t = 0.0; t < kThrowAtMost; t += kLookEvery) {
    if (const presenter::SceneRenderer* scene = hand.Screen())
      if (std::vector<int> signs = SignsOnSphere(ScreenReading(*scene)); !signs.empty())
        return signs;
    hand.Wait(kLookEvery);
  }
  return {};
}

// Each of the five spheres cleared by turning its signs upright, then the
// destroy video and the way back.
template <class Hand>
std::string PlaySphereByLooking(Hand& hand) {
  constexpr int kSpheres = 5;
  constexpr double kClearedWait = 1.5;
  constexpr double kWinWait = 7.0;
  for (int sphere = 1; sphere <= kSpheres; ++sphere) {
    const std::vector<int> signs = WaitForSphereSigns(hand);
    if (signs.empty()) return "sphere " + std::to_string(sphere) + " names no signs";
    for (int sign : signs)
      if (const std::string fault = TurnSignUpright(hand, sign); !fault.empty()) return fault;
    hand.Wait(kClearedWait);
  }
  hand.Wait(kWinWait);
  return "";
}

}  // namespace testing_support::levelext_visits
