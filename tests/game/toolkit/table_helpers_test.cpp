/*
 * Checks the toolkit's table and string helpers by passing in small JSON values and comparing what
 * comes back. Tables stand for lists or keyed records, and list positions in keys, cells and
 * iteration count from 1. Most calls go through the ld interface or its Table and String members,
 * each test with a fresh ToolkitWorld. Bad input is reported through an empty, null or false
 * result, and several tests also look for the matching line in the world's log.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/framework/toolkit_world.h"

namespace {

using platform::Value;
using testing_support::ToolkitWorld;

class LdImplTables : public ::testing::Test {
 protected:
  ToolkitWorld w;
  game::LdTable& table() { return w.ld().Table; }
};

// Equality is judged from the first table's side: an extra key in the second does not count
// against it. Leaves are counted through nested tables, so [1, 2, [3]] has three.
TEST_F(LdImplTables, EqualsCountsLeavesAndReportsKindMismatch) {
  struct Case {
    Value a, b;
    bool equal;
    std::optional<int> matching, leaves;
  };
  // [1, 2] against [1, 3] still gives counts, 1 of 2, because the shapes agree. Against [1] a key
  // is missing, so both counts stay empty rather than zero.
  const std::vector<Case> cases = {
      {Value::parse("[1, 2, [3]]"), Value::parse("[1, 2, [3]]"), true, 3, 3},
      {Value::parse("[1, 2]"), Value::parse("[1, 3]"), false, 1, 2},
      {Value::parse("[1, 2]"), Value::parse("[1]"), false, std::nullopt, std::nullopt},
      {Value::array(), Value::array(), true, 0, 0},
      {Value::parse(R"({"a": 1, "b": "x"})"), Value::parse(R"({"a": 1, "b": "x", "c": 5})"), true,
       2, 2},
  };
  for (const Case& c : cases) {
    const game::TableEqualsResult r = w.ld().TableEquals(c.a, c.b);
    EXPECT_EQ(r.equal, c.equal) << c.a << " vs " << c.b;
    EXPECT_EQ(r.matching, c.matching) << c.a;
    EXPECT_EQ(r.leaves, c.leaves) << c.a;
  }
  // A number against a string is a mismatch of kind, not just of value: it empties the counts and
  // is logged.
  const game::TableEqualsResult mixed =
      table().Equals(Value::parse("[1]"), Value::parse(R"(["1"])"));
  EXPECT_FALSE(mixed.equal);
  EXPECT_FALSE(mixed.matching);
  EXPECT_FALSE(mixed.leaves);
  EXPECT_TRUE(
      w.log().Contains("Error: in ld.TableEquals, different keys or types of values in comparable "
                       "tables number ~= string"));
  EXPECT_FALSE(table().Equals(5, Value::array()).equal);
  EXPECT_TRUE(w.log().Contains("Error: in ld.TableEquals, type is not a table"));
}

TEST_F(LdImplTables, ContainsLooksOneLevelDeepAndAnswersTheLastKey) {
  // "v" sits inside the second element, so the answer is the outer key 2, not its position in the
  // inner list.
  const Value list = Value::parse(R"([1, ["v", 4], 3])");
  EXPECT_EQ(w.ld().TableContains(list, "v", false), true);
  EXPECT_EQ(w.ld().TableContains(list, "v", true), 2);
  // Keys start at 1, so 0 can stand for "not found" when a key is asked for.
  EXPECT_EQ(w.ld().TableContains(list, "none", true), 0);
  EXPECT_EQ(w.ld().TableContains(list, "none", false), false);
  // 7 stands at positions 1 and 3, and the later one wins.
  EXPECT_EQ(w.ld().TableContains(Value::parse("[7, 1, 7]"), 7, true), 3);
  // The search opens the tables directly inside the list but not those inside them, so "deep" is
  // out of reach.
  EXPECT_EQ(w.ld().TableContains(Value::parse("[[[\"deep\"]]]"), "deep", false), false);
  EXPECT_EQ(w.ld().TableContains(Value::parse(R"({"k": 1})"), 1, true), "k");
}

TEST_F(LdImplTables, CountsAndSums) {
  const Value t = Value::parse("[1, [2, 3]]");
  EXPECT_EQ(w.ld().TableCount(t, false, std::nullopt), 2);
  // The deep count takes the leaves 1, 2 and 3 and leaves out the nested list itself, which the
  // flat count above takes as one element.
  EXPECT_EQ(w.ld().TableCount(t, true, std::nullopt), 3);
  // The last argument is a starting value: 10 plus two elements gives 12.
  EXPECT_EQ(w.ld().TableCount(t, false, 10), 12);
  EXPECT_EQ(w.ld().TableValuesCount(t), 3);
  EXPECT_EQ(w.ld().TableValuesCount(Value::parse("[[], 1]")), 1);
  // Numeric text is added as a number: 1 + 2.5 + 3 = 6.5.
  EXPECT_DOUBLE_EQ(w.ld().TableSum(Value::parse(R"([1, "2.5", 3])")), 6.5);
  EXPECT_DOUBLE_EQ(w.ld().TableSum(Value::array()), 0.0);
}

TEST_F(LdImplTables, ShuffleMakesANewOrderAndLeavesItsInput) {
  const Value pair = Value::parse(R"(["a", "b"])");
  // The result must differ from the input, and a pair has just one other order, so each of the
  // twenty runs must give it.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(w.ld().TableShuffle(pair), Value::parse(R"(["b", "a"])"));
  const Value five = Value::parse("[1, 2, 3, 4, 5]");
  const Value shuffled = table().Shuffle(five);
  EXPECT_NE(shuffled, five);
  EXPECT_EQ(five, Value::parse("[1, 2, 3, 4, 5]"));
  // Sorting a copy shows that no element was lost or doubled, whatever order came out.
  std::vector<int> sorted = shuffled.get<std::vector<int>>();
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5}));
  // All elements equal can come out no other way; it must still return.
  EXPECT_EQ(table().Shuffle(Value::parse("[4, 4, 4]")), Value::parse("[4, 4, 4]"));
}

TEST_F(LdImplTables, ActionAppliesTheOperationElementWise) {
  struct Case {
    Value t1, t2;
    game::TableOperation op;
    Value expected;
  };
  // A plain second operand is applied to each element and a nested list is entered, while two
  // lists are paired by position. "&" and "||" yield an operand, not a plain truth value: true & 7
  // is 7, but false & 7 stays false. An unknown operation gives null; text that cannot be added,
  // or a keyed table, gives false.
  const std::vector<Case> cases = {
      {Value::parse("[1, 2]"), Value::parse("[10, 20]"), std::string("+"),
       Value::parse("[11, 22]")},
      {Value::parse("[1, 2]"), 2, std::string("/"), Value::parse("[0.5, 1]")},
      {Value::parse("[1, 2]"), "x", std::string(".."), Value::parse(R"(["1x", "2x"])")},
      {Value::parse("[1, [2, 3]]"), 1, std::string("-"), Value::parse("[0, [1, 2]]")},
      {Value::parse("[1, 2]"), Value::parse("[1, 3]"), std::string("=="),
       Value::parse("[true, false]")},
      {Value::parse("[true, false]"), 7, std::string("&"), Value::parse("[7, false]")},
      {Value::parse("[true, false]"), 7, std::string("||"), Value::parse("[true, true]")},
      {Value::parse("[1, 2]"), Value::parse("[1, 2]"), std::string("%"), Value()},
      {Value::parse(R"(["a", 2])"), 1, std::string("+"), false},
      {Value::parse(R"({"k": 1})"), 1, std::string("+"), false},
      {Value::parse("[1, 2]"), 3, game::TableBinaryFn([](const Value& a, const Value& b) {
         // Weighting the first operand by 100 shows the argument order: 1 and 3 give 103, where
         // swapped operands would give 301.
         return Value(a.get<int>() * 100 + b.get<int>());
       }),
       Value::parse("[103, 203]")},
  };
  for (const Case& c : cases)
    EXPECT_EQ(table().Action(c.t1, c.t2, c.op), c.expected) << c.t1 << " " << c.t2;
}

TEST_F(LdImplTables, GridHelpers) {
  EXPECT_EQ(table().CellExist(Value::parse("[[5]]"), Value::parse("[1, 1]"), true), 5);
  EXPECT_EQ(table().CellExist(Value::parse("[[5]]"), Value::parse("[1, 1]"), false), true);
  EXPECT_EQ(table().CellExist(Value::parse("[[5]]"), Value::parse("[2, 1]"), true), false);
  // With the value asked for, a stored false gives the same answer as a missing cell.
  EXPECT_EQ(table().CellExist(Value::parse("[[false]]"), Value::parse("[1, 1]"), true), false);

  EXPECT_EQ(table().Transpose(Value::parse("[[1, 2, 3], [4, 5, 6]]")),
            Value::parse("[[1, 4], [2, 5], [3, 6]]"));
  EXPECT_EQ(table().Transpose(Value::array()), Value::array());
  // A value that is no table gives an empty result, distinct from the empty table above, and is
  // logged.
  EXPECT_EQ(table().Transpose(5), std::nullopt);
  EXPECT_TRUE(w.log().Contains("Error in ld.Table.Transpose: count not table"));

  // The first row fixes the width at 2, so the short second row is filled up with null and the 6
  // in the third row is left out. The index is (row - 1) * 2 + column: row 3, column 1 gives 5.
  game::GridStep step = table().Iterate2d(Value::parse("[[1, 2], [3], [4, 5, 6]]"));
  std::vector<std::string> seen;
  while (auto cell = step())
    seen.push_back(std::to_string(cell->index) + ":" + std::to_string(cell->row) + "," +
                   std::to_string(cell->column) + "=" + cell->value.dump());
  EXPECT_EQ(seen, (std::vector<std::string>{"1:1,1=1", "2:1,2=2", "3:2,1=3", "4:2,2=null",
                                            "5:3,1=4", "6:3,2=5"}));
  // With no first row to set a width, the first step already ends the iteration.
  EXPECT_FALSE(table().Iterate2d(Value::array())());
}

TEST_F(LdImplTables, ListHelpers) {
  Value list = Value::parse(R"([1, [2], 3, "x"])");
  // Works in place and swaps top-level elements whole, so [2] moves without being opened. The odd
  // length below leaves its middle element where it is.
  table().Reverse(list);
  EXPECT_EQ(list, Value::parse(R"(["x", 3, [2], 1])"));
  Value odd = Value::parse("[1, 2, 3]");
  table().Reverse(odd);
  EXPECT_EQ(odd, Value::parse("[3, 2, 1]"));

  EXPECT_EQ(table().Chain(3), Value::parse("[1, 2, 3]"));
  EXPECT_EQ(table().Chain(0), Value::array());
  // Numeric text is refused here, although TableSum accepts it.
  EXPECT_EQ(table().Chain("3"), std::nullopt);
  EXPECT_TRUE(w.log().Contains("Error in ld.Table.Chain: count not number; 3; "));

  const Value nested = Value::parse(R"({"a": [1, {"b": 2}]})");
  EXPECT_EQ(w.ld().TableCopy(nested), nested);
}

TEST(LdImplStrings, DivideAndItsPieces) {
  ToolkitWorld w;
  using Pieces = std::vector<std::string>;
  struct Case {
    std::string text;
    std::optional<std::string> divider;
    Pieces pieces;
  };
  // The divider defaults to "_" and is matched as a whole, so "__" does not split "a_b". Empty
  // pieces between dividers are kept: "_" gives two, yet empty text gives none at all.
  const std::vector<Case> cases = {
      {"rm_abandonedhall", std::nullopt, {"rm", "abandonedhall"}},
      {"a__b", std::nullopt, {"a", "", "b"}},
      {"_", std::nullopt, {"", ""}},
      {"", std::nullopt, {}},
      {"a.b", ".", {"a", "b"}},
      {"a_b", "__", {"a_b"}},
  };
  for (const Case& c : cases) EXPECT_EQ(w.ld().StringDivide(c.text, c.divider), c.pieces) << c.text;

  game::LdString& s = w.ld().String;
  EXPECT_EQ(s.Postfix("gzz_pharmacy_desk2", std::nullopt), "desk2");
  EXPECT_EQ(s.Prefix("gzz_pharmacy_desk2", std::nullopt), "gzz");
  // Empty text has no pieces, so there is no first one to return.
  EXPECT_EQ(s.Prefix("", std::nullopt), std::nullopt);
  EXPECT_EQ(s.UpperFirst("ab cd"), "Ab cd");
  EXPECT_EQ(s.UpperFirst(""), "");
  EXPECT_EQ(w.ld_impl->StringUpperFirst("x"), "X");
}

TEST(LdImplStrings, NumberFromString) {
  ToolkitWorld w;
  struct Case {
    Value value;
    std::optional<long long> number;
  };
  // Reads the digits at the end of the text, at most the last ten: "x123456789012" loses its
  // leading 1 and 2. The result, 3456789012, is too large for a 32-bit int, hence long long. A
  // plain number passes through.
  const std::vector<Case> cases = {
      {"aud_track11", 11},
      {"no_digit", std::nullopt},
      {"x123456789012", 3456789012LL},
      {"obj_007", 7},
      {42, 42},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(w.ld().NumberFromString(c.value), c.number) << c.value;
}

}  // namespace
