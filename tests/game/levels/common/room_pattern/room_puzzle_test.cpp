// The in-room puzzle protocol on a one-number puzzle in the workshop: its
// state saved as a copy after each change, a saved value out of range
// refused, the win's order of services, the requests each kind of puzzle
// serves, and a state saved as a plain number under a key of its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/levels/common/room_pattern/room_puzzle.h"
#include "support/room/room_rig.h"

namespace {

using testing_support::RoomRig;

// A counter that must reach 3: rounds 0 to 3.
class CounterState : public game::PuzzleState {
 public:
  void Reset() override { round = 0; }
  platform::Value Save() const override { return platform::Value{{"round", round}}; }
  // Round is written after the last check, so a refused value leaves the counter as it was, and
  // starting over is left to the caller. For example {"round": 99} fails the range, {"round":
  // "two"} the type, and a bare 7 the shape.
  bool Load(const platform::Value& saved) override {
    if (!saved.is_object() || !saved.contains("round") || !saved["round"].is_number_integer())
      return false;
    const int value = saved["round"].get<int>();
    if (value < 0 || value > 3) return false;
    round = value;
    return true;
  }
  // Public so that a test can change the counter without telling the puzzle, which is how saved
  // and unsaved values are told apart.
  int round = 0;
};

// Builds a puzzle by hand and starts it in the begun workshop. The puzzle works on state_ itself,
// not on a copy, so state_ is declared before puzzle_ and outlives it. The rig stands first and is
// destroyed last.
class RoomPuzzleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rig_.Begin();
    // The reward stores whether the win event was done at the moment it ran. rewarded_ is
    // therefore true only if the event was marked before the reward, which a plain "was called"
    // flag could not show.
    puzzle_ = std::make_unique<game::RoomPuzzle>(
        game::PuzzleSpec{.name = "counter",
                         .room = "rm_workshop",
                         .zone = "zz_bench",
                         .layer = "spr_bench_back",
                         .reward = [this] { rewarded_ = rig_.IsDone("win_counter"); }},
        state_);
    rig_.Run([&] { puzzle_->Start(rig_.world()); });
  }
  // The event's name is "win_" followed by the puzzle's name. Returning a reference lets a test
  // put a damaged save straight into the progress.
  game::ProgressEntry& Entry() { return rig_.progress().events["win_counter"]; }

  RoomRig rig_;
  CounterState state_;
  std::unique_ptr<game::RoomPuzzle> puzzle_;
  bool rewarded_ = false;
};

TEST_F(RoomPuzzleTest, EachChangeIsSavedAsACopyOfTheState) {
  // Start alone already marks the event as started and saves the initial state, before any change
  // is made.
  EXPECT_EQ(Entry().start, 1);
  EXPECT_EQ(Entry().extra["puzzle"]["round"], 0);
  state_.round = 2;
  rig_.Run([&] { puzzle_->Changed(rig_.world(), false); });
  EXPECT_EQ(Entry().extra["puzzle"]["round"], 2);
  state_.round = 1;  // not saved: the saved copy keeps its value
  EXPECT_EQ(Entry().extra["puzzle"]["round"], 2);
  // A value that was never saved: the room handler must replace this 3 with the saved 2.
  state_.round = 3;
  rig_.Run([&] { puzzle_->RoomHandler(rig_.world()); });
  EXPECT_EQ(state_.round, 2) << "the room handler restores the saved state";
}

TEST_F(RoomPuzzleTest, ASavedValueOutOfRangeStartsThePuzzleOverWithATrace) {
  for (const platform::Value& bad :
       {platform::Value{{"round", 99}}, platform::Value{{"round", "two"}}, platform::Value(7)}) {
    SCOPED_TRACE(bad.dump());
    Entry().extra["puzzle"] = bad;
    // Set to 2 in each pass, so that the 0 expected below comes from the reset and not from the
    // pass before.
    state_.round = 2;
    // The log grows through the loop, so the count is compared with the one taken just before this
    // load.
    const int before = rig_.LogCount("bad saved state");
    rig_.Run([&] { puzzle_->RoomHandler(rig_.world()); });
    EXPECT_EQ(state_.round, 0);
    // The fresh state is written back as well, so the damaged value does not stay in the progress
    // to be met at the next load.
    EXPECT_EQ(Entry().extra["puzzle"]["round"], 0);
    EXPECT_EQ(rig_.LogCount("bad saved state"), before + 1);
  }
}

TEST_F(RoomPuzzleTest, SkipRunsTheWinWithTheEventDoneBeforeTheReward) {
  // Starts opposite to the expected answer, as skipped does below, so a request that never ran
  // could not pass.
  bool other = true;
  rig_.Run([&] { other = puzzle_->Skip(rig_.world(), "win_other"); });
  EXPECT_FALSE(other);
  bool skipped = false;
  rig_.Run([&] { skipped = puzzle_->Skip(rig_.world(), "win_counter"); });
  EXPECT_TRUE(skipped);
  EXPECT_TRUE(rig_.IsDone("win_counter"));
  EXPECT_TRUE(rewarded_);
  // The same request as before, now with the event done, must answer false and so cannot give the
  // reward twice.
  rig_.Run([&] { skipped = puzzle_->Skip(rig_.world(), "win_counter"); });
  EXPECT_FALSE(skipped) << "a solved puzzle cannot be skipped again";
}

