// The one reader of saved puzzle and game states, fed hostile values: every
// number is judged at its full width before it is narrowed, every list by
// its length before its rows are read.
#include "game/shared/profile/saved_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/log.h"

namespace game {
namespace {

using platform::Value;

// Each value goes through three readers. Int takes integers only, Whole also takes a real without
// a fraction, and Real takes any number in its range; so 2.0 is refused by Int alone, and 2.5 is
// accepted by Real alone.
TEST(SavedStateTest, NumbersOutsideTheGamesRangeAreRefusedAtFullWidth) {
  struct Case {
    const char* what;
    Value v;
    std::optional<int> as_int;      // Int(v, 1, 3)
    std::optional<int> as_whole;    // Whole(v, 1, 3)
    std::optional<double> as_real;  // Real(v, -1.0, 3.0)
  };
  // 4294967297 is 2^32 + 1, and the large unsigned number is 2^64 - 2^32 + 1. The low 32 bits of
  // both are 1, so a check made after narrowing would find them inside 1 to 3.
  const Case cases[] = {
      {"in range", Value(2), 2, 2, 2.0},
      {"1 once narrowed to 32 bits", Value(4294967297LL), {}, {}, {}},
      {"1 once narrowed, unsigned", Value(18446744069414584321ULL), {}, {}, {}},
      {"the widest unsigned", Value(std::numeric_limits<unsigned long long>::max()), {}, {}, {}},
      {"the least integer", Value(std::numeric_limits<long long>::min()), {}, {}, {}},
      {"below the range", Value(0), {}, {}, 0.0},
      {"a whole real", Value(2.0), {}, 2, 2.0},
      {"a fraction", Value(2.5), {}, {}, 2.5},
      {"a huge real", Value(1e300), {}, {}, {}},
      {"a huge negative real", Value(-1e300), {}, {}, {}},
      {"2^64 as a real", Value(18446744073709551616.0), {}, {}, {}},
      {"infinity", Value(std::numeric_limits<double>::infinity()), {}, {}, {}},
      {"a boolean", Value(true), {}, {}, {}},
      {"a text", Value("2"), {}, {}, {}},
      {"null", Value(), {}, {}, {}},
      {"a list", Value::array({2}), {}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(saved::Int(c.v, 1, 3), c.as_int);
    EXPECT_EQ(saved::Whole(c.v, 1, 3), c.as_whole);
    EXPECT_EQ(saved::Real(c.v, -1.0, 3.0), c.as_real);
  }
  // Finite has no range: 1e300 passes here though Real refused it above, and infinity does not.
  EXPECT_FALSE(saved::Finite(Value(std::numeric_limits<double>::infinity())));
  EXPECT_EQ(saved::Finite(Value(1e300)), 1e300);
}

// List takes a greatest length, so five values pass at 5 and fail at 4. ListOf wants the length
// itself: the same five fail at 6.
TEST(SavedStateTest, AListLongerThanItsGameIsRefusedWholeInOneLine) {
  const Value ones = Value::array({1, 1, 1, 1, 1});
  // The result points at the caller's own value, not at a copy, so it is good only as long as that
  // value lives.
  EXPECT_EQ(saved::List(ones, 5), &ones);
  EXPECT_EQ(saved::List(ones, 4), nullptr);
  EXPECT_EQ(saved::ListOf(ones, 5), &ones);
  EXPECT_EQ(saved::ListOf(ones, 6), nullptr);
  // An object with numbered keys does not count as a list.
  EXPECT_EQ(saved::List(Value{{"0", 1}}, 5), nullptr);
  EXPECT_EQ(saved::Field(Value::array(), "x"), nullptr);
  EXPECT_EQ(saved::Field(Value{{"x", 1}}, "y"), nullptr);

  platform::Log log;
  const saved::ListTrace trace{.where = "ho_hoknowledge", .what = "flowers"};
  Value many = Value::array();
  for (int i = 0; i < 100000; ++i) many.push_back(1);
  // However long the list is, refusing it costs a single line that states the length, not one per
  // row.
  EXPECT_FALSE(saved::Fits(many, 4, trace, log));
  EXPECT_TRUE(saved::Fits(ones, 5, trace, log));
  saved::RowsDropped(3, trace, log);
  saved::RowsDropped(0, trace, log);
  // Only the refused list and the three dropped rows have written a line; a list that fits and a
  // drop of 0 rows are silent.
  ASSERT_EQ(log.Lines().size(), 2u);
  EXPECT_NE(log.Lines()[0].find("100000 rows"), std::string::npos) << log.Lines()[0];
  EXPECT_NE(log.Lines()[1].find("3 of the saved flowers dropped"), std::string::npos);
}

}  // namespace
}  // namespace game
