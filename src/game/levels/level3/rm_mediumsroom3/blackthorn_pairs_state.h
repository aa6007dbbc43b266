#pragma once
// The pairs game as saved: `state` of the entry of win_blackthorn, the
// cards' lists, the level and the open first card's type, checked on the
// way in (a save is outside input).
#include <optional>

#include "game/levels/common/room_pattern/room_puzzle.h"
#include "game/levels/level3/rm_mediumsroom3/blackthorn_pairs_model.h"

namespace game::level3 {

class BlackthornPairsState : public PuzzleState {
 public:
  using State = BlackthornPairsModel::State;

  explicit BlackthornPairsState(BlackthornPairsModel& model) : model_(model) {}

  // Three lists of 4, 6 and 4 booleans; `lvl` 1 to 3 with every level below
  // it open and every level above it closed; `last_type` absent or a type of
  // the level, present exactly when an odd number of its cards is open.
  static std::optional<State> FromSaved(const platform::Value& saved);
  static platform::Value ToSaved(const State& state);

  void Reset() override { model_.state = BlackthornPairsModel::Default(); }
  platform::Value Save() const override;
  bool Load(const platform::Value& saved) override;

 private:
  BlackthornPairsModel& model_;
};

}  // namespace game::level3
