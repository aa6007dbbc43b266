// The colour markup the string tables use for coloured lines.
#include <gtest/gtest.h>

#include <string>

#include "platform/text_colour_markup.h"
#include "platform/text_service.h"

namespace platform {
namespace {

TEST(TextServiceColourMarkup, SplitsTextIntoColouredRuns) {
  // The first colour ends at its closing tag. The second has none and holds to the end of the
  // text, which gives four runs: plain, coloured, plain, coloured.
  const auto runs = ParseColourMarkup("a <color=1,0.5,0>key</color> and <color=0,0,1>cup");
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_EQ(runs[0].text, "a ");
  EXPECT_FALSE(runs[0].colour);
  EXPECT_EQ(runs[1].text, "key");
  ASSERT_TRUE(runs[1].colour);
  EXPECT_DOUBLE_EQ((*runs[1].colour)[0], 1.0);
  EXPECT_DOUBLE_EQ((*runs[1].colour)[1], 0.5);
  EXPECT_DOUBLE_EQ((*runs[1].colour)[2], 0.0);
  EXPECT_EQ(runs[2].text, " and ");
  EXPECT_FALSE(runs[2].colour);
  EXPECT_EQ(runs[3].text, "cup");
  EXPECT_DOUBLE_EQ((*runs[3].colour)[2], 1.0);
}

TEST(TextServiceColourMarkup, TakesTheAttributeFormOfTheTag) {
  // The second tag has an extra space after its name and one before the bracket; both are
  // accepted.
  const auto runs = ParseColourMarkup(
      "<color r='1' g='0' b='0'>bone</color> and <color  r='1' g='1' b='1' >skull");
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[0].text, "bone");
  ASSERT_TRUE(runs[0].colour);
  EXPECT_DOUBLE_EQ((*runs[0].colour)[0], 1.0);
  EXPECT_DOUBLE_EQ((*runs[0].colour)[1], 0.0);
  EXPECT_EQ(runs[1].text, " and ");
  EXPECT_EQ(runs[2].text, "skull");
  ASSERT_TRUE(runs[2].colour);
  EXPECT_DOUBLE_EQ((*runs[2].colour)[1], 1.0);
  // Attributes out of order or missing keep the tag as written.
  for (const char* kept : {"<color r='1' g='x' b='0'>a", "<color r='1' g='0'>a",
                           "<color r='1' b='0' g='0'>a", "<color r=1 g=0 b=0>a"})
    EXPECT_EQ(StripColourMarkup(kept), kept);
}

TEST(TextServiceColourMarkup, KeepsTagsThatDoNotParseAndClampsParts) {
  struct Case {
    const char* text;
    const char* plain;
  };
  // An opening tag that does not parse stays in the text, but the closing tag after it is still
  // removed. The same goes for a closing tag with no opening one, while other tags such as "<b>"
  // are plain text.
  const Case cases[] = {
      {"<color=1,x,0>a</color>", "<color=1,x,0>a"},
      {"<color=1,0>a", "<color=1,0>a"},
      {"<color=1,0,0", "<color=1,0,0"},
      {"<b>%</color>", "<b>%"},
      {"<color=0.91765,0.88235,0.8549>Find the key (2)</color>", "Find the key (2)"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(StripColourMarkup(c.text), c.plain) << c.text;
  // A part that is not a number spoils the whole tag, so the text stays one uncoloured run. Parts
  // merely out of range are clamped, as below: 2 becomes 1 and -1 becomes 0.
  const auto runs = ParseColourMarkup("<color=2,-1,nan>a");
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_FALSE(runs[0].colour);
  const auto clamped = ParseColourMarkup("<color=2,-1,0.5>a");
  ASSERT_TRUE(clamped[0].colour);
  EXPECT_DOUBLE_EQ((*clamped[0].colour)[0], 1.0);
  EXPECT_DOUBLE_EQ((*clamped[0].colour)[1], 0.0);
}

TEST(TextServiceColourMarkup, TagsTakeNoRoomWhenMeasured) {
  Log log;
  TextService text(log);
  // The same words, font and size are measured with and without a tag, so any difference would be
  // the width or height of the tag itself.
  const Vec2 plain = text.Measure("assets/fonts/lora_regular", 19, "Find the key");
  const Vec2 marked = text.Measure("assets/fonts/lora_regular", 19,
                                   "<color=0.5,0.5,0.5>Find the key</color>");
  EXPECT_DOUBLE_EQ(marked.x, plain.x);
  EXPECT_DOUBLE_EQ(marked.y, plain.y);
}

}  // namespace
}  // namespace platform
