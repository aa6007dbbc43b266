#pragma once
// The two-ring lock from the screen alone, as a person plays it: the inner
// ring shows the numbers of its free lines, each piece its own number, and
// the ring that turns says "Turn". A piece that stands in line with the
// line of its number is slid in by a click; when none does, the ring just
// outside the numbers is turned. The game's state is never asked.
#include <cctype>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "presenter/shown_words.h"
#include "support/window/screen_reading.h"
#include "support/window/window_hand.h"

namespace testing_support::level1_visits {

inline constexpr const char* kLockTurn = "Turn";

struct LockSight {
  platform::Vec2 centre;
  // A free line's number by where it stands.
  std::map<int, platform::Vec2> lines = {};
  // The pieces that read each number, by their middles.
  std::map<int, std::vector<platform::Vec2>> pieces = {};
  std::vector<platform::Vec2> turns = {};
  std::vector<platform::Vec2> piece_bodies = {};
};

inline std::optional<int> LockNumber(const std::string& text) {
  if (text.size() != 1 || !std::isdigit(static_cast<unsigned char>(text[0]))) return std::nullopt;
  return text[0] - '0';
}

// A piece is a small square; the rings are the squares around one middle.
inline bool PieceBody(const ScreenQuad& q) {
  return q.long_side - q.short_side < 1.0 && q.long_side > 30.0 && q.long_side < 42.0;
}

// The outer ring is the largest square that is not the whole field.
inline std::optional<platform::Vec2> RingsMiddle(const ScreenReading& screen) {
  std::optional<ScreenQuad> largest;
  for (const ScreenQuad& q : screen.Quads())
    if (q.long_side - q.short_side < 1.0 && q.long_side > 100.0 && q.long_side < 600.0 &&
        (!largest || q.long_side > largest->long_side))
      largest = q;
  if (!largest) return std::nullopt;
  return largest->centre;
}

inline std::optional<LockSight> ReadLock(const ScreenReading& screen) {
  constexpr double kOnBody = 14.0;
  const std::optional<platform::Vec2> centre = RingsMiddle(screen);
  if (!centre) return std::nullopt;
  LockSight sight{.centre = *centre};
  for (const ScreenQuad& q : screen.Quads())
    if (PieceBody(q)) sight.piece_bodies.push_back(q.centre);
  for (const presenter::ShownWord& w : screen.Words(presenter::ShownWord::Kind::Text)) {
    const platform::Vec2 at = w.box.Center();
    if (w.text == kLockTurn) sight.turns.push_back(at);
    const std::optional<int> number = LockNumber(w.text);
    if (!number) continue;
    std::optional<platform::Vec2> body;
    for (platform::Vec2 b : sight.piece_bodies)
      if (Distance(b, at) <= kOnBody) body = b;
    if (body)
      sight.pieces[*number].push_back(*body);
    else
      sight.lines[*number] = at;
  }
  return sight;
}

inline double Radius(const LockSight& s, platform::Vec2 at) { return Distance(s.centre, at); }

// The angle between two points as seen from the rings' middle, in degrees.
inline double AngleApart(const LockSight& s, platform::Vec2 a, platform::Vec2 b) {
  const double da = std::atan2(a.y - s.centre.y, a.x - s.centre.x);
  const double db = std::atan2(b.y - s.centre.y, b.x - s.centre.x);
  double d = std::abs(da - db) * 180.0 / std::numbers::pi;
  if (d > 180.0) d = 360.0 - d;
  return d;
}

// The free line a piece points at most nearly.
inline int NearestLine(const LockSight& s, platform::Vec2 piece) {
  int nearest = 0;
  double best = 360.0;
  for (const auto& [number, at] : s.lines)
    if (const double d = AngleApart(s, piece, at); d < best) {
      best = d;
      nearest = number;
    }
  return nearest;
}

// The piece of the number on the ring just outside its line: the nearest
// one further out.
inline std::optional<platform::Vec2> OutsidePiece(const LockSight& s, int number) {
  const auto line = s.lines.find(number);
  const auto pieces = s.pieces.find(number);
  if (line == s.lines.end() || pieces == s.pieces.end()) return std::nullopt;
  std::optional<platform::Vec2> best;
  for (platform::Vec2 p : pieces->second)
    if (Radius(s, p) > Radius(s, line->second) && (!best || Radius(s, p) < Radius(s, *best)))
      best = p;
  return best;
}

// The "Turn" of the ring just outside the free lines, at a spot of it that
// no piece covers.
inline std::optional<platform::Vec2> TurnPoint(const LockSight& s) {
  double lines_out = 0.0;
  for (const auto& [number, at] : s.lines) lines_out = std::max(lines_out, Radius(s, at));
  std::optional<platform::Vec2> turn;
  for (platform::Vec2 t : s.turns)
    if (Radius(s, t) > lines_out && (!turn || Radius(s, t) < Radius(s, *turn))) turn = t;
  if (!turn) return std::nullopt;
  constexpr double kClearOfPiece = 26.0;
  const double r = Radius(s, *turn);
  const double a0 = std::atan2(turn->y - s.centre.y, turn->x - s.centre.x);
  for (int k = 0; k < 24; ++k) {
    const double a = a0 + (k % 2 ? 1 : -1) * ((k + 1) / 2) * std::numbers::pi / 12.0;
    const platform::Vec2 at{s.centre.x + r * std::cos(a), s.centre.y + r * std::sin(a)};
    bool clear = true;
    for (platform::Vec2 b : s.piece_bodies) clear = clear && Distance(b, at) > kClearOfPiece;
    if (clear) return at;
  }
  return std::nullopt;
}

template <class Hand>
void ClickLockAt(Hand& hand, platform::Vec2 at, double wait) {
  hand.PressAt(at);
  hand.ReleaseAt(at);
  hand.Wait(wait);
}

// "" once no line is left free (the lock opens), else what stopped the player.
template <class Hand>
std::string PlayLockWith(Hand& hand) {
  constexpr double kInLine = 30.0;
  constexpr double kMoveWait = 0.7;
  constexpr int kTurnsWithoutPiece = 8;
  constexpr int kMovesAtMost = 80;
  std::set<int> tried;  // since the last turn: a piece that went back stays out
  int idle_turns = 0;
  for (int move = 0; move < kMovesAtMost; ++move) {
    const presenter::SceneRenderer* scene = hand.Screen();
    if (!scene) return "nothing is drawn";
    const std::optional<LockSight> sight = ReadLock(ScreenReading(*scene));
    if (!sight) return move == 0 ? "no rings are drawn" : "";
    if (sight->lines.empty()) return move == 0 ? "the inner ring shows no line numbers" : "";
    std::optional<std::pair<int, platform::Vec2>> in_line;
    for (const auto& [number, line] : sight->lines) {
      const std::optional<platform::Vec2> piece = OutsidePiece(*sight, number);
      if (piece && !tried.contains(number) && NearestLine(*sight, *piece) == number &&
          AngleApart(*sight, *piece, line) <= kInLine)
        in_line = std::pair{number, *piece};
    }
    if (in_line) {
      tried.insert(in_line->first);
      idle_turns = 0;
      ClickLockAt(hand, in_line->second, kMoveWait);
      continue;
    }
    if (++idle_turns > kTurnsWithoutPiece) return "no piece comes in line with its number";
    const std::optional<platform::Vec2> turn = TurnPoint(*sight);
    if (!turn) return "no ring says Turn outside the numbers";
    tried.clear();
    ClickLockAt(hand, *turn, kMoveWait);
  }
  return "the lock stays shut";
}

inline std::string PlayLockByLooking(WindowHand& hand) { return PlayLockWith(hand); }

}  // namespace testing_support::level1_visits
