/*
 * Ties picks, sprite names and saved finds together: the check of a saved object builds its names
 * with the same function that names a pick, so the two cannot disagree.
 */
#include "game/levels/level2/rm_treehouse/symbol_pairs_model.h"

#include <fmt/format.h>

#include <cmath>

namespace game::level2 {

using platform::Value;

std::string SymbolPairsModel::Sprite(const SymbolPick& pick) {
  return fmt::format("spr_treetrunk2_mho_{}_{}", pick.pair, pick.suffix);
}

int SymbolPairsModel::PairOf(const Value& task) {
  std::string text;
  if (task.is_string()) {
    text = task.get<std::string>();
  } else if (task.is_number_integer()) {
    text = std::to_string(task.get<long long>());
  } else if (task.is_number_float()) {
    const double d = task.get<double>();
    // Only whole numbers become text: 3.0 gives "3", while 3.5 leaves it empty and ends in 0. The
    // tests run before the cast, which is undefined for a value no int can hold.
    if (std::isfinite(d) && d == std::floor(d) && std::abs(d) < 100) text = std::to_string(int(d));
  }
  // The text must match exactly, so "03" or "7" gives 0.
  for (int n = 1; n <= kPairs; ++n)
    if (text == std::to_string(n)) return n;
  return 0;
}

bool SymbolPairsModel::OwnSprite(int pair, const Value& object) {
  for (int suffix : {1, 2})
    if (object == Sprite({pair, suffix})) return true;
  return false;
}

void SymbolPairsModel::Reset() {
  found = Value::array();
  ClearPicks();
  lizard = 1;
  won = false;
}

void SymbolPairsModel::ClearPicks() {
  first.reset();
  second.reset();
}

}  // namespace game::level2
