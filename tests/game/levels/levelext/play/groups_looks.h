#pragma once
// Agatha's point groups laid from the screen alone, as a person does it:
// each group's two points and the two targets they belong on read the same
// letter; the group is turned until its points lie as its targets do, then
// moved until they sit on them, by holding the buttons of its letter and
// looking again. The game's state is never asked.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "presenter/shown_words.h"
#include "support/window/screen_reading.h"

namespace testing_support::levelext_visits {

struct GroupLookSizes {
  // A point is the smaller square, a target the larger one.
  double point_at_least = 18.0;
  double point_at_most = 26.0;
  double target_at_least = 27.0;
  double target_at_most = 34.0;
  // What a press moves or turns a group each frame.
  double step = 2.0;
  double turn_step = 0.02;
  // Near enough to light: well inside the game's reach.
  double sits = 8.0;
};

struct PointPair {
  platform::Vec2 a;
  platform::Vec2 b;
  platform::Vec2 Middle() const { return Midway(a, b); }
  // The way the pair lies, within half a turn.
  double Angle() const {
    const double t = std::atan2(b.y - a.y, b.x - a.x);
    return t < 0.0 ? t + std::numbers::pi : t;
  }
};

// The two squares of the size that read `letter`.
inline std::optional<PointPair> PairReading(const ScreenReading& screen, const std::string& letter,
                                            double at_least, double at_most) {
  std::vector<platform::Vec2> found;
  const std::vector<ScreenQuad> quads = screen.Quads();
  for (const presenter::ShownWord& w : screen.Words(presenter::ShownWord::Kind::Label)) {
    if (w.text != letter) continue;
    for (const ScreenQuad& q : quads) {
      // A turned square's words stand at the corner of its upright bounds.
      const bool on = q.short_side >= at_least && q.long_side <= at_most &&
                      Distance(q.centre, w.box.Center()) <= 0.75 * q.long_side;
      const auto seen = [&](platform::Vec2 c) { return Distance(c, q.centre) < 2.0; };
      if (!on) continue;
      if (std::none_of(found.begin(), found.end(), seen)) found.push_back(q.centre);
      break;
    }
  }
  if (found.size() != 2) return std::nullopt;
  return PointPair{found[0], found[1]};
}

inline std::optional<platform::Vec2> ButtonOf(const ScreenReading& screen,
                                              const std::string& words) {
  for (const presenter::ShownWord& w : screen.Words(presenter::ShownWord::Kind::Label))
    if (w.text == words) return w.box.Center();
  return std::nullopt;
}

// Held for `frames` frames of the game, then let go where it was pressed.
template <class Hand>
void HoldFor(Hand& hand, platform::Vec2 at, int frames) {
  hand.PressAt(at);
  hand.Deliver();
  for (int k = 1; k < frames; ++k) hand.platform().Advance(platform::Platform::kTick);
  hand.LetGoAt(at);
}

struct GroupSight {
  PointPair points;
  PointPair targets;
};

// The squares of the size nearest to where the pair was last seen: a
// point's letter gives way to a target's it would cover.
inline std::optional<PointPair> PairFollowed(const ScreenReading& screen, const PointPair& last,
                                             double at_least, double at_most) {
  constexpr double kFollowsAtMost = 40.0;
  std::vector<ScreenQuad> sized;
  for (const ScreenQuad& q : screen.Quads())
    if (q.short_side >= at_least && q.long_side <= at_most) sized.push_back(q);
  const auto nearest = [&](platform::Vec2 at, const platform::Vec2* not_this) {
    std::optional<platform::Vec2> best;
    for (const ScreenQuad& q : sized) {
      if (not_this && Distance(q.centre, *not_this) < 2.0) continue;
      if (Distance(q.centre, at) > kFollowsAtMost) continue;
      if (!best || Distance(q.centre, at) < Distance(*best, at)) best = q.centre;
    }
    return best;
  };
  const auto a = nearest(last.a, nullptr);
  if (!a) return std::nullopt;
  const auto b = nearest(last.b, &*a);
  if (!b) return std::nullopt;
  return PointPair{*a, *b};
}

// How a group's points and its targets lie on screen now; `last`, where
// its points were last seen, follows them where their letters are hidden.
template <class Hand>
std::optional<GroupSight> LookAtGroup(Hand& hand, const std::string& letter,
                                      const GroupLookSizes& size, std::optional<PointPair>& last) {
  const presenter::SceneRenderer* scene = hand.Screen();
  if (!scene) return std::nullopt;
  const ScreenReading screen(*scene);
  const auto targets = PairReading(screen, letter, size.target_at_least, size.target_at_most);
  auto points = PairReading(screen, letter, size.point_at_least, size.point_at_most);
  if (!points && last)
    points = PairFollowed(screen, *last, size.point_at_least, size.point_at_most);
  if (!points || !targets) return std::nullopt;
  last = points;
  return GroupSight{*points, *targets};
}

// Turned until the points lie as the targets do. A turn goes one way only:
// a short hold shows which, the rest is held at once.
template <class Hand>
std::string TurnGroupToTargets(Hand& hand, const std::string& letter, const GroupLookSizes& size,
                               std::optional<PointPair>& seen) {
  constexpr int kProbe = 10;
  constexpr int kRounds = 4;
  constexpr double kLiesAs = 0.05;
  const double half = std::numbers::pi;
  const presenter::SceneRenderer* scene = hand.Screen();
  const auto turn = scene ? ButtonOf(ScreenReading(*scene), letter + " turn") : std::nullopt;
  const auto before = LookAtGroup(hand, letter, size, seen);
  if (!before || !turn) return "group " + letter + " shows no points, targets or turn button";
  HoldFor(hand, *turn, kProbe);
  const auto after = LookAtGroup(hand, letter, size, seen);
  if (!after) return "group " + letter + " is lost from sight";
  const double probe = std::remainder(after->points.Angle() - before->points.Angle(), half);
  const double way = probe < 0.0 ? -1.0 : 1.0;
  for (int round = 0; round < kRounds; ++round) {
    const auto now = LookAtGroup(hand, letter, size, seen);
    if (!now) return "group " + letter + " is lost from sight";
    const double off = now->targets.Angle() - now->points.Angle();
    if (std::abs(std::remainder(off, half)) <= kLiesAs) return "";
    double left = std::fmod(way * off, half);
    if (left < 0.0) left += half;
    HoldFor(hand, *turn, std::max(1, static_cast<int>(std::lround(left / size.turn_step))));
  }
  return "group " + letter + " never came to lie as its targets do";
}

// Moved until the points' middle is the targets' middle.
template <class Hand>
std::string MoveGroupToTargets(Hand& hand, const std::string& letter, const GroupLookSizes& size,
                               std::optional<PointPair>& seen) {
  constexpr int kRounds = 4;
  for (int round = 0; round < kRounds; ++round) {
    const auto now = LookAtGroup(hand, letter, size, seen);
    if (!now) return "group " + letter + " is lost from sight";
    const platform::Vec2 from = now->points.Middle();
    const platform::Vec2 to = now->targets.Middle();
    if (Distance(from, to) <= size.sits) return "";
    const presenter::SceneRenderer* scene = hand.Screen();
    if (!scene) return "nothing is drawn";
    const ScreenReading screen(*scene);
    const auto across = ButtonOf(screen, letter + (to.x > from.x ? " right" : " left"));
    const auto along = ButtonOf(screen, letter + (to.y > from.y ? " down" : " up"));
    if (!across || !along) return "group " + letter + " has no arrow buttons";
    if (const int f = static_cast<int>(std::lround(std::abs(to.x - from.x) / size.step)); f > 0)
      HoldFor(hand, *across, f);
    if (const int f = static_cast<int>(std::lround(std::abs(to.y - from.y) / size.step)); f > 0)
      HoldFor(hand, *along, f);
  }
  return "group " + letter + " never came to sit on its targets";
}

// "" once every group sits on its targets, else what stopped the player.
// The last release is the one that finds every target lit.
template <class Hand>
std::string LayGroupsByLooking(Hand& hand) {
  const GroupLookSizes size;
  for (const char* letter : {"A", "B", "C", "D", "E"}) {
    std::optional<PointPair> seen;
    if (std::string fault = TurnGroupToTargets(hand, letter, size, seen); !fault.empty())
      return fault;
    if (std::string fault = MoveGroupToTargets(hand, letter, size, seen); !fault.empty())
      return fault;
  }
  return "";
}

// The groups by looking, then the win and the way back.
template <class Hand>
std::string PlayGroupsByLooking(Hand& hand) {
  constexpr double kWinWait = 3.0;
  if (const std::string fault = LayGroupsByLooking(hand); !fault.empty()) return fault;
  hand.Wait(kWinWait);
  return "";
}

}  // namespace testing_support::levelext_visits
