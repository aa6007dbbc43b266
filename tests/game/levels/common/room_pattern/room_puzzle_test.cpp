// The in-room puzzle protocol on a one-number puzzle in the workshop: its
// state saved as a copy after each change, a saved value out of range
// refused, and the win's order of services.
#include <gtest/gtest.h>

#include "game/levels/common/room_pattern/room_puzzle.h"
#include "support/room_rig.h"

namespace {

using testing_support::RoomRig;

// A counter that must reach 3: rounds 0 to 3.
class CounterState : public game::PuzzleState {
 public:
  void Reset() override { round = 0; }
  platform::Value Save() const override { return platform::Value{{"round", round}}; }
  bool Load(const platform::Value& saved) override {
    if (!saved.is_object() || !saved.contains("round") || !saved["round"].is_number_integer())
      return false;
    const int value = saved["round"].get<int>();
    if (value < 0 || value > 3) return false;
    round = value;
    return true;
  }
  void Show() override {}
  int round = 0;
};

class RoomPuzzleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rig_.Begin();
    puzzle_ = std::make_unique<game::RoomPuzzle>(
        game::PuzzleSpec{.name = "counter",
                         .room = "rm_workshop",
                         .zone = "zz_bench",
                         .layer = "spr_bench_back",
                         .reward = [this] { rewarded_ = rig_.IsDone("win_counter"); }},
        state_);
    rig_.Run([&] { puzzle_->Start(rig_.world()); });
  }
  game::ProgressEntry& Entry() { return rig_.progress().events["win_counter"]; }

  RoomRig rig_;
  CounterState state_;
  std::unique_ptr<game::RoomPuzzle> puzzle_;
  bool rewarded_ = false;
};

TEST_F(RoomPuzzleTest, EachChangeIsSavedAsACopyOfTheState) {
  EXPECT_EQ(Entry().start, 1);
  EXPECT_EQ(Entry().extra["puzzle"]["round"], 0);
  state_.round = 2;
  rig_.Run([&] { puzzle_->Changed(rig_.world(), false); });
  EXPECT_EQ(Entry().extra["puzzle"]["round"], 2);
  state_.round = 1;  // not saved: the saved copy keeps its value
  EXPECT_EQ(Entry().extra["puzzle"]["round"], 2);
  state_.round = 3;
  rig_.Run([&] { puzzle_->RoomHandler(rig_.world()); });
  EXPECT_EQ(state_.round, 2) << "the room handler restores the saved state";
}

TEST_F(RoomPuzzleTest, ASavedValueOutOfRangeStartsThePuzzleOverWithATrace) {
  for (const platform::Value& bad :
       {platform::Value{{"round", 99}}, platform::Value{{"round", "two"}}, platform::Value(7)}) {
    SCOPED_TRACE(bad.dump());
    Entry().extra["puzzle"] = bad;
    state_.round = 2;
    const int before = rig_.LogCount("bad saved state");
    rig_.Run([&] { puzzle_->RoomHandler(rig_.world()); });
    EXPECT_EQ(state_.round, 0);
    EXPECT_EQ(Entry().extra["puzzle"]["round"], 0);
    EXPECT_EQ(rig_.LogCount("bad saved state"), before + 1);
  }
}

TEST_F(RoomPuzzleTest, SkipRunsTheWinWithTheEventDoneBeforeTheReward) {
  bool other = true;
  rig_.Run([&] { other = puzzle_->Skip(rig_.world(), "win_other"); });
  EXPECT_FALSE(other);
  bool skipped = false;
  rig_.Run([&] { skipped = puzzle_->Skip(rig_.world(), "win_counter"); });
  EXPECT_TRUE(skipped);
  EXPECT_TRUE(rig_.IsDone("win_counter"));
  EXPECT_TRUE(rewarded_);
  rig_.Run([&] { skipped = puzzle_->Skip(rig_.world(), "win_counter"); });
  EXPECT_FALSE(skipped) << "a solved puzzle cannot be skipped again";
}

}  // namespace
