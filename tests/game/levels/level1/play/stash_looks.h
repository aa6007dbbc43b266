#pragma once
// The hex mosaic from the screen alone, as a person plays it: each free cell
// reads its number, each tile its own number and an arrow that turns with
// it; a tile is dropped on the wheel until its arrow points up, then on the
// cell of its number. The game's state is never asked.
#include <cctype>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "presenter/shown_words.h"
#include "support/play/hand_drag.h"
#include "support/window/screen_reading.h"
#include "support/window/window_hand.h"

namespace testing_support::level1_visits {

inline constexpr const char* kStashWheel = "Wheel";
inline constexpr const char* kStashArrow = "\u2191";

struct StashTile {
  platform::Vec2 at;
  std::optional<platform::Vec2> arrow = {};

  // Its arrow straight above its middle.
  bool Upright() const {
    constexpr double kStraight = 6.0;
    return arrow && arrow->y < at.y && std::abs(arrow->x - at.x) <= kStraight;
  }
};

struct StashSight {
  std::optional<platform::Vec2> wheel = {};
  std::map<int, platform::Vec2> free_cells = {};
  std::map<int, StashTile> tiles = {};
};

inline std::optional<int> StashNumber(const std::string& text) {
  if (text.empty() || text.size() > 2) return std::nullopt;
  for (char c : text)
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
  return std::stoi(text);
}

inline StashSight ReadStash(const ScreenReading& screen) {
  constexpr double kArrowReach = 32.0;
  StashSight sight;
  for (const presenter::ShownWord& w : screen.Words(presenter::ShownWord::Kind::Label)) {
    if (w.text == kStashWheel) sight.wheel = w.shape.Center();
    if (const std::optional<int> n = StashNumber(w.text)) sight.free_cells[*n] = w.shape.Center();
  }
  std::vector<platform::Vec2> arrows;
  const std::vector<presenter::ShownWord> texts = screen.Words(presenter::ShownWord::Kind::Text);
  for (const presenter::ShownWord& w : texts)
    if (w.text == kStashArrow) arrows.push_back(w.box.Center());
  for (const presenter::ShownWord& w : texts) {
    const std::optional<int> n = StashNumber(w.text);
    if (!n) continue;
    StashTile tile{.at = w.box.Center()};
    for (platform::Vec2 a : arrows)
      if (Distance(a, tile.at) <= kArrowReach &&
          (!tile.arrow || Distance(a, tile.at) < Distance(*tile.arrow, tile.at)))
        tile.arrow = a;
    sight.tiles[*n] = tile;
  }
  return sight;
}

// "" once every cell holds its tile, else what stopped the player.
template <class Hand>
std::string PlayStashWith(Hand& hand) {
  constexpr double kDropWait = 0.7;
  constexpr int kTurnsAtMost = 6;
  constexpr int kMovesAtMost = 19 * (kTurnsAtMost + 1);
  int turns = 0;
  for (int move = 0; move < kMovesAtMost; ++move) {
    const presenter::SceneRenderer* scene = hand.Screen();
    if (!scene) return "nothing is drawn";
    const StashSight sight = ReadStash(ScreenReading(*scene));
    if (sight.free_cells.empty()) return move == 0 ? "the mosaic shows no numbered cells" : "";
    if (!sight.wheel) return "no wheel is drawn to turn a tile";
    const auto& [number, cell] = *sight.free_cells.begin();
    const auto tile = sight.tiles.find(number);
    if (tile == sight.tiles.end()) return "no tile reads " + std::to_string(number);
    if (!tile->second.arrow) return "tile " + std::to_string(number) + " shows no arrow";
    const bool upright = tile->second.Upright();
    if (!upright && ++turns > kTurnsAtMost)
      return "tile " + std::to_string(number) + "'s arrow never points up";
    if (upright) turns = 0;
    DragBetween(hand, hand.platform().input(), tile->second.at, upright ? cell : *sight.wheel);
    hand.Wait(kDropWait);
  }
  return "the mosaic stays unsolved";
}

inline std::string PlayStashByLooking(WindowHand& hand) { return PlayStashWith(hand); }

}  // namespace testing_support::level1_visits
