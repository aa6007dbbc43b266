#pragma once
// The fridge's gear lock opened from the screen alone, as a person does it:
// each gear reads the position it stands in ("At 3") and the position it
// belongs in ("Goal 7"), each button its number ("Turn 2"). Every button is
// pressed once to see which way it turns each gear, then the fewest further
// presses bring every gear to its goal. The game's state is never asked.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/geometry.h"
#include "presenter/shown_words.h"
#include "support/window/screen_reading.h"

namespace testing_support::level2_visits {

namespace gear_looks {

inline constexpr const char* kAtWord = "At ";
inline constexpr const char* kGoalWord = "Goal ";
inline constexpr const char* kButtonWord = "Turn ";
inline constexpr int kPositions = 8;
inline constexpr double kSettle = 0.2;

inline std::optional<int> NumberAfter(const std::string& text, const std::string& word) {
  if (!text.starts_with(word)) return std::nullopt;
  const std::string n = text.substr(word.size());
  if (n.empty() || n.size() > 2 || n.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  return std::stoi(n);
}

struct Reading {
  int number = 0;
  platform::Vec2 at;
};

// The labels reading `word` and a number, left to right.
inline std::vector<Reading> ReadingsOf(const ScreenReading& screen, const std::string& word) {
  std::vector<Reading> out;
  for (const presenter::ShownWord& w : screen.Words(presenter::ShownWord::Kind::Label))
    if (const std::optional<int> n = NumberAfter(w.text, word))
      out.push_back({*n, w.shape.Center()});
  std::sort(out.begin(), out.end(),
            [](const Reading& a, const Reading& b) { return a.at.x < b.at.x; });
  return out;
}

inline std::vector<int> Numbers(const std::vector<Reading>& readings) {
  std::vector<int> out;
  for (const Reading& r : readings) out.push_back(r.number);
  return out;
}

inline int Wrapped(int v) { return ((v % kPositions) + kPositions) % kPositions; }

// How often to press each button (each 0 to 7) so that every gear reaches
// its goal, the fewest presses in all; nothing when no count does.
inline std::optional<std::vector<int>> Presses(const std::vector<int>& at,
                                               const std::vector<int>& goal,
                                               const std::vector<std::vector<int>>& turns) {
  const std::size_t buttons = turns.size();
  std::optional<std::vector<int>> best;
  int best_total = 0;
  std::vector<int> counts(buttons, 0);
  for (;;) {
    bool home = true;
    for (std::size_t g = 0; g < at.size() && home; ++g) {
      int p = at[g];
      for (std::size_t b = 0; b < buttons; ++b) p += counts[b] * turns[b][g];
      home = Wrapped(p) == goal[g];
    }
    int total = 0;
    for (int c : counts) total += c;
    if (home && (!best || total < best_total)) {
      best = counts;
      best_total = total;
    }
    std::size_t b = 0;
    while (b < buttons && ++counts[b] == kPositions) counts[b++] = 0;
    if (b == buttons) return best;
  }
}

}  // namespace gear_looks

// "" once every gear reads its goal, else what stopped the player.
template <class Hand>
std::string PlayGearLockByLooking(Hand& hand) {
  using namespace gear_looks;
  const presenter::SceneRenderer* scene = hand.Screen();
  if (!scene) return "nothing is drawn";
  const ScreenReading screen(*scene);
  if (!hand.WaitInputFree()) return "input stays locked before the first press";
  const std::vector<Reading> buttons = ReadingsOf(screen, kButtonWord);
  const std::vector<int> goal = Numbers(ReadingsOf(screen, kGoalWord));
  std::vector<int> at = Numbers(ReadingsOf(screen, kAtWord));
  if (at.empty() || at.size() != goal.size())
    return "the gears read no positions and goals (" + std::to_string(at.size()) + " at, " +
           std::to_string(goal.size()) + " goals)";
  if (buttons.empty()) return "no button reads its number";
  const auto press = [&](const Reading& button) -> std::string {
    hand.PressAt(button.at);
    hand.ReleaseAt(button.at);
    hand.Wait(kSettle);
    if (!hand.WaitInputFree()) return "input stays locked after a press";
    hand.Wait(kSettle);
    return "";
  };
  // One press of each shows which way it turns each gear.
  std::vector<std::vector<int>> turns;
  for (const Reading& button : buttons) {
    if (at == goal) return "";
    if (const std::string fault = press(button); !fault.empty()) return fault;
    const std::vector<int> now = Numbers(ReadingsOf(screen, kAtWord));
    if (now.size() != at.size()) return "a gear's position is not read after a press";
    std::vector<int> turn;
    for (std::size_t g = 0; g < at.size(); ++g) {
      const int step = Wrapped(now[g] - at[g]);
      turn.push_back(step == kPositions - 1 ? -1 : step);
    }
    turns.push_back(turn);
    at = now;
  }
  if (at == goal) return "";
  const std::optional<std::vector<int>> counts = Presses(at, goal, turns);
  if (!counts) return "no presses bring the gears to their goals";
  for (std::size_t b = 0; b < counts->size(); ++b)
    for (int n = 0; n < (*counts)[b]; ++n)
      if (const std::string fault = press(buttons[b]); !fault.empty()) return fault;
  const std::vector<int> last = Numbers(ReadingsOf(screen, kAtWord));
  if (!last.empty() && last != goal) return "the gears do not read their goals";
  return "";
}

}  // namespace testing_support::level2_visits
