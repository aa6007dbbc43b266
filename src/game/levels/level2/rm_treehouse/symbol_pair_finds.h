#pragma once
// The tree trunk's symbol pairs: the `found` list of their win event (two
// rows per pair found, each {task = the pair number, object = the sprite})
// and the picks and lizard step of the run in progress. A saved list is
// outside input: it is checked before its rows delete a sprite or place
// the lizard.
#include <nlohmann/json.hpp>

#include <optional>
#include <string>

#include "game/levels/common/room_pattern/room_puzzle.h"

namespace game {
class GameModule;
}

namespace game::level2 {

// One symbol sprite: its pair's number 1..6 and its suffix 1 or 2.
struct SymbolPick {
  int pair = 0;
  int suffix = 0;
  bool operator==(const SymbolPick&) const = default;
};

class SymbolPairFinds : public PuzzleState {
 public:
  static constexpr int kPairs = 6;
  // Five pairs recorded; the sixth is never reported to the panel.
  static constexpr std::size_t kMostFinds = 10;

  explicit SymbolPairFinds(const GameModule& owner) : owner_(owner) {}

  static std::string Sprite(const SymbolPick& pick);
  // The pair number of a row's task, a number or its text; 0 when neither.
  static int PairOf(const platform::Value& task);

  void Reset() override;
  platform::Value Save() const override { return rows; }
  // Keeps at most ten rows naming a pair 1..6 and a sprite of that pair,
  // each sprite once; one trace line tells how many others were left out.
  // False when the saved value is no list at all.
  bool Load(const platform::Value& saved) override;
  // The panel and the room show the finds themselves.
  void Show() override {}

  platform::Value rows = platform::Value::array();
  std::optional<SymbolPick> first{};
  std::optional<SymbolPick> second{};
  int lizard = 1;
  // The win and the outro run once per run of the puzzle.
  bool won = false;

 private:
  const GameModule& owner_;
};

}  // namespace game::level2
