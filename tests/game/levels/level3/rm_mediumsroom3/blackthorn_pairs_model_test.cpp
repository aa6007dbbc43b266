// The pairs game's rules and its saved states, without a scene.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <vector>

#include "game/levels/level3/rm_mediumsroom3/blackthorn_pairs_state.h"

namespace {

using game::level3::BlackthornPairsModel;
using game::level3::BlackthornPairsState;
using Click = BlackthornPairsModel::Click;
using platform::Value;

// Cards pair by neighbours: 1 and 2 are type 1, 3 and 4 type 2, 5 and 6 type 3. One model runs
// through the whole test, so each step starts from the state the last one left.
TEST(BlackthornPairsModelTest, PairsOpenAWrongOneClosesTheLevelAndAFullLevelMovesUp) {
  BlackthornPairsModel model;
  EXPECT_EQ(model.Mdown(1, 1), Click::First);
  EXPECT_EQ(model.Mdown(1, 2), Click::Pair);
  // Card 3 sets type 2 as the pair under way. Card 1, already open, is then judged by its type
  // alone, 1 against 2, and comes out wrong.
  EXPECT_EQ(model.Mdown(1, 3), Click::First);
  // A wrong second card closes every card of the level, the matched pair too.
  EXPECT_EQ(model.Mdown(1, 1), Click::Wrong);
  EXPECT_EQ(model.state, BlackthornPairsModel::Default());
  for (int card : {4, 3, 2, 1}) model.Mdown(1, card);
  EXPECT_EQ(model.state.lvl, 2);
  // Level 2's three types pair in any order.
  for (int card : {6, 5, 1, 2, 4, 3}) model.Mdown(2, card);
  EXPECT_EQ(model.state.lvl, 3);
  // One card left open puts a pair under way, so the reset has both a card to close and a
  // last_type to clear. Were the type kept, the next card 1 would count as a second card.
  model.Mdown(3, 1);
  model.ResetLevel();
  EXPECT_EQ(model.state.lvl, 3);
  EXPECT_FALSE(model.state.last_type.has_value());
  EXPECT_EQ(model.state.button[1], std::vector<bool>(6, true)) << "earlier levels stay open";
  for (int card : {1, 2, 3, 4}) model.Mdown(3, card);
  EXPECT_TRUE(model.Won());
}

// The lists go in level order. A null last leaves the last_type key out, which is how a save says
// that no pair is under way.
Value Saved(std::vector<bool> a, std::vector<bool> b, std::vector<bool> c, Value lvl,
            Value last = Value()) {
  Value v = {{"button", Value::array({Value(a), Value(b), Value(c)})}, {"lvl", std::move(lvl)}};
  if (!last.is_null()) v["last_type"] = std::move(last);
  return v;
}

TEST(BlackthornPairsStateTest, OnlyStatesThePlayCanReachAreTakenFromASave) {
  const std::vector<bool> closed4(4, false), open4(4, true), closed6(6, false), open6(6, true);
  struct Row {
    const char* what;
    Value saved;
    bool taken;
  };
  // A state is taken when the levels below lvl are all open, those above all closed, and the level
  // itself is neither full nor at odds with last_type. Card 3 open alone needs type 2; two matched
  // cards need no type.
  const std::vector<Row> rows = {
      {"the default", Saved(closed4, closed6, closed4, 1), true},
      {"level 2, a first card open",
       Saved(open4, {false, false, true, false, false, false}, closed4, 2, 2), true},
      {"level 3, a pair open", Saved(open4, open6, {true, true, false, false}, 3), true},
      {"an open card with no pair under way",
       Saved({true, false, false, false}, closed6, closed4, 1), false},
      {"a pair under way with no card", Saved(closed4, closed6, closed4, 1, 1), false},
      {"the type of no open card", Saved({true, false, false, false}, closed6, closed4, 1, 2),
       false},
      {"a level below not cleared", Saved(closed4, closed6, closed4, 2), false},
      {"a level above begun", Saved(closed4, {true, true, false, false, false, false}, closed4, 1),
       false},
      {"the level all open", Saved(open4, closed6, closed4, 1), false},
      {"level 4", Saved(open4, open6, open4, 4), false},
      {"level 0", Saved(closed4, closed6, closed4, 0), false},
      {"a short list", Saved(closed4, closed4, closed4, 1), false},
      {"no level", Value{{"button", Value::array()}}, false},
      {"not a record", Value::array({1, 2}), false},
      // Types 1 once narrowed to 32 bits: read at full width, none is a type.
      {"a type past 32 bits", Saved({true, false, false, false}, closed6, closed4, 1, 4294967297LL),
       false},
      {"a type near 2^64",
       Saved({true, false, false, false}, closed6, closed4, 1, 18446744069414584321ULL), false},
      {"a level past 32 bits", Saved(closed4, closed6, closed4, 4294967297LL), false},
  };
  for (const Row& row : rows)
    EXPECT_EQ(BlackthornPairsState::FromSaved(row.saved).has_value(), row.taken) << row.what;
  BlackthornPairsModel model;
  // One open card gives the state a last_type, so the round trip covers the optional key too.
  model.Mdown(1, 3);
  EXPECT_EQ(BlackthornPairsState::FromSaved(BlackthornPairsState::ToSaved(model.state)),
            model.state);
}

}  // namespace
