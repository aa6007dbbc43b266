#pragma once
// The rune layout as saved: `value` of the entry of opn_cap, fifteen whole
// numbers, checked on the way in (a save is outside input).
#include <optional>

#include "game/levels/common/room_pattern/room_puzzle.h"
#include "game/levels/level3/rm_rheasroom/runes_puzzle_model.h"

namespace game::level3 {

class RunesPuzzleState : public PuzzleState {
 public:
  using Layout = RunesPuzzleModel::Layout;

  explicit RunesPuzzleState(RunesPuzzleModel& model) : model_(model) {}

  static std::optional<Layout> FromSaved(const platform::Value& saved);
  static platform::Value ToSaved(const Layout& layout);

  void Reset() override { model_.layout = RunesPuzzleModel::kStart; }
  platform::Value Save() const override;
  bool Load(const platform::Value& saved) override;

 private:
  RunesPuzzleModel& model_;
};

}  // namespace game::level3
