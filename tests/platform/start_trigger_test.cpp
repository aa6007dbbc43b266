/*
 * Checks the strict reading and writing of start triggers, texts of the form
 * common.Start('point'); with an optional second word. ParseStartTrigger takes such a text apart,
 * while StartTrigger::Make builds one from words and Text writes it out. Both ways in have to
 * refuse anything that is not a plain word, so that whatever Make accepts can be parsed back to an
 * equal trigger.
 */
#include "platform/start_trigger.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(StartTriggerTest, AcceptsBothForms) {
  auto one = ParseStartTrigger("common.Start('level2');");
  // The result is an optional, so the test has to stop here if it is empty, before the members are
  // read.
  ASSERT_TRUE(one);
  EXPECT_EQ(one->point(), "level2");
  // A missing parameter is an empty optional, not an empty string; the form with '' is refused
  // further down.
  EXPECT_FALSE(one->param());
  auto two = ParseStartTrigger("common.Start('menu','game');");
  ASSERT_TRUE(two);
  EXPECT_EQ(two->point(), "menu");
  EXPECT_EQ(two->param(), "game");
  auto digit = ParseStartTrigger("common.Start('level3','3');");
  ASSERT_TRUE(digit);
  EXPECT_EQ(digit->param(), "3");
}

TEST(StartTriggerTest, FormatsTheGamesTextsAndRoundTrips) {
  EXPECT_EQ(StartTrigger::Make("level2")->Text(), "common.Start('level2');");
  EXPECT_EQ(StartTrigger::Make("menu", "mysteryroom")->Text(),
            "common.Start('menu','mysteryroom');");
  const auto made = StartTrigger::Make("level_ext1", "Q_9");
  ASSERT_TRUE(made);
  auto back = ParseStartTrigger(made->Text());
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, *made);
  EXPECT_EQ(back->point(), "level_ext1");
  EXPECT_EQ(back->param(), "Q_9");
}

// Most entries differ from an accepted text in one small way, such as a space, another kind of
// quote or a missing semicolon. There is no trimming and no tolerance for text after the end.
TEST(StartTriggerTest, RefusesEverythingElse) {
  const char* const kRefused[] = {
      "",
      "common.Start();",
      "common.Start('');",
      "common.Start('menu','');",
      "common.Start( 'menu');",
      "common.Start('menu' );",
      "common.Start('menu', 'game');",
      " common.Start('menu');",
      "common.Start('menu'); ",
      "common.Start(\"menu\");",
      "common.Start('menu')",
      "common.Start('menu');;",
      "common.Start('menu');os.exit()",
      "common.Start('menu','game','x');",
      "common.Start('me nu');",
      "common.Start('me\\'nu');",
      "common.Start('menu'..'x');",
      "common.Start('menu\n');",
      "common.Start('level1');\ncommon.Start('level2');",
      "common.Start('lev\xc3\xa9l1');",
      "common.Start(menu);",
      "common.Start('menu',);",
      "common.Stop('menu');",
      "Common.Start('menu');",
      "common:Start('menu');",
      "common.Start'menu';",
      "x.common.Start('menu');",
      "common.Start('menu'",
  };
  for (const char* text : kRefused) EXPECT_FALSE(ParseStartTrigger(text)) << text;
  // The accepted text is 21 characters long, so a length of 22 takes in the zero byte. Passed as a
  // plain C string it would end before that byte and be accepted.
  EXPECT_FALSE(ParseStartTrigger(std::string_view("common.Start('menu');\0", 22)));
}

// The pair is checked word by word, so no point or parameter can carry a
// quote that would pair up with the other once formatted.
TEST(StartTriggerTest, MakeRefusesWordsThatAreNotWords) {
  struct Case {
    std::string point;
    std::optional<std::string> param;
  };
  // A point of menu','x would be written as common.Start('menu','x'); and read back as two words.
  // The explicit length of 5 keeps the zero byte inside the string.
  const Case kRefused[] = {
      {"", std::nullopt},
      {"menu','x", std::nullopt},
      {"level1','x", std::nullopt},
      {"menu", "x','y"},
      {"menu", ""},
      {"me nu", std::nullopt},
      {"menu');os.exit('", std::nullopt},
      {"menu", "game\n"},
      {std::string("menu\0", 5), std::nullopt},
      {"lev\xc3\xa9l1", std::nullopt},
      {"../level1", std::nullopt},
  };
  for (const Case& c : kRefused)
    EXPECT_FALSE(StartTrigger::Make(c.point, c.param)) << c.point << " " << c.param.value_or("-");
  // Digits, capitals and underscores are allowed, also as the first or only character where shown
  // here.
  EXPECT_TRUE(StartTrigger::Make("level3", "3"));
  EXPECT_TRUE(StartTrigger::Make("Level_3"));
}

}  // namespace
}  // namespace platform
