#pragma once
// The tree trunk's six symbol pairs as rules: each pair's two sprites, the
// `found` list of their win event (two rows per pair found, each {task =
// the pair number, object = the sprite}), and the picks and lizard step of
// the run in progress. Five pairs are recorded; the sixth is never
// reported to the panel.
#include <nlohmann/json.hpp>

#include <optional>
#include <string>

#include "platform/value.h"

namespace game::level2 {

// One symbol sprite: its pair's number 1..6 and its suffix 1 or 2.
struct SymbolPick {
  int pair = 0;
  int suffix = 0;
  bool operator==(const SymbolPick&) const = default;
};

class SymbolPairsModel {
 public:
  static constexpr int kPairs = 6;
  static constexpr std::size_t kMostFinds = 10;

  static std::string Sprite(const SymbolPick& pick);
  // The pair number of a row's task, a number or its text; 0 when neither.
  static int PairOf(const platform::Value& task);
  // Whether `object` is one of the pair's two sprites.
  static bool OwnSprite(int pair, const platform::Value& object);
  // The lizard's step with `found` rows recorded.
  static int LizardAt(std::size_t found) { return static_cast<int>(found / 2) + 1; }
  // Whether the pair found with `found` rows recorded is the last.
  static bool Last(std::size_t found) { return found >= kMostFinds; }

  // A fresh run: no finds, no picks, the lizard at its first step.
  void Reset();
  // Both picks made and of one pair.
  bool Matched() const { return first && second && first->pair == second->pair; }
  void ClearPicks();

  platform::Value found = platform::Value::array();
  std::optional<SymbolPick> first{};
  std::optional<SymbolPick> second{};
  int lizard = 1;
  // The win and the outro run once per run of the puzzle.
  bool won = false;
};

}  // namespace game::level2
