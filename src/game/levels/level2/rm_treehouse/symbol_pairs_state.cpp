/*
 * Writes the model's finds out as they are and reads them back through a filter: rows gather in a
 * list of their own, which replaces the model's finds only at the end.
 */
#include "game/levels/level2/rm_treehouse/symbol_pairs_state.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "game/shared/profile/saved_state.h"

namespace game::level2 {

using platform::Value;

namespace {

bool Names(const Value& rows, const std::string& object) {
  return std::any_of(rows.begin(), rows.end(),
                     [&](const Value& row) { return row.value("object", Value()) == object; });
}

}  // namespace

Value SymbolPairsState::Save() const { return model_.found; }

bool SymbolPairsState::Load(const Value& saved) {
  left_out = 0;
  // A value that is no list leaves the model's finds as they were.
  if (!saved.is_array()) return false;
  Value kept = Value::array();
  if (!saved::List(saved, SymbolPairsModel::kMostFinds)) {
    left_out = static_cast<int>(saved.size());
    model_.found = std::move(kept);
    return true;
  }
  for (const Value& row : saved) {
    // The object test comes first because value() throws on any other kind of JSON.
    const int pair = row.is_object() ? SymbolPairsModel::PairOf(row.value("task", Value())) : 0;
    const Value object = row.is_object() ? row.value("object", Value()) : Value();
    // The order matters: OwnSprite proves that `object` is a string before get reads it as one,
    // and a repeated sprite falls through to the count.
    if (kept.size() < SymbolPairsModel::kMostFinds && pair > 0 &&
        SymbolPairsModel::OwnSprite(pair, object) && !Names(kept, object.get<std::string>())) {
      kept.push_back(row);
      continue;
    }
    ++left_out;
  }
  model_.found = std::move(kept);
  return true;
}

}  // namespace game::level2
