/*
 * Runs ProfileNameRefusal over a table that pairs each name with the exact refusal text expected,
 * or with a null pointer where the name must be accepted.
 */
#include "platform/profile_name.h"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/log.h"

namespace platform {
namespace {

TEST(ProfileNameTest, NamesThatCannotBeShownOrToldApartAreRefused) {
  // A no-break space (\xc2\xa0) passes inside "Jo Lee" but not in a name made of white space
  // alone; "bad\xc3" ends in a lead byte with no byte after it.
  const std::vector<std::pair<std::string, const char*>> cases = {
      {"Ann", nullptr},
      {"  Ann Lee  ", nullptr},
      {"Jo\xc2\xa0Lee", nullptr},
      {"Ünïcødé 名前", nullptr},
      {"", "empty name"},
      {"bad\xc3", "the name is not UTF-8 text"},
      {" ", "the name is only white space"},
      {"\xc2\xa0\xe3\x80\x80\xe2\x80\x83", "the name is only white space"},
      {"\t", "the name holds control characters"},
      {"Ann\n", "the name holds control characters"},
      {"A\x1b[31m", "the name holds control characters"},
      {"Ann\x7f", "the name holds control characters"},
      {"Ann\xc2\x85", "the name holds control characters"},
      {"Ann\xe2\x80\xa8", "the name holds control characters"},
  };
  for (const auto& [name, refusal] : cases) {
    SCOPED_TRACE(ForTrace(name));
    const std::optional<std::string_view> got = ProfileNameRefusal(name);
    if (!refusal) {
      EXPECT_FALSE(got) << *got;
    } else {
      // Stops here on an empty result, since the next line dereferences it.
      ASSERT_TRUE(got);
      EXPECT_EQ(*got, refusal);
    }
  }
}

}  // namespace
}  // namespace platform
