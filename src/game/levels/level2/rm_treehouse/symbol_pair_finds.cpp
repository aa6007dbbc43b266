// The checks on a saved list of symbol pairs found.
#include "game/levels/level2/rm_treehouse/symbol_pair_finds.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "game/shared/world.h"

namespace game::level2 {

using platform::Value;

std::string SymbolPairFinds::Sprite(const SymbolPick& pick) {
  return fmt::format("spr_treetrunk2_mho_{}_{}", pick.pair, pick.suffix);
}

int SymbolPairFinds::PairOf(const Value& task) {
  std::string text;
  if (task.is_string()) {
    text = task.get<std::string>();
  } else if (task.is_number_integer()) {
    text = std::to_string(task.get<long long>());
  } else if (task.is_number_float()) {
    const double d = task.get<double>();
    // A float counts when it is whole: 3.0 becomes "3", while 3.5 and NaN leave the text empty.
    // The bound of 100 keeps the cast to int in range.
    if (std::isfinite(d) && d == std::floor(d) && std::abs(d) < 100) text = std::to_string(int(d));
  }
  // The text must match exactly, so "03" and "7" both give 0.
  for (int n = 1; n <= kPairs; ++n)
    if (text == std::to_string(n)) return n;
  return 0;
}

void SymbolPairFinds::Reset() {
  rows = Value::array();
  first.reset();
  second.reset();
  lizard = 1;
  won = false;
}

namespace {

// The rows must be objects, as value() throws on other types; Load puts nothing else into the kept
// list.
bool Names(const Value& rows, const std::string& object) {
  return std::any_of(rows.begin(), rows.end(),
                     [&](const Value& row) { return row.value("object", Value()) == object; });
}

bool OwnSprite(int pair, const Value& object) {
  for (int suffix : {1, 2})
    if (object == SymbolPairFinds::Sprite({pair, suffix})) return true;
  return false;
}

}  // namespace

bool SymbolPairFinds::Load(const Value& saved) {
  if (!saved.is_array()) return false;
  Value kept = Value::array();
  int left_out = 0;
  for (const Value& row : saved) {
    const int pair = row.is_object() ? PairOf(row.value("task", Value())) : 0;
    const Value object = row.is_object() ? row.value("object", Value()) : Value();
    // The order of tests matters: OwnSprite accepts nothing but a matching string, so
    // get<std::string>() after it can't throw.
    if (kept.size() < kMostFinds && pair > 0 && OwnSprite(pair, object) &&
        !Names(kept, object.get<std::string>())) {
      kept.push_back(row);
      continue;
    }
    ++left_out;
  }
  if (left_out > 0)
    owner_.world().log().Write(fmt::format(
        "rm_treehouse: {} saved symbol find(s) unknown, repeated or beyond ten; left out",
        left_out));
  // The list is replaced after the whole input has been read. A saved value that is no array
  // leaves the old rows untouched.
  rows = std::move(kept);
  return true;
}

}  // namespace game::level2
