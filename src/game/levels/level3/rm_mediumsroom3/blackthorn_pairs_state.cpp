/*
 * Turns the pairs game's state into a saved value and back. Loading reads the card lists first,
 * then the level, then the open card's type, and at last checks that the three agree. A failure at
 * any point gives nullopt, and Load then leaves the model as it was.
 */
#include "game/levels/level3/rm_mediumsroom3/blackthorn_pairs_state.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "game/shared/profile/saved_state.h"

namespace game::level3 {

using Model = BlackthornPairsModel;

namespace {

std::optional<std::vector<bool>> Cards(const platform::Value& list, int level) {
  const platform::Value* rows = saved::ListOf(list, static_cast<std::size_t>(Model::Cards(level)));
  if (!rows) return std::nullopt;
  std::vector<bool> cards;
  for (const platform::Value& v : *rows) {
    const std::optional<bool> open = saved::Bool(v);
    if (!open) return std::nullopt;
    cards.push_back(*open);
  }
  return cards;
}

bool All(const std::vector<bool>& cards, bool open) {
  return std::all_of(cards.begin(), cards.end(), [open](bool c) { return c == open; });
}

// Needs `lvl` within 1 to 3, as it indexes `button` with it. On level 2 with cards 1, 2 and 5
// open, the count of 3 is odd, so `last_type` must be set; 3 passes because card 5 is open and has
// type 3.
bool LevelsAgree(const Model::State& s) {
  for (int level = 1; level <= Model::kLevels; ++level) {
    const std::vector<bool>& cards = s.button[level - 1];
    if (level < s.lvl && !All(cards, true)) return false;
    if (level > s.lvl && !All(cards, false)) return false;
  }
  const std::vector<bool>& current = s.button[s.lvl - 1];
  const auto open = std::count(current.begin(), current.end(), true);
  // A level with all its cards open has already moved `lvl` up in play, so such a current level
  // cannot be a real state.
  if (open == static_cast<long>(current.size())) return false;
  if ((open % 2 == 1) != s.last_type.has_value()) return false;
  if (!s.last_type) return true;
  // The first card of the pair is open and of that type.
  for (int card = 1; card <= Model::Cards(s.lvl); ++card)
    if (current[card - 1] && Model::Type(s.lvl, card) == *s.last_type) return true;
  return false;
}

}  // namespace

std::optional<BlackthornPairsState::State> BlackthornPairsState::FromSaved(
    const platform::Value& saved) {
  const platform::Value* button = saved::Field(saved, "button");
  const platform::Value* lists =
      button ? saved::ListOf(*button, static_cast<std::size_t>(Model::kLevels)) : nullptr;
  const platform::Value* lvl = saved::Field(saved, "lvl");
  if (!lists || !lvl) return std::nullopt;
  State s;
  for (int level = 1; level <= Model::kLevels; ++level) {
    std::optional<std::vector<bool>> cards = Cards((*lists)[level - 1], level);
    if (!cards) return std::nullopt;
    s.button[level - 1] = std::move(*cards);
  }
  // The top is kLevels, not kWon: a won game is not accepted as a saved position. The range also
  // has to hold before LevelsAgree runs.
  const std::optional<int> level = saved::Int(*lvl, 1, Model::kLevels);
  if (!level) return std::nullopt;
  s.lvl = *level;
  const platform::Value* type = saved::Field(saved, "last_type");
  // An absent field and a null both mean that no first card is waiting; ToSaved leaves the field
  // out in that case.
  if (type && !type->is_null()) {
    s.last_type = saved::Int(*type, 1, Model::kTypes);
    if (!s.last_type) return std::nullopt;
  }
  if (!LevelsAgree(s)) return std::nullopt;
  return s;
}

platform::Value BlackthornPairsState::ToSaved(const State& state) {
  platform::Value lists = platform::Value::array();
  for (const std::vector<bool>& cards : state.button) {
    platform::Value list = platform::Value::array();
    for (bool open : cards) list.push_back(open);
    lists.push_back(std::move(list));
  }
  platform::Value saved = {{"button", std::move(lists)}, {"lvl", state.lvl}};
  if (state.last_type) saved["last_type"] = *state.last_type;
  return saved;
}

platform::Value BlackthornPairsState::Save() const { return ToSaved(model_.state); }

bool BlackthornPairsState::Load(const platform::Value& saved) {
  // Parsed into a separate state first, so a rejected save cannot leave the model half changed.
  const std::optional<State> state = FromSaved(saved);
  if (!state) return false;
  model_.state = *state;
  return true;
}

}  // namespace game::level3