// The round as a bare number, as older puzzles save theirs.
class PlainCounterState : public CounterState {
 public:
  platform::Value Save() const override { return round; }
  // Wraps the number as the base class expects it, 2 becoming {"round": 2}, so the range from 0 to
  // 3 is checked in one place. An object saved by the base class is refused here.
  bool Load(const platform::Value& saved) override {
    if (!saved.is_number_integer()) return false;
    return CounterState::Load(platform::Value{{"round", saved}});
  }
};

struct ServesCase {
  game::PuzzleServes serves;
  const char* event;
  bool taken;
};

TEST(RoomPuzzleRequestsTest, EachKindOfPuzzleTakesOnlyTheRequestsItServes) {
  // The rows mark the edges of each kind: AnyEvent takes even an empty name, while None refuses
  // the puzzle's own win event.
  const std::vector<ServesCase> cases = {
      {game::PuzzleServes::WinEvent, "win_counter", true},
      {game::PuzzleServes::WinEvent, "win_other", false},
      {game::PuzzleServes::AnyEvent, "win_other", true},
      {game::PuzzleServes::AnyEvent, "", true},
      {game::PuzzleServes::None, "win_counter", false},
  };
  for (const ServesCase& c : cases) {
    SCOPED_TRACE(std::string(c.event) + " " + std::to_string(static_cast<int>(c.serves)));
    RoomRig rig;
    rig.Begin();
    // Declared before the puzzle that uses it, so it is destroyed after it.
    CounterState state;
    int skips = 0;
    int resets = 0;
    game::RoomPuzzle puzzle(game::PuzzleSpec{.name = "counter",
                                             .room = "rm_workshop",
                                             .zone = "zz_bench",
                                             .layer = "spr_bench_back",
                                             .serves = c.serves,
                                             .skip = [&] { ++skips; },
                                             .reset = [&] { ++resets; }},
                            state);
    rig.Run([&] { puzzle.Start(rig.world()); });
    // Serves must give the same answer as Reset and Skip do below, and the two counters show that
    // a refused request does not reach the puzzle's own functions.
    EXPECT_EQ(puzzle.Serves(c.event), c.taken);
    bool reset = false;
    bool skipped = false;
    rig.Run([&] {
      reset = puzzle.Reset(rig.world(), c.event);
      skipped = puzzle.Skip(rig.world(), c.event);
    });
    EXPECT_EQ(reset, c.taken);
    EXPECT_EQ(skipped, c.taken);
    EXPECT_EQ(resets, c.taken ? 1 : 0);
    EXPECT_EQ(skips, c.taken ? 1 : 0);
    EXPECT_FALSE(rig.IsDone("win_counter")) << "the puzzle's own skip replaces the plain win";
  }
}

TEST(RoomPuzzleRequestsTest, AResetIsRefusedWhileTheWinIsUnderWay) {
  RoomRig rig;
  rig.Begin();
  CounterState state;
  bool winning = false;
  game::RoomPuzzle puzzle(game::PuzzleSpec{.name = "counter",
                                           .room = "rm_workshop",
                                           .zone = "zz_bench",
                                           .busy = [&] { return winning; }},
                          state);
  rig.Run([&] { puzzle.Start(rig.world()); });
  state.round = 2;
  bool reset = false;
  winning = true;
  rig.Run([&] { reset = puzzle.Reset(rig.world(), "win_counter"); });
  EXPECT_FALSE(reset);
  // A refused reset must leave the state alone, not merely answer false.
  EXPECT_EQ(state.round, 2);
  winning = false;
  rig.Run([&] { reset = puzzle.Reset(rig.world(), "win_counter"); });
  EXPECT_TRUE(reset);
  EXPECT_EQ(state.round, 0);
}

TEST(RoomPuzzleRequestsTest, APlainNumberIsSavedAndLoadedUnderItsOwnKey) {
  RoomRig rig;
  rig.Begin();
  PlainCounterState state;
  game::RoomPuzzle puzzle(
      game::PuzzleSpec{
          .name = "counter", .room = "rm_workshop", .zone = "zz_bench", .saved_field = "value"},
      state);
  rig.Run([&] { puzzle.Start(rig.world()); });
  state.round = 2;
  rig.Run([&] { puzzle.Changed(rig.world(), false); });
  const platform::Value& extra = rig.progress().events["win_counter"].extra;
  EXPECT_EQ(extra["value"], 2);
  EXPECT_FALSE(extra.contains("puzzle"));
  // Checked with ASSERT because the next line reads through the pointer.
  ASSERT_NE(puzzle.Saved(rig.world()), nullptr);
  EXPECT_EQ(*puzzle.Saved(rig.world()), 2);
  // Again an unsaved value. Getting 2 back with no new trace shows that the bare number was
  // accepted by Load, and not replaced by a fresh start, which would give 0.
  state.round = 3;
  const int traces = rig.LogCount("bad saved state");
  rig.Run([&] { puzzle.RoomHandler(rig.world()); });
  EXPECT_EQ(state.round, 2);
  EXPECT_EQ(rig.LogCount("bad saved state"), traces);
}

}  // namespace
