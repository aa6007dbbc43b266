/*
 * Parses command lines given as word lists and checks the options that come out. Good lines must
 * fill the matching fields, with the start point and its parameter formatted into one trigger
 * text; bad lines must give no options at all and leave a message in the log.
 */
#include "presenter/run_options.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace presenter {
namespace {

std::optional<RunOptions> Parse(std::vector<std::string> args, platform::Log& log) {
  return ParseRunOptions(args, log);
}

TEST(RunOptionsTest, ReadsEveryOption) {
  platform::Log log;
  const auto run = Parse({"--headless", "--seconds", "2.5", "--screenshot", "out.png", "--scene",
                          "room.json", "--cheat", "--start", "rm_hall"},
                         log);
  ASSERT_TRUE(run);
  EXPECT_TRUE(run->headless);
  EXPECT_TRUE(run->cheat);
  EXPECT_EQ(run->seconds, 2.5);
  EXPECT_EQ(run->screenshot, std::filesystem::path("out.png"));
  EXPECT_EQ(run->scene, std::filesystem::path("room.json"));
  ASSERT_TRUE(run->start);
  EXPECT_EQ(run->start->Text(), "common.Start('rm_hall');");

  // An empty command line is valid: the switches are off and the optional values unset.
  const auto none = Parse({}, log);
  ASSERT_TRUE(none);
  EXPECT_FALSE(none->headless || none->cheat || none->seconds || none->start);
}

TEST(RunOptionsTest, EditorIsItsOwnSwitch) {
  platform::Log log;
  const auto run = Parse({"--cheat", "--editor"}, log);
  ASSERT_TRUE(run);
  EXPECT_TRUE(run->cheat && run->editor);
  EXPECT_FALSE(Parse({"--cheat"}, log)->editor);
}

TEST(RunOptionsTest, StartTakesAnOptionalParameter) {
  platform::Log log;
  // The second word after --start is taken as the parameter, but a following option such as
  // --headless is not.
  const auto two = Parse({"--start", "level1", "rm_hall", "--headless"}, log);
  ASSERT_TRUE(two);
  ASSERT_TRUE(two->start);
  EXPECT_EQ(two->start->point(), "level1");
  EXPECT_EQ(two->start->param(), "rm_hall");
  EXPECT_EQ(two->start->Text(), "common.Start('level1','rm_hall');");
  EXPECT_TRUE(two->headless);
}

TEST(RunOptionsTest, StartChecksThePointAndTheParameterEachOnTheirOwn) {
  // Put between quotes, menu','x would read as common.Start('menu','x'), a well-formed call with
  // two arguments. Checking only the finished text would miss it, so each word is checked before
  // formatting.
  for (const char* point : {"menu','x", "level1','x"}) {
    platform::Log log;
    EXPECT_FALSE(Parse({"--start", point}, log)) << point;
    EXPECT_TRUE(log.Contains("--start")) << point;
  }
  platform::Log log;
  const auto digit = Parse({"--start", "level3", "3"}, log);
  ASSERT_TRUE(digit);
  EXPECT_EQ(digit->start->Text(), "common.Start('level3','3');");
}

TEST(RunOptionsTest, RefusesBadCommandLines) {
  // Includes values that read as numbers but are no duration, such as -1 and nan, and an option
  // standing where a value is due.
  const std::vector<std::vector<std::string>> bad = {
      {"--start"},
      {"--start", "rm_hall');os.exit('"},  // the trigger is data, never code
      {"--start", "rm hall"},
      {"--start", "level1", "it's"},
      // Quotes that would pair up across the two words once formatted.
      {"--start", "menu','x"},
      {"--start", "level1','x"},
      {"--start", "menu','x", "y"},
      {"--start", "menu", "x','y"},
      {"--seconds"},
      {"--seconds", "soon"},
      {"--seconds", "-1"},
      {"--seconds", "nan"},
      {"--screenshot", "out.png"},  // pictures come from headless runs
      {"--headless", "--screenshot"},
      {"--scene", "--headless"},
      {"--fly"},
  };
  for (const auto& args : bad) {
    // A new log for each case, so that a message from an earlier one cannot satisfy the check
    // below.
    platform::Log log;
    EXPECT_FALSE(Parse(args, log)) << args[0] << " " << (args.size() > 1 ? args[1] : "");
    EXPECT_FALSE(log.Lines().empty());
  }
}

}  // namespace
}  // namespace presenter
