#pragma once
// The fight with the ghost from the screen alone, as a person plays it:
// each glowing symbol reads the three signs that strike it, ring by ring
// from the left; each ring reads the sign it shows. A ring is clicked until
// it shows its sign, then the symbol is struck; when the symbols are burnt
// the final button reads "Strike". The game's state is never asked.
#include <algorithm>
#include <cctype>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "presenter/shown_words.h"
#include "support/window/screen_reading.h"

namespace testing_support::level3_visits {

inline constexpr const char* kFinalStrike = "Strike";

// The words of a label's first line (a state may follow on the next).
inline std::vector<std::string> FirstLineWords(const std::string& text) {
  std::istringstream line(text.substr(0, text.find('\n')));
  std::vector<std::string> words;
  for (std::string w; line >> w;) words.push_back(w);
  return words;
}

// A sign's name: letters only (a gate's arrow is no sign).
inline bool IsSignWord(const std::string& word) {
  return !word.empty() &&
         std::all_of(word.begin(), word.end(), [](unsigned char c) { return std::isalpha(c); });
}

// The symbols still glowing: labels of three signs.
inline std::vector<presenter::ShownWord> GlowingSymbols(const ScreenReading& screen) {
  std::vector<presenter::ShownWord> out;
  for (const presenter::ShownWord& w : screen.Words(presenter::ShownWord::Kind::Label)) {
    const std::vector<std::string> words = FirstLineWords(w.text);
    if (words.size() == 3 && std::all_of(words.begin(), words.end(), IsSignWord)) out.push_back(w);
  }
  return out;
}

inline std::optional<presenter::ShownWord> LabelReading(const ScreenReading& screen,
                                                        const std::string& text) {
  for (const presenter::ShownWord& w : screen.Words(presenter::ShownWord::Kind::Label))
    if (w.text == text) return w;
  return std::nullopt;
}

// The rings: the one-word labels whose word a symbol names, left to right.
inline std::vector<platform::Vec2> RingsOnScreen(const ScreenReading& screen) {
  std::vector<std::string> signs;
  for (const presenter::ShownWord& s : GlowingSymbols(screen))
    for (const std::string& w : FirstLineWords(s.text)) signs.push_back(w);
  std::vector<platform::Vec2> rings;
  for (const presenter::ShownWord& w : screen.Words(presenter::ShownWord::Kind::Label))
    if (FirstLineWords(w.text).size() == 1 &&
        std::find(signs.begin(), signs.end(), w.text) != signs.end())
      rings.push_back(w.box.Center());
  std::sort(rings.begin(), rings.end(),
            [](platform::Vec2 a, platform::Vec2 b) { return a.x < b.x; });
  return rings;
}

// The sign a ring shows now.
inline std::string SignOn(const ScreenReading& screen, platform::Vec2 ring) {
  constexpr double kReach = 30.0;
  for (const presenter::ShownWord& w : screen.Words(presenter::ShownWord::Kind::Label))
    if (Distance(w.box.Center(), ring) <= kReach) return w.text;
  return "";
}

template <class Hand>
void ClickAtReading(Hand& hand, platform::Vec2 at) {
  hand.PressAt(at);
  hand.ReleaseAt(at);
}

// Each ring turned to its sign of `combination`; "" or what went wrong.
template <class Hand>
std::string SetRings(Hand& hand, const ScreenReading& screen,
                     const std::vector<platform::Vec2>& rings,
                     const std::vector<std::string>& combination) {
  constexpr int kSignsAtMost = 6;
  constexpr double kTurnWait = 0.4;
  for (std::size_t k = 0; k < rings.size() && k < combination.size(); ++k)
    for (int turn = 0; SignOn(screen, rings[k]) != combination[k]; ++turn) {
      if (turn == kSignsAtMost) return "a ring never shows " + combination[k];
      ClickAtReading(hand, rings[k]);
      hand.Wait(kTurnWait);
    }
  return "";
}

// "" once the final strike is made, else what stopped the player.
template <class Hand>
std::string FightByLooking(Hand& hand) {
  constexpr int kRoundsAtMost = 40;
  constexpr double kStrikeWait = 0.6;
  constexpr double kLevelWait = 1.0;
  const presenter::SceneRenderer* scene = hand.Screen();
  if (!scene) return "nothing is drawn";
  const ScreenReading screen(*scene);
  const std::vector<platform::Vec2> rings = RingsOnScreen(screen);
  if (rings.size() != 3) {
    std::string read;
    for (const presenter::ShownWord& w : screen.Words(presenter::ShownWord::Kind::Label))
      read += " [" + w.text + "]";
    return "the rings show no signs that the symbols name; labels:" + read;
  }
  for (int round = 0; round < kRoundsAtMost; ++round) {
    if (const auto strike = LabelReading(screen, kFinalStrike)) {
      ClickAtReading(hand, strike->box.Center());
      return "";
    }
    const std::vector<presenter::ShownWord> symbols = GlowingSymbols(screen);
    if (symbols.empty()) {
      hand.Wait(kLevelWait);  // the ghost comes closer
      continue;
    }
    const presenter::ShownWord& symbol = symbols.front();
    if (const std::string fault = SetRings(hand, screen, rings, FirstLineWords(symbol.text));
        !fault.empty())
      return fault;
    ClickAtReading(hand, symbol.box.Center());
    hand.Wait(kStrikeWait);
  }
  return "the ghost still stands";
}

// The fight by looking, then the ghost's vanishing and the way to the sky
// square.
template <class Hand>
std::string FightByLookingThenWait(Hand& hand) {
  constexpr double kVanishWait = 8.0;
  if (const std::string fault = FightByLooking(hand); !fault.empty()) return fault;
  hand.Wait(kVanishWait);
  return "";
}

}  // namespace testing_support::level3_visits
