#pragma once
// The symbol ring solved from the screen alone, as a person does it: the
// names on the symbols, the name written by each place (the symbol that
// belongs there) and the strokes that join the places are read off the
// frame; each join is tried once, both ways, to see what it turns; then the
// shortest run of those moves lays the goal. The game's state is never
// asked.
#include <algorithm>
#include <map>
#include <optional>
#include <queue>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/geometry.h"
#include "presenter/shown_words.h"
#include "support/window/screen_reading.h"

namespace testing_support::level3_visits {

// The name standing on each place.
using RingOrder = std::vector<std::string>;
// Where the symbol of each place goes.
using RingTurn = std::vector<int>;

struct RingSight {
  // Where each symbol's name reads while it stands on its place.
  std::vector<platform::Vec2> places;
  RingOrder goal;
  std::vector<std::pair<int, int>> joins;
};

struct RingMove {
  int from = 0;
  int onto = 0;
  RingTurn turn;
};

// A stroke's end this near a place's name starts there; the places stand
// four times as far apart.
inline constexpr double kStrokeReach = 90.0;
// A name this near a place's stands on it.
inline constexpr double kStandReach = 30.0;
inline constexpr double kSelectWait = 0.1;
inline constexpr double kMoveWait = 0.6;

inline bool IsNameIn(const std::vector<presenter::ShownWord>& words, const std::string& text) {
  return std::any_of(words.begin(), words.end(),
                     [&](const presenter::ShownWord& w) { return w.text == text; });
}

inline int NearestPlace(const std::vector<platform::Vec2>& places, platform::Vec2 at,
                        double reach) {
  int best = -1;
  for (int i = 0; i < static_cast<int>(places.size()); ++i)
    if (Distance(places[i], at) <= reach &&
        (best < 0 || Distance(places[i], at) < Distance(places[best], at)))
      best = i;
  return best;
}

// The symbols' names: the labels that are also written by a place.
inline std::vector<presenter::ShownWord> SymbolNames(const ScreenReading& screen) {
  const auto marks = screen.Words(presenter::ShownWord::Kind::Text);
  std::vector<presenter::ShownWord> out;
  for (const presenter::ShownWord& w : screen.Words(presenter::ShownWord::Kind::Label))
    if (IsNameIn(marks, w.text)) out.push_back(w);
  return out;
}

// "" when the ring was read whole, else what the screen does not show.
inline std::string ReadRing(const ScreenReading& screen, RingSight& sight) {
  const std::vector<presenter::ShownWord> names = SymbolNames(screen);
  if (names.size() < 3) return "the symbols show no names that the places' marks repeat";
  for (const presenter::ShownWord& w : names) sight.places.push_back(w.box.Center());
  sight.goal.assign(names.size(), "");
  for (const presenter::ShownWord& mark : screen.Words(presenter::ShownWord::Kind::Text)) {
    if (!IsNameIn(names, mark.text)) continue;
    const int place = NearestPlace(sight.places, mark.box.Center(), 1e9);
    if (!sight.goal[place].empty()) return "two names are written by one place";
    sight.goal[place] = mark.text;
  }
  for (const std::string& g : sight.goal)
    if (g.empty()) return "a place has no name written by it";
  for (const ScreenStroke& s : screen.Strokes()) {
    const int a = NearestPlace(sight.places, s.from, kStrokeReach);
    const int b = NearestPlace(sight.places, s.to, kStrokeReach);
    if (a < 0 || b < 0 || a == b) continue;
    const std::pair<int, int> join{std::min(a, b), std::max(a, b)};
    if (std::find(sight.joins.begin(), sight.joins.end(), join) == sight.joins.end())
      sight.joins.push_back(join);
  }
  return sight.joins.empty() ? "no stroke joins two places" : "";
}

// The name on each place, or nothing while one stands elsewhere (moving,
// or the ring gone).
inline std::optional<RingOrder> ReadOrder(const ScreenReading& screen, const RingSight& sight) {
  RingOrder order(sight.places.size());
  for (const presenter::ShownWord& w : SymbolNames(screen)) {
    const int place = NearestPlace(sight.places, w.box.Center(), kStandReach);
    if (place < 0 || !order[place].empty()) return std::nullopt;
    order[place] = w.text;
  }
  for (const std::string& name : order)
    if (name.empty()) return std::nullopt;
  return order;
}

inline RingTurn TurnBetween(const RingOrder& before, const RingOrder& after) {
  RingTurn turn(before.size(), 0);
  for (std::size_t p = 0; p < before.size(); ++p)
    turn[p] = static_cast<int>(std::find(after.begin(), after.end(), before[p]) - after.begin());
  return turn;
}

inline RingOrder Turned(const RingOrder& order, const RingTurn& turn) {
  RingOrder out(order.size());
  for (std::size_t p = 0; p < order.size(); ++p) out[turn[p]] = order[p];
  return out;
}

// The fewest moves from `now` to `goal`, breadth first.
inline std::optional<std::vector<RingMove>> PlanRing(const RingOrder& now, const RingOrder& goal,
                                                     const std::vector<RingMove>& moves) {
  std::map<RingOrder, std::pair<RingOrder, int>> came;
  std::queue<RingOrder> open;
  came[now] = {now, -1};
  open.push(now);
  while (!open.empty() && !came.contains(goal)) {
    const RingOrder at = open.front();
    open.pop();
    for (int m = 0; m < static_cast<int>(moves.size()); ++m) {
      const RingOrder next = Turned(at, moves[m].turn);
      if (came.emplace(next, std::pair{at, m}).second) open.push(next);
    }
  }
  if (!came.contains(goal)) return std::nullopt;
  std::vector<RingMove> path;
  for (RingOrder at = goal; came[at].second >= 0; at = came[at].first)
    path.push_back(moves[came[at].second]);
  std::reverse(path.begin(), path.end());
  return path;
}

template <class Hand>
void ClickRingPlace(Hand& hand, const RingSight& sight, int place) {
  hand.PressAt(sight.places[place]);
  hand.ReleaseAt(sight.places[place]);
}

// The symbol on `from` chosen, then the one on `onto`; the order after.
template <class Hand>
std::optional<RingOrder> MoveRing(Hand& hand, const ScreenReading& screen, const RingSight& sight,
                                  int from, int onto) {
  ClickRingPlace(hand, sight, from);
  hand.Wait(kSelectWait);
  ClickRingPlace(hand, sight, onto);
  hand.Wait(kMoveWait);
  return ReadOrder(screen, sight);
}

// "" once the goal is laid, else what stopped the player.
template <class Hand>
std::string SolveSymbolRingByLooking(Hand& hand) {
  const presenter::SceneRenderer* scene = hand.Screen();
  if (!scene) return "nothing is drawn";
  const ScreenReading screen(*scene);
  RingSight sight;
  if (const std::string fault = ReadRing(screen, sight); !fault.empty()) return fault;
  std::vector<RingMove> moves;
  for (const auto& [a, b] : sight.joins) {
    for (const auto& [from, onto] : {std::pair{a, b}, std::pair{b, a}}) {
      const std::optional<RingOrder> before = ReadOrder(screen, sight);
      if (!before) return "the symbols cannot be read on their places";
      const std::optional<RingOrder> after = MoveRing(hand, screen, sight, from, onto);
      // A try that happens to lay the goal ends the game: the ring goes.
      if (!after) return SymbolNames(screen).empty() ? "" : "the symbols stand off their places";
      if (*after == sight.goal) return "";
      if (*after != *before) moves.push_back({from, onto, TurnBetween(*before, *after)});
    }
  }
  const std::optional<RingOrder> now = ReadOrder(screen, sight);
  if (!now) return "the symbols cannot be read on their places";
  const auto plan = PlanRing(*now, sight.goal, moves);
  if (!plan) return "no run of the moves tried lays the goal";
  RingOrder expected = *now;
  for (const RingMove& m : *plan) {
    expected = Turned(expected, m.turn);
    const std::optional<RingOrder> after = MoveRing(hand, screen, sight, m.from, m.onto);
    if (after ? *after != expected : expected != sight.goal || !SymbolNames(screen).empty())
      return "a move did not turn the ring as its try did";
  }
  // The last move lays the goal, and the solved ring goes.
  return "";
}

}  // namespace testing_support::level3_visits
