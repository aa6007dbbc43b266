// The path's rules alone: a route is judged only when full, walked up to
// its first wrong step; only the one route reaches the goal; a saved route
// is 0 to 13 directions from 1 to 4 and nothing else.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "game/levels/levelext/rm_timelessness/silverwaterfall_path_model.h"
#include "game/levels/levelext/rm_timelessness/silverwaterfall_path_state.h"

namespace {

using game::levelext::SilverwaterfallPathModel;
using game::levelext::SilverwaterfallPathState;
using Result = SilverwaterfallPathModel::Result;
using platform::Value;

// Checks the route rules and the loading of a saved route without a room or scene. Presses go into
// the model, Check judges them and leaves the walked steps in anim_way, and the state class loads
// and saves the route of the model it is given. This helper swaps one step of the winning route,
// counted from 0, so a wrong step at index 6 gives a walk of 7 steps. The new direction must
// differ from the winning one, or the route still wins.
std::vector<int> WithStep(int index, int direction) {
  std::vector<int> route = SilverwaterfallPathModel::WinRoute();
  route[static_cast<std::size_t>(index)] = direction;
  return route;
}

TEST(SilverwaterfallPathModelTest, AFullRouteIsWalkedToItsFirstWrongStepAndOnlyTheOneWins) {
  struct Row {
    const char* what;
    std::vector<int> route;
    Result result;
    std::size_t walked;
  };
  // A losing walk includes the wrong step itself: an error at index 0 walks 1 step and one at
  // index 13 walks all 14. Unfinished routes walk nothing, even when the thirteen steps so far are
  // right.
  const std::vector<Row> rows = {
      {"nothing entered", {}, Result::Continue, 0},
      {"thirteen of the winning route", {1, 1, 4, 4, 1, 3, 1, 4, 1, 4, 2, 4, 1}, Result::Continue, 0},
      {"the winning route", SilverwaterfallPathModel::WinRoute(), Result::Win, 14},
      {"a wrong first step", WithStep(0, 4), Result::Lose, 1},
      {"only the last step wrong", WithStep(13, 4), Result::Lose, 14},
      {"wrong in the middle", WithStep(6, 2), Result::Lose, 7},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    SilverwaterfallPathModel model;
    // Wrong directions are accepted as well; the model refuses a press for its range or for a full
    // route, not for leading astray.
    for (int d : row.route) EXPECT_TRUE(model.Press(d));
    EXPECT_EQ(model.Check(), row.result);
    EXPECT_EQ(model.anim_way.size(), row.walked);
  }
}

TEST(SilverwaterfallPathModelTest, TheWinningRouteEndsOnTheGoalAndAFullRouteTakesNoMore) {
  SilverwaterfallPathModel::Cell at = SilverwaterfallPathModel::kStart;
  // Adds up the moves without the model's judgement, so the route and the two cells are checked
  // against each other. The goal lies 128 further in X and 192 less in Y than the start.
  for (int d : SilverwaterfallPathModel::WinRoute()) at = SilverwaterfallPathModel::Moved(at, d);
  EXPECT_EQ(at, SilverwaterfallPathModel::kGoal);
  EXPECT_DOUBLE_EQ(SilverwaterfallPathModel::X(SilverwaterfallPathModel::kStart), 44.0);
  EXPECT_DOUBLE_EQ(SilverwaterfallPathModel::Y(SilverwaterfallPathModel::kStart), 86.0);
  EXPECT_DOUBLE_EQ(SilverwaterfallPathModel::X(SilverwaterfallPathModel::kGoal), 172.0);
  EXPECT_DOUBLE_EQ(SilverwaterfallPathModel::Y(SilverwaterfallPathModel::kGoal), -106.0);
  SilverwaterfallPathModel model;
  // Skip leaves a full route behind, so even a valid direction is refused afterwards. The 5 below
  // is tried on a fresh model, where only its range can be the reason.
  model.Skip();
  EXPECT_FALSE(model.Press(1));
  EXPECT_FALSE(SilverwaterfallPathModel().Press(5));
}

TEST(SilverwaterfallPathStateTest, OnlyThirteenOrFewerDirectionsLoad) {
  struct Row {
    const char* what;
    Value saved;
    bool loads;
  };
  // The winning route itself is used to show that length alone refuses it: a fourteenth step is
  // judged at once, so a save holds at most thirteen.
  Value fourteen = Value::array();
  for (int d : SilverwaterfallPathModel::WinRoute()) fourteen.push_back(d);
  const std::vector<Row> rows = {
      {"empty", Value::array(), true},
      {"three", Value::array({1, 2, 3}), true},
      {"a full route", fourteen, false},
      {"a direction 0", Value::array({1, 0}), false},
      {"a direction 5", Value::array({5}), false},
      {"a fraction", Value::array({1.5}), false},
      {"a text", Value::array({"up"}), false},
      {"not a list", Value::object({{"state", 1}}), false},
      {"a number", Value(3), false},
      {"null", Value(), false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    SilverwaterfallPathModel model;
    // A route already in the model tells the outcomes apart: a good save must replace the 2, even
    // with an empty list, and a refused one must leave it.
    model.state = {2};
    SilverwaterfallPathState state(model);
    EXPECT_EQ(state.Load(row.saved), row.loads);
    if (row.loads) EXPECT_EQ(state.Save(), row.saved);
    else EXPECT_EQ(model.state, std::vector<int>{2}) << "a refused save changes nothing";
  }
}

}  // namespace
