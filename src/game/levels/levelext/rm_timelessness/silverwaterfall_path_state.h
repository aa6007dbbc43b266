#pragma once
// The path's saved state: the entered directions as `state` of the win
// event's entry, checked on the way in.
#include <optional>
#include <vector>

#include "game/levels/common/room_pattern/room_puzzle.h"
#include "game/levels/levelext/rm_timelessness/silverwaterfall_path_model.h"

namespace game::levelext {

class SilverwaterfallPathState : public PuzzleState {
 public:
  explicit SilverwaterfallPathState(SilverwaterfallPathModel& model) : model_(model) {}

  // A saved route: a list of 0 to 13 whole numbers from 1 to 4 (a full
  // route is walked, never saved); nothing for anything else.
  static std::optional<std::vector<int>> FromSaved(const platform::Value& saved);
  static platform::Value ToSaved(const std::vector<int>& route);

  void Reset() override { model_.Reset(); }
  platform::Value Save() const override;
  bool Load(const platform::Value& saved) override;

 private:
  SilverwaterfallPathModel& model_;
};

}  // namespace game::levelext
