#pragma once
// The things of ancestors turned from the screen alone, as a person does
// it: under each ring a short stroke marks where its pointer belongs, and
// each ring's pointer is a long stroke from its middle; a ring is clicked
// (on its pointer, which lies on it) until the pointer reaches its mark.
// The game's state is never asked.
#include <optional>
#include <string>
#include <vector>

#include "game/levels/levelext/mg_mgthingsofancestors/mgthingsofancestors_view.h"
#include "support/window/screen_reading.h"

namespace testing_support::levelext_visits {

struct RingMarkSizes {
  // A mark is a short stroke, a pointer a long one.
  double mark_at_most = 45.0;
  double pointer_at_least = 60.0;
  double pointer_at_most = 120.0;
  // A pointer's end this near its mark's meets it.
  double meets = 40.0;
};

inline double StrokeLength(const ScreenStroke& s) { return Distance(s.from, s.to); }

// The end of `s` nearest to `at`.
inline platform::Vec2 EndNear(const ScreenStroke& s, platform::Vec2 at) {
  return Distance(s.from, at) <= Distance(s.to, at) ? s.from : s.to;
}

inline std::vector<ScreenStroke> MarksOnScreen(const ScreenReading& screen,
                                               const RingMarkSizes& size = {}) {
  std::vector<ScreenStroke> out;
  for (const ScreenStroke& s : screen.Strokes({.min_length = 20.0}))
    if (StrokeLength(s) <= size.mark_at_most) out.push_back(s);
  return out;
}

// The pointer standing over the mark: the long stroke above it nearest
// to its line.
inline std::optional<ScreenStroke> PointerOver(const ScreenReading& screen,
                                               const ScreenStroke& mark,
                                               const RingMarkSizes& size = {}) {
  const platform::Vec2 top = mark.from.y < mark.to.y ? mark.from : mark.to;
  std::optional<ScreenStroke> best;
  for (const ScreenStroke& s : screen.Strokes()) {
    const double length = StrokeLength(s);
    if (length < size.pointer_at_least || length > size.pointer_at_most) continue;
    const platform::Vec2 mid = Midway(s.from, s.to);
    if (mid.y >= top.y) continue;
    if (!best || std::abs(mid.x - top.x) < std::abs(Midway(best->from, best->to).x - top.x))
      best = s;
  }
  return best;
}

inline bool PointerMeets(const ScreenStroke& pointer, const ScreenStroke& mark,
                         const RingMarkSizes& size = {}) {
  const platform::Vec2 top = mark.from.y < mark.to.y ? mark.from : mark.to;
  return Distance(EndNear(pointer, top), top) <= size.meets;
}

// "" once every pointer meets its mark, else what stopped the player.
template <class Hand>
std::string TurnRingsByLooking(Hand& hand) {
  constexpr int kTurnsAtMost = 8;
  constexpr double kTurnWait = 0.6;
  const presenter::SceneRenderer* scene = hand.Screen();
  if (!scene) return "nothing is drawn";
  const ScreenReading screen(*scene);
  const std::vector<ScreenStroke> marks = MarksOnScreen(screen);
  if (marks.empty()) return "no mark shows where a ring belongs";
  for (const ScreenStroke& mark : marks) {
    for (int turn = 0;; ++turn) {
      const std::optional<ScreenStroke> pointer = PointerOver(screen, mark);
      if (!pointer) return "a mark has no ring's pointer over it";
      if (PointerMeets(*pointer, mark)) break;
      if (turn == kTurnsAtMost) return "a ring turned round without its pointer meeting its mark";
      const platform::Vec2 on = Midway(pointer->from, pointer->to);
      hand.PressAt(on);
      hand.ReleaseAt(on);
      hand.Wait(kTurnWait);
    }
  }
  return "";
}

// The rings by looking, then the coat of arms that the opened door shows.
template <class Hand>
std::string PlayRingsByLooking(Hand& hand) {
  if (const std::string fault = TurnRingsByLooking(hand); !fault.empty()) return fault;
  hand.Wait(1.5);
  if (!hand.Click(game::levelext::RingsView::kCoat)) return "the coat of arms takes no click";
  hand.Wait(2.5);
  return "";
}

}  // namespace testing_support::levelext_visits
