#include "game/shared/cheater/bot/alternate_order.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using game::ProgressRow;
using game::bot::BuildAlternateOrder;
using Strings = std::vector<std::string>;

Strings Order(const std::vector<ProgressRow>& rows, Strings* traces = nullptr) {
  return BuildAlternateOrder(rows, [traces](const std::string& line) {
    if (traces) traces->push_back(line);
  });
}

// B, G1 (B), O1 (B), C (O1), G2 (O1), U (G2, C), O2 (U, G1), G3 (O2).
std::vector<ProgressRow> EightRows() {
  return {{"begin", "rm_a", {""}},
          {"get_g1", "rm_a", {"begin"}},
          {"opn_b", "rm_a", {"begin"}},
          {"clk_c", "rm_b", {"opn_b"}},
          {"get_g2", "rm_b", {"opn_b"}},
          {"use_u", "rm_b", {"get_g2", "clk_c"}},
          {"opn_c", "rm_b", {"use_u", "get_g1"}},
          {"get_g3", "rm_c", {"opn_c"}}};
}

TEST(AlternateOrder, WalksEachStretchClicksFirstAndAppendsWhatNoWalkReached) {
  const std::vector<ProgressRow> rows = EightRows();
  EXPECT_EQ(Order(rows),
            (Strings{"begin", "opn_b", "clk_c", "get_g2", "use_u", "get_g1", "opn_c", "get_g3"}));
  // Built on a copy: the table keeps its rows as they were.
  EXPECT_EQ(rows[3].prerequisites, (Strings{"opn_b"}));
  EXPECT_EQ(rows[5].prerequisites, (Strings{"get_g2", "clk_c"}));
}

// A use of an earlier stretch that its own stretch's end did not need, and
// that a later stretch waits for, comes after its item's pick-up.
TEST(AlternateOrder, AnEarlierStretchsEventComesAfterItsOwnPrerequisites) {
  const std::vector<ProgressRow> rows = {{"opn_a", "rm_a", {""}},
                                         {"get_s", "rm_a", {"opn_a"}},
                                         {"use_s", "rm_a", {"get_s"}},
                                         {"get_k", "rm_a", {"opn_a"}},
                                         {"opn_b", "rm_a", {"get_k"}},
                                         {"clk_m", "rm_b", {"opn_b", "use_s"}},
                                         {"opn_c", "rm_b", {"clk_m"}}};
  EXPECT_EQ(Order(rows),
            (Strings{"opn_a", "get_k", "opn_b", "get_s", "use_s", "clk_m", "opn_c"}));
}

TEST(AlternateOrder, TheExchangeRulePutsClicksThenUsesThenPickUpsAndSceneWins) {
  const std::vector<ProgressRow> rows = {{"get_a", "rm", {}},
                                         {"win_deskho", "rm", {}},
                                         {"use_b", "rm", {}},
                                         {"clk_c", "rm", {}},
                                         {"end", "rm", {"get_a", "win_deskho", "use_b", "clk_c"}}};
  // Rows without a list count as having none; "end" closes the only pass.
  EXPECT_EQ(Order(rows), (Strings{"clk_c", "use_b", "get_a", "win_deskho", "end"}));
}

TEST(AlternateOrder, ACycleEndsWithATraceAndTheRunStillReachesEveryEvent) {
  const std::vector<ProgressRow> rows = {
      {"clk_a", "rm", {"clk_b"}}, {"clk_b", "rm", {"clk_a"}}, {"end", "rm", {"clk_b"}}};
  Strings traces;
  const Strings order = Order(rows, &traces);
  EXPECT_EQ(order, (Strings{"clk_b", "clk_a", "end"}));
  EXPECT_FALSE(traces.empty());
}

TEST(AlternateOrder, TheEmptyNameIsNoEventAndNoRowsGiveNoOrder) {
  EXPECT_TRUE(Order({}).empty());
  const Strings order = Order({{"opn_a", "rm_a", {""}}, {"get_b", "rm_a", {"opn_a"}}});
  EXPECT_EQ(order, (Strings{"opn_a", "get_b"}));
}

}  // namespace
