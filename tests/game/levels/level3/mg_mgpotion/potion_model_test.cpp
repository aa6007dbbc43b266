// The potion's rules without the scene: the clicks that count, pours,
// sides and balance, the loss, the weights' drop distance at its boundary,
// a reset that keeps the branch, and the saved state's checks.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/levels/level3/mg_mgpotion/mgpotion_model.h"

namespace game::level3 {
namespace {

using platform::Value;

// Clicks are sent without looking at their result, so a refused click passes unseen; tests that
// care call m.Click themselves.
void Click(PotionModel& m, int item, int times) {
  for (int k = 0; k < times; ++k) m.Click(item);
}
// Each weight is dropped at distance zero from the pan, so it lands on it. By the balanced cases
// below, weights 1, 2 and 4 count 1, 2 and 5.
void Weigh(PotionModel& m, std::initializer_list<int> weights) {
  for (int k : weights) m.Drop(k, {0, 0}, {0, 0});
}

TEST(PotionModelTest, ClicksCountOnlyWhereTheRulesLetThem) {
  PotionModel m;
  // Ingredient 1 skips the scale: each click adds 1.0 straight to the cauldron and leaves the pan
  // empty.
  EXPECT_TRUE(m.Click(1));
  EXPECT_EQ(m.State().cauldron[0], 1.0);
  EXPECT_FALSE(m.State().scales_item);
  // Ingredients 5 and 6 wait for the branch.
  EXPECT_FALSE(m.Click(5));
  EXPECT_FALSE(m.Click(6));
  EXPECT_FALSE(m.State().scales_item);
  EXPECT_TRUE(m.Click(3));
  EXPECT_TRUE(m.Click(3));
  // One ingredient at a time on the pan.
  EXPECT_FALSE(m.Click(2));
  EXPECT_EQ(m.State().scales_item, 3);
  EXPECT_EQ(m.State().scales_count, 2);
  m.SplitBranch();
  // The branch is split now, but ingredient 3 still holds the pan, so 5 is refused until Clear
  // empties it.
  EXPECT_FALSE(m.Click(5));
  m.Clear();
  EXPECT_TRUE(m.Click(5));
  // A sixth and further portion keeps counting.
  Click(m, 5, 6);
  EXPECT_EQ(m.State().scales_count, 7);
  // Seven portions of 0.5 each: the one before the loop and six in it.
  EXPECT_EQ(m.IngredientSide(), 3.5);
  // Ingredients are numbered from 1 to 6; the numbers just outside are refused.
  EXPECT_FALSE(m.Click(0));
  EXPECT_FALSE(m.Click(7));
}

TEST(PotionModelTest, SidesBalanceExactlyAndAPourMovesTheLoad) {
  struct Case {
    int item;
    int portions;
    std::initializer_list<int> weights;
    // 1 when the weights are heavier, -1 when the ingredient is, 0 when the beam is level.
    int tilt;
    bool balanced;
  };
  const Case cases[] = {
      {3, 2, {1, 2}, 0, true},   // 3.0 against 1 + 2
      {3, 1, {1}, -1, false},    // 1.5 against 1
      {3, 1, {1, 2}, 1, false},  // 1.5 against 3
      {3, 2, {4}, 1, false},     // 3.0 against 5
      {4, 4, {1, 2, 4}, 0, true},
      {2, 1, {}, -1, false},  // no weights
      {0, 0, {1}, 1, false},  // weights on an empty pan
      {0, 0, {}, 0, false},   // both empty: level, not balanced
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.item << " x" << c.portions);
    PotionModel m;
    // Item 0 stands for an empty pan, so nothing is clicked.
    if (c.item) Click(m, c.item, c.portions);
    Weigh(m, c.weights);
    EXPECT_EQ(m.Tilt(), c.tilt);
    EXPECT_EQ(m.Balanced(), c.balanced);
  }
  PotionModel m;
  Click(m, 4, 4);
  Weigh(m, {1, 2, 4});
  // Pour returns the ingredient it moved: four portions of 2.0 add 8.0 to slot 3, as the array
  // counts from 0.
  EXPECT_EQ(m.Pour(), 4);
  EXPECT_EQ(m.State().cauldron[3], 8.0);
  EXPECT_TRUE(m.AtTarget(4));
  EXPECT_FALSE(m.State().scales_item);
  EXPECT_EQ(m.State().scales_count, 0);
  // The weights stay and now outweigh the empty pan.
  EXPECT_EQ(m.WeightSide(), 8.0);
  EXPECT_EQ(m.Tilt(), 1);
  // With nothing on the pan there is no ingredient to name, even though the weights still stand
  // there.
  EXPECT_EQ(m.Pour(), std::nullopt);
}

TEST(PotionModelTest, AnAmountAboveItsTargetLosesAndTheTargetsWin) {
  PotionModel m;
  Click(m, 1, 3);
  EXPECT_TRUE(m.AtTarget(1));
  EXPECT_FALSE(m.IsLost());
  // The target of ingredient 1 is 3.0: the third unit meets it, and the fourth makes 4.0 and
  // loses.
  m.Click(1);
  EXPECT_TRUE(m.IsLost());
  EXPECT_FALSE(m.IsWin());

  PotionModel won;
  won.SplitBranch();
  Click(won, 1, 3);
  // Ingredient 1 is already in, so the loop covers the five that go over the scale. No weights are
  // set, which shows that the model's Pour moves an unbalanced load too; each pour also frees the
  // pan for the next ingredient.
  for (auto [item, portions] : {std::pair{2, 2}, {3, 2}, {4, 4}, {5, 2}, {6, 3}}) {
    Click(won, item, portions);
    won.Pour();
  }
  EXPECT_TRUE(won.IsWin());
  EXPECT_FALSE(won.IsLost());
}

TEST(PotionModelTest, AWeightStandsOnThePanOnlyStrictlyInsideEighty) {
  PotionModel m;
  const platform::Vec2 pan = {890, 370};
  m.Drop(2, {890 + 79.9, 370}, pan);
  EXPECT_TRUE(m.State().weights[1]);
  // A drop outside the distance also takes off a weight that stood on the pan, as weight 2 did
  // after the line before.
  m.Drop(2, {890 + 80, 370}, pan);
  EXPECT_FALSE(m.State().weights[1]);
  // 48 and 64 are the legs of a right triangle with hypotenuse 80, which tests the distance on a
  // slant and not only along x.
  m.Drop(3, {890 + 48, 370 + 64}, pan);  // exactly 80 away
  EXPECT_FALSE(m.State().weights[2]);
  m.Drop(3, {890 + 47.9, 370 + 64}, pan);
  EXPECT_TRUE(m.State().weights[2]);
}

TEST(PotionModelTest, ResetKeepsTheBranchAndSkipKeepsTheScale) {
  PotionModel m;
  m.SplitBranch();
  Click(m, 1, 2);
  Click(m, 6, 2);
  Weigh(m, {4});
  m.Reset();
  EXPECT_TRUE(m.State().branch);
  EXPECT_FALSE(m.State().scales_item);
  EXPECT_EQ(m.State().weights, (std::array<bool, 4>{}));
  EXPECT_EQ(m.State().cauldron, (std::array<double, 6>{}));
  // An accepted click shows that the kept branch still opens ingredient 6, and it leaves one
  // portion on the pan for the skip below.
  EXPECT_TRUE(m.Click(6));

  Weigh(m, {1});
  // Skip brings the cauldron to a win but leaves the pan and the weights alone.
  m.Skip();
  EXPECT_TRUE(m.IsWin());
  EXPECT_EQ(m.State().scales_item, 6);
  EXPECT_TRUE(m.State().weights[0]);
}

TEST(PotionModelTest, TheStateRoundTripsAndDamagedOnesAreRefused) {
  PotionModel m;
  m.SplitBranch();
  Click(m, 1, 2);
  Click(m, 5, 2);
  m.Pour();
  Click(m, 3, 1);
  Weigh(m, {2});
  Value entry = Value::object();
  m.Write(entry);
  // One portion of 3 and weight 2 are still on the scale, while the cauldron holds 2.0 of
  // ingredient 1 and two poured halves of ingredient 5.
  EXPECT_EQ(entry["state"],
            (Value{{"branch", true},
                   {"scales_item", 3},
                   {"scales_count", 1},
                   {"weights", {false, true, false, false}},
                   {"cauldron", {2.0, 0.0, 0.0, 0.0, 1.0, 0.0}}}));
  PotionModel read;
  std::string why;
  ASSERT_TRUE(read.Read(entry, why));
  EXPECT_EQ(read.State().cauldron, m.State().cauldron);
  EXPECT_EQ(read.State().scales_item, 3);
  EXPECT_TRUE(read.State().weights[1]);
  // An empty pan writes no ingredient; no state at all is the start.
  PotionModel empty;
  Value fresh = Value::object();
  empty.Write(fresh);
  EXPECT_FALSE(fresh["state"].contains("scales_item"));
  // The same object held a split branch from the read before, so this read must put the start
  // state over it.
  ASSERT_TRUE(read.Read(Value::object(), why));
  EXPECT_FALSE(read.State().branch);

  const Value good = entry["state"];
  // Changes one key of a state that reads well, so a refusal can come only from that key or its
  // clash with the rest.
  auto with = [&](const char* key, Value v) {
    Value s = good;
    s[key] = std::move(v);
    return Value{{"state", s}};
  };
  Value no_item = good;
  no_item.erase("scales_item");
  // Besides wrong types and lengths, these break the rules of play: ingredient 1 never lies on the
  // pan, an ingredient needs a count above 0 and a count needs an ingredient, and 0.25 is no whole
  // number of portions.
  const Value bad[] = {
      Value{{"state", 3}},
      with("branch", 1),
      with("scales_item", 1),
      with("scales_item", 7),
      with("scales_item", 2.5),
      with("scales_count", -1),
      with("scales_count", 1.5),
      with("scales_count", 0),
      Value{{"state", no_item}},
      with("weights", {true, false, true}),
      with("weights", {1, 0, 0, 0}),
      with("cauldron", {1, 0, 0, 0, 1}),
      with("cauldron", {3.5, 0, 0, 0, 1, 0}),
      with("cauldron", {0.25, 0, 0, 0, 1, 0}),
      with("cauldron", {-0.5, 0, 0, 0, 1, 0}),
      with("cauldron", {1, "0", 0, 0, 1, 0}),
      [&] {
        Value s = good;
        // The cauldron already holds 1.0 of ingredient 5, which cannot get there before the branch
        // is split.
        s["branch"] = false;
        return Value{{"state", s}};
      }(),
  };
  for (const Value& v : bad) {
    SCOPED_TRACE(v.dump());
    // The read goes into a copy of a played model, so a refused state that was partly taken over
    // would show in the cauldron.
    PotionModel kept = m;
    std::string reason;
    EXPECT_FALSE(kept.Read(v, reason));
    EXPECT_FALSE(reason.empty());
    EXPECT_EQ(kept.State().cauldron, m.State().cauldron);
  }
}

}  // namespace
}  // namespace game::level3
