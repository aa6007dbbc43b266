/*
 * Applies the pair rules to `state`: Mdown compares the clicked card's type with `last_type`,
 * opens cards, and closes the whole level on a mismatch. A completed pair may raise `lvl`, and
 * from level 3 that gives 4, which is kWon. Levels and cards count from 1, the containers from 0.
 */
#include "game/levels/level3/rm_mediumsroom3/blackthorn_pairs_model.h"

#include <algorithm>

namespace game::level3 {

using Model = BlackthornPairsModel;

namespace {

const std::array<std::vector<int>, Model::kLevels>& Types() {
  // Each type stands exactly twice in a level, so every card has a partner; the sizes must match
  // those of State::button.
  static const std::array<std::vector<int>, Model::kLevels> types = {
      std::vector<int>{1, 1, 2, 2}, std::vector<int>{1, 1, 2, 2, 3, 3},
      std::vector<int>{1, 1, 2, 2}};
  return types;
}

}  // namespace

int Model::Cards(int level) {
  if (level < 1 || level > kLevels) return 0;
  return static_cast<int>(Types()[level - 1].size());
}

int Model::Type(int level, int card) {
  if (card < 1 || card > Cards(level)) return 0;
  return Types()[level - 1][card - 1];
}

bool Model::Open(int level, int card) const {
  if (card < 1 || card > Cards(level)) return false;
  return state.button[level - 1][card - 1];
}

// Pass a closed card, as only types are compared. On level 1, card 1 then card 3 gives types 1 and
// 2, so both end closed.
Model::Click Model::Mdown(int level, int card) {
  if (level != state.lvl || card < 1 || card > Cards(level)) return Click::Wrong;
  const int type = Type(level, card);
  if (!state.last_type) {
    state.last_type = type;
    state.button[level - 1][card - 1] = true;
    return Click::First;
  }
  if (*state.last_type != type) {
    ResetLevel();
    return Click::Wrong;
  }
  state.button[level - 1][card - 1] = true;
  state.last_type.reset();
  TryUpdateLevel();
  return Click::Pair;
}

void Model::ResetLevel() {
  if (state.lvl >= 1 && state.lvl <= kLevels)
    std::fill(state.button[state.lvl - 1].begin(), state.button[state.lvl - 1].end(), false);
  state.last_type.reset();
}

void Model::TryUpdateLevel() {
  const std::vector<bool>& cards = state.button[state.lvl - 1];
  if (std::all_of(cards.begin(), cards.end(), [](bool open) { return open; })) ++state.lvl;
}

}  // namespace game::level3
