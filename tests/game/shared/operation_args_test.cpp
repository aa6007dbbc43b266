// The flag reader of named operations: both forms of one reader.
#include <gtest/gtest.h>

#include "game/shared/operation_args.h"

namespace {

using game::FlagArg;
using game::FlagForm;
using platform::Value;

// One table drives both forms, so each argument shows where they part: the number 2 is true to the
// loose form and no flag at all to the strict one.
TEST(OperationArgs, FlagsReadTrueOrNumbersUnlessOnlyBooleansCount) {
  struct Case {
    const char* what;
    Value args;
    // An empty optional means that no flag was given, which is different from a flag that reads
    // false.
    std::optional<bool> loose, strict;
  };
  const Case cases[] = {
      {"true", Value::array({true}), true, true},
      {"false", Value::array({false}), false, false},
      {"a bare value is the first argument", Value(true), true, true},
      {"a number other than 0", Value::array({2}), true, std::nullopt},
      {"zero", Value::array({0}), false, std::nullopt},
      {"a text", Value::array({"yes"}), std::nullopt, std::nullopt},
      {"absent", Value::array(), std::nullopt, std::nullopt},
      {"null", Value::array({nullptr}), std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FlagArg(c.args, 0), c.loose) << c.what;
    EXPECT_EQ(FlagArg(c.args, 0, FlagForm::BooleanOnly), c.strict) << c.what;
  }
}

}  // namespace
