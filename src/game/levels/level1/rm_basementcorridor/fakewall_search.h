#pragma once
// The false wall's finds: the `found` list of its win event, each row a
// task of the search and its own object. The task panel writes the list;
// a saved list is checked before its rows delete what they name.
#include <nlohmann/json.hpp>

#include "game/levels/common/room_pattern/room_puzzle.h"

namespace game {
class GameModule;
}

namespace game::level1 {

class SearchFinds : public PuzzleState {
 public:
  explicit SearchFinds(const GameModule& owner) : owner_(owner) {}

  void Reset() override { rows = platform::Value::array(); }
  platform::Value Save() const override { return rows; }
  // Keeps the known rows, once each, with a trace for every other one;
  // false when the saved value is no list at all.
  bool Load(const platform::Value& saved) override;
  // The panel shows the finds itself.
  void Show() override {}

  platform::Value rows = platform::Value::array();

 private:
  const GameModule& owner_;
};

}  // namespace game::level1
