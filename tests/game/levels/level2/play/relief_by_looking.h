#pragma once
// The relief opened from the screen alone, as a person does it: each
// segment's picture reads which of its pictures it shows ("2 of 3"), each
// arrow what it turns; every arrow is pressed once to see which segments it
// steps and which way, then the fewest presses bring every segment to its
// last picture. The game's state is never asked.
#include <algorithm>
#include <map>
#include <optional>
#include <queue>
#include <string>
#include <vector>

#include "platform/geometry.h"
#include "presenter/shown_words.h"
#include "support/window/screen_reading.h"

namespace testing_support::level2_visits {

// A segment's picture reads "<n> of <count>".
struct PictureWord {
  int shown = 0;
  int count = 0;
};

inline std::optional<PictureWord> ReadPictureWord(const std::string& text) {
  const std::size_t of = text.find(" of ");
  if (of == std::string::npos || of == 0) return std::nullopt;
  const std::string a = text.substr(0, of);
  const std::string b = text.substr(of + 4);
  const auto digits = [](const std::string& s) {
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  if (!digits(a) || !digits(b)) return std::nullopt;
  return PictureWord{std::stoi(a), std::stoi(b)};
}

struct ReliefSight {
  // Where each segment's word stands, top to bottom, then left to right.
  std::vector<platform::Vec2> segments;
  int count = 0;
  // Where each arrow's word stands.
  std::vector<platform::Vec2> arrows;
};

using ReliefState = std::vector<int>;

inline constexpr const char* kArrowWord = "Turn ";
inline constexpr double kSegmentReach = 12.0;
inline constexpr double kPressWait = 1.2;

inline std::vector<presenter::ShownWord> PictureWords(const ScreenReading& screen) {
  std::vector<presenter::ShownWord> out;
  for (const presenter::ShownWord& w : screen.Words(presenter::ShownWord::Kind::Label))
    if (ReadPictureWord(w.text)) out.push_back(w);
  return out;
}

// "" when the segments and the arrows were read, else what is not shown.
inline std::string ReadRelief(const ScreenReading& screen, ReliefSight& sight) {
  for (const presenter::ShownWord& w : PictureWords(screen)) {
    sight.segments.push_back(w.box.Center());
    sight.count = std::max(sight.count, ReadPictureWord(w.text)->count);
  }
  std::sort(sight.segments.begin(), sight.segments.end(),
            [](platform::Vec2 a, platform::Vec2 b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
  for (const presenter::ShownWord& w : screen.Words(presenter::ShownWord::Kind::Label))
    if (w.text.starts_with(kArrowWord)) sight.arrows.push_back(w.box.Center());
  if (sight.segments.empty()) return "no segment reads which picture it shows";
  if (sight.arrows.empty()) return "no arrow reads what it turns";
  return "";
}

// The picture each segment shows, or nothing while one is not read where
// it stands (a move under way, or the relief gone).
inline std::optional<ReliefState> ReadReliefState(const ScreenReading& screen,
                                                  const ReliefSight& sight) {
  ReliefState state(sight.segments.size(), 0);
  for (const presenter::ShownWord& w : PictureWords(screen)) {
    const platform::Vec2 at = w.box.Center();
    for (std::size_t s = 0; s < sight.segments.size(); ++s)
      if (Distance(sight.segments[s], at) <= kSegmentReach) {
        if (state[s]) return std::nullopt;
        state[s] = ReadPictureWord(w.text)->shown;
      }
  }
  if (std::find(state.begin(), state.end(), 0) != state.end()) return std::nullopt;
  return state;
}

inline ReliefState Stepped(const ReliefState& from, const ReliefState& delta, int count) {
  ReliefState out = from;
  for (std::size_t s = 0; s < out.size(); ++s) out[s] = (out[s] - 1 + delta[s]) % count + 1;
  return out;
}

// The fewest presses from `now` to every segment on its last picture.
inline std::optional<std::vector<int>> PlanRelief(const ReliefState& now,
                                                  const std::vector<ReliefState>& deltas,
                                                  int count) {
  const ReliefState goal(now.size(), count);
  std::map<ReliefState, std::pair<ReliefState, int>> came{{now, {now, -1}}};
  std::queue<ReliefState> open;
  open.push(now);
  while (!open.empty() && !came.contains(goal)) {
    const ReliefState at = open.front();
    open.pop();
    for (int a = 0; a < static_cast<int>(deltas.size()); ++a) {
      const ReliefState next = Stepped(at, deltas[a], count);
      if (came.emplace(next, std::pair{at, a}).second) open.push(next);
    }
  }
  if (!came.contains(goal)) return std::nullopt;
  std::vector<int> presses;
  for (ReliefState at = goal; came[at].second >= 0; at = came[at].first)
    presses.push_back(came[at].second);
  std::reverse(presses.begin(), presses.end());
  return presses;
}

template <class Hand>
std::optional<ReliefState> PressArrow(Hand& hand, const ScreenReading& screen,
                                      const ReliefSight& sight, int arrow) {
  // A person's pointer rests on the arrow before pressing it.
  hand.MoveTo(sight.arrows[arrow]);
  hand.Wait(0.1);
  hand.PressAt(sight.arrows[arrow]);
  hand.ReleaseAt(sight.arrows[arrow]);
  hand.Wait(kPressWait);
  return ReadReliefState(screen, sight);
}

// "" once the relief opens, else what stopped the player.
template <class Hand>
std::string PlayReliefByLooking(Hand& hand) {
  const presenter::SceneRenderer* scene = hand.Screen();
  if (!scene) return "nothing is drawn";
  const ScreenReading screen(*scene);
  ReliefSight sight;
  if (const std::string fault = ReadRelief(screen, sight); !fault.empty()) return fault;
  std::vector<ReliefState> deltas;
  for (int a = 0; a < static_cast<int>(sight.arrows.size()); ++a) {
    const std::optional<ReliefState> before = ReadReliefState(screen, sight);
    if (!before) return "the segments cannot be read";
    const std::optional<ReliefState> after = PressArrow(hand, screen, sight, a);
    // A try that happens to open the relief ends the game.
    if (!after) return PictureWords(screen).empty() ? "" : "a segment cannot be read after a press";
    ReliefState delta(before->size(), 0);
    for (std::size_t s = 0; s < delta.size(); ++s)
      delta[s] = ((*after)[s] - (*before)[s] + sight.count) % sight.count;
    deltas.push_back(delta);
  }
  const std::optional<ReliefState> now = ReadReliefState(screen, sight);
  if (!now) return "the segments cannot be read";
  const auto plan = PlanRelief(*now, deltas, sight.count);
  if (!plan) return "no run of the arrows tried brings every segment to its last picture";
  for (int a : *plan) PressArrow(hand, screen, sight, a);
  return "";
}

}  // namespace testing_support::level2_visits
