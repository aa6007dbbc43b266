/*
 * Runs ParseBoundedJson with a depth limit of 10 over two tables of texts. The first table must
 * give the same value as the plain Value::parse; the second must give no value and the expected
 * JsonFault. Nest builds the bracket runs that meet the limit exactly (10) or pass it by one (11).
 */
#include "platform/bounded_json.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace platform {
namespace {

// Nest(2, '[', ']') gives "[[]]"; an unmatched pair of characters gives a text that is nested and
// broken at once.
std::string Nest(int depth, char open, char close) {
  return std::string(depth, open) + std::string(depth, close);
}

TEST(BoundedJson, ReadsWhatTheLibraryReads) {
  const std::vector<std::string> texts = {
      R"({"name": "rm_hall", "kind": "obj", "params": {"pos_x": -1.5e2, "visible": false}})",
      R"([1, 18446744073709551615, -9223372036854775808, 0.25, "t\u00e9xt", null, true, [], {}])",
      R"({"a": 1, "a": {"b": [1, {"c": 2}]}, "d": [[[]]]})",
      R"("just a text")",
      "  7  ",
      Nest(10, '[', ']'),
  };
  for (const std::string& text : texts) {
    const BoundedJson read = ParseBoundedJson(text, 10);
    // ASSERT rather than EXPECT, since the comparison below dereferences the value.
    ASSERT_TRUE(read.value) << text;
    EXPECT_EQ(read.fault, JsonFault::None);
    EXPECT_EQ(*read.value, Value::parse(text)) << text;
  }
}

TEST(BoundedJson, RefusesBrokenAndTooDeepText) {
  struct Case {
    std::string text;
    JsonFault fault;
  };
  const std::vector<Case> cases = {
      {"", JsonFault::NotJson},
      {R"({"a": 1,})", JsonFault::NotJson},
      {"[1] [2]", JsonFault::NotJson},
      {"[1e400]", JsonFault::NotJson},
      {"\"\xff\"", JsonFault::NotJson},
      {Nest(11, '[', ']'), JsonFault::TooDeep},
      {std::string(100000, '['), JsonFault::TooDeep},
      {R"({"a": {"b": {"c": {"d": {"e": {"f": {"g": {"h": {"i": {"j": {"k": 1}}}}}}}}}}})",
       JsonFault::TooDeep},
      // Past the limit before the text breaks: the depth is the fault found.
      {Nest(11, '[', '}'), JsonFault::TooDeep},
  };
  for (const Case& c : cases) {
    const BoundedJson read = ParseBoundedJson(c.text, 10);
    // The message is cut to 40 characters because one text is 100000 brackets long.
    EXPECT_FALSE(read.value) << c.text.substr(0, 40);
    EXPECT_EQ(read.fault, c.fault) << c.text.substr(0, 40);
  }
}

}  // namespace
}  // namespace platform
