#pragma once
// The apprentice's game played from the screen alone: each card reads its
// number ("Card 2", left to right), each piece its step ("Piece 1", top to
// bottom), each square of the picture its place ("Top left"); the places
// are where the pieces lie now, and a piece dropped on another swaps them.
// The game's state is never asked.
#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"
#include "support/window/words_on_screen.h"

namespace testing_support::level2_visits {

enum class ApprenticeOrder { LeftToRight, TopToBottom, Grid };

struct ApprenticeWord {
  ApprenticeOrder order = ApprenticeOrder::LeftToRight;
  int place = 0;  // from 0, in the order's reading of the places
};

inline constexpr std::array<std::string_view, 9> kSquarePlaces = {
    "Top left",     "Top middle",  "Top right",     "Middle left", "Centre",
    "Middle right", "Bottom left", "Bottom middle", "Bottom right"};

inline std::optional<int> NumberAfter(std::string_view text, std::string_view head) {
  if (!text.starts_with(head) || text.size() == head.size()) return std::nullopt;
  int n = 0;
  for (char c : text.substr(head.size())) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  return n > 0 ? std::optional<int>(n - 1) : std::nullopt;
}

inline std::optional<ApprenticeWord> ReadApprenticeWord(std::string_view text) {
  if (const auto n = NumberAfter(text, "Card "))
    return ApprenticeWord{ApprenticeOrder::LeftToRight, *n};
  if (const auto n = NumberAfter(text, "Piece "))
    return ApprenticeWord{ApprenticeOrder::TopToBottom, *n};
  const auto at = std::find(kSquarePlaces.begin(), kSquarePlaces.end(), text);
  if (at == kSquarePlaces.end()) return std::nullopt;
  return ApprenticeWord{ApprenticeOrder::Grid, static_cast<int>(at - kSquarePlaces.begin())};
}

struct ApprenticePieceSeen {
  ApprenticeWord word;
  platform::Vec2 at;
};

// Each piece once, at the middle of the shape its word stands on.
template <class Hand>
std::vector<ApprenticePieceSeen> ReadApprenticePieces(Hand& hand, const std::string& game) {
  std::vector<ApprenticePieceSeen> out;
  const platform::Object* root = hand.platform().scene().Find(game);
  if (!root) return out;
  std::map<std::string, std::vector<ShapeOnScreen>> words;
  ShapesReading(hand, *root, words);
  for (const auto& [text, shapes] : words)
    if (const auto word = ReadApprenticeWord(text))
      out.push_back({*word, shapes.front().box.Center()});
  return out;
}

// The pieces by the place they lie on, in the order their words count.
inline std::vector<ApprenticePieceSeen> ByPlace(std::vector<ApprenticePieceSeen> pieces) {
  if (pieces.empty()) return pieces;
  const ApprenticeOrder order = pieces.front().word.order;
  const auto by_x = [](const ApprenticePieceSeen& a, const ApprenticePieceSeen& b) {
    return a.at.x < b.at.x;
  };
  const auto by_y = [](const ApprenticePieceSeen& a, const ApprenticePieceSeen& b) {
    return a.at.y < b.at.y;
  };
  if (order == ApprenticeOrder::LeftToRight) {
    std::sort(pieces.begin(), pieces.end(), by_x);
  } else {
    std::sort(pieces.begin(), pieces.end(), by_y);
    if (order == ApprenticeOrder::Grid)
      for (std::size_t row = 0; row + 3 <= pieces.size(); row += 3)
        std::sort(pieces.begin() + static_cast<std::ptrdiff_t>(row),
                  pieces.begin() + static_cast<std::ptrdiff_t>(row + 3), by_x);
  }
  return pieces;
}

template <class Hand>
void DragBetween(Hand& hand, platform::Vec2 from, platform::Vec2 to) {
  constexpr int kSteps = 8;
  hand.PressAt(from);
  for (int i = 1; i <= kSteps; ++i) {
    hand.MoveTo({from.x + (to.x - from.x) * i / kSteps, from.y + (to.y - from.y) * i / kSteps});
    hand.Wait(0.02);
  }
  hand.ReleaseAt(to);
  hand.Wait(0.8);
}

// "" once the stage on screen stands in order, else what stopped the player.
template <class Hand>
std::string PlayApprenticeStageByLooking(Hand& hand, const std::string& game) {
  const auto read = [&] { return ReadApprenticePieces(hand, game); };
  const std::vector<ApprenticePieceSeen> first = read();
  if (first.size() < 2) return "the pieces read no number or place";
  const int bound = static_cast<int>(first.size()) * 2;
  for (int move = 0; move <= bound; ++move) {
    if (!hand.WaitInputFree()) return "input stays locked after a drop";
    const std::vector<ApprenticePieceSeen> places = ByPlace(read());
    // A solved stage goes: its pieces no longer show.
    if (places.size() != first.size()) return "";
    std::size_t away = 0;
    while (away < places.size() && places[away].word.place == static_cast<int>(away)) ++away;
    if (away == places.size()) return "";
    const auto own = std::find_if(places.begin(), places.end(), [&](const ApprenticePieceSeen& p) {
      return p.word.place == static_cast<int>(away);
    });
    if (own == places.end()) return "no piece reads the place of " + std::to_string(away + 1);
    DragBetween(hand, own->at, places[away].at);
  }
  return "the stage is not in order after " + std::to_string(bound) + " drops";
}

}  // namespace testing_support::level2_visits
