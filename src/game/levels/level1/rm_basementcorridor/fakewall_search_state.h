#pragma once
// The false wall's saved state: the `found` list of its win event. A saved
// list is checked before its rows delete what they name.
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "game/levels/common/room_pattern/room_puzzle.h"
#include "game/levels/level1/rm_basementcorridor/fakewall_search_model.h"

namespace game::level1 {

class FakewallSearchState : public PuzzleState {
 public:
  explicit FakewallSearchState(FakewallSearchModel& model) : model_(model) {}

  void Reset() override { model_.found = platform::Value::array(); }
  platform::Value Save() const override { return model_.found; }
  // Keeps the known rows, once each, and counts every other one in
  // `left_out` (all of a list longer than the tasks); false when the saved
  // value is no list at all.
  bool Load(const platform::Value& saved) override;

  // How many rows the last load left out.
  std::size_t left_out = 0;

 private:
  FakewallSearchModel& model_;
};

}  // namespace game::level1
