// The port dialogs' arithmetic apart from the scene: the legal text's lines
// and scrolling bounds, the Apple button's version rule, the white buttons
// and the birthday picker's rows.
#include <gtest/gtest.h>

#include "game/levels/common/port/port_dialog/birthday_picker.h"
#include "game/levels/common/port/port_dialog/privacy_scroll.h"
#include "game/levels/common/port/port_dialog/signin_rules.h"

namespace {

namespace scroll = game::privacy_scroll;
namespace rules = game::signin_rules;

// Lines without content disappear at the start, in the middle and at the end, so an empty text
// gives an empty list and not one empty line. A Windows line end must not leave its carriage
// return on the line.
TEST(PrivacyScroll, BlankLinesAreDropped) {
  struct Case {
    const char* text;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"", {}},
      {"\n\n", {}},
      {"one", {"one"}},
      {"Intro\n\nFirst part\n\n\nSecond part\n", {"Intro", "First part", "Second part"}},
      {"a\r\nb", {"a", "b"}},
  };
  for (const Case& c : cases) EXPECT_EQ(scroll::SplitLines(c.text), c.lines) << c.text;
}

TEST(PrivacyScroll, TheRootStaysBetweenTheEndOfTheTextAndItsTop) {
  // The root starts at from, moves by step and is then clamped; the thumb is worked out from the
  // clamped root, not from the requested one.
  struct Case {
    double lines_height;
    double from, step;
    double root, thumb;
  };
  // Lines 930 high: content 1030, so the root may go down to -500.
  const Case cases[] = {
      {930, 0, -100, -100, 22 + 498 * 0.2},
      {930, -100, -1000, -500, 520},  // beyond the end
      {930, -500, 2000, 0, 22},       // beyond the top
      {930, -250, 0, -250, 22 + 498 * 0.5},
      {430, 0, -300, 0, 22},  // content 530: nothing to scroll
      {100, 0, -300, 0, 22},
      {0, 0, 50, 0, 22},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.lines_height << " from " << c.from << " by " << c.step);
    const scroll::Bounds b = scroll::BoundsFor(c.lines_height);
    const double root = scroll::Clamp(c.from + c.step, b);
    EXPECT_DOUBLE_EQ(root, c.root);
    // The thumb covers 498 units in proportion to the root's way: at -100 of -500 it stands at 22
    // + 498 * 0.2 = 121.6. Where nothing scrolls that way is 0 long, and the thumb must still rest
    // at 22 and not come from a division by zero.
    EXPECT_DOUBLE_EQ(scroll::ThumbY(root, b), c.thumb);
  }
}

TEST(PrivacyScroll, AThumbDragMovesTheTextTheOtherWayScaled) {
  const scroll::Bounds b = scroll::BoundsFor(1490);  // content 1590, container 1060
  // A drag on the text passes through unscaled. On the thumb 10 becomes -20: the hidden 1060 is
  // twice the visible 530, and pulling the thumb down moves the text up.
  EXPECT_DOUBLE_EQ(scroll::Step(10, false, b), 10);
  EXPECT_DOUBLE_EQ(scroll::Step(10, true, b), -20);
}

// The major number stands between a blank and a point, so "iOS 12.4.1" gives 12. A version that
// cannot be read leaves the button visible, and Android 9 shows that a low number alone does not
// hide it.
TEST(SigninRules, TheAppleButtonIsHiddenOnlyOnIosBelowThirteen) {
  struct Case {
    const char* platform;
    const char* version;
    std::optional<int> major;
    bool hidden;
  };
  const Case cases[] = {
      {"ios", "iOS 12.4.1", 12, true},         {"ios", "iOS 13.0", 13, false},
      {"ios", "iPadOS 16.2", 16, false},       {"ios", "iOS 9.3", 9, true},
      {"ios", "iOS12.4", std::nullopt, false},  // no blank: not found
      {"ios", "iOS 12", std::nullopt, false},   // no point
      {"ios", "iOS x.1", std::nullopt, false}, {"ios", "", std::nullopt, false},
      {"android", "Android 9.0", 9, false},    {"pc", "Desktop 1.0", 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.platform << " '" << c.version << "'");
    EXPECT_EQ(rules::MajorVersion(c.version), c.major);
    EXPECT_EQ(rules::AppleButtonHidden(c.platform, c.version), c.hidden);
  }
}

TEST(SigninRules, WhiteButtonsHaveTheirOwnLimitsAndCorners) {
  EXPECT_DOUBLE_EQ(rules::WhiteButtonWidth({}, 0), 100);
  // Each part adds 10 to its width and the button adds 60, giving 310 here; no parts give the
  // least width, 100. With 400 as the second argument the result is 400 instead.
  EXPECT_DOUBLE_EQ(rules::WhiteButtonWidth({30, 200}, 0), 30 + 10 + 200 + 10 + 60);
  EXPECT_DOUBLE_EQ(rules::WhiteButtonWidth({30, 200}, 400), 400);
  // The points are measured from the middle: edges at 100 either side, corners 32 wide, so the
  // inner points are at 68. The four values come twice, once for each row of the grid.
  EXPECT_EQ(rules::WhiteGridPointXs(200),
            (std::vector<double>{-100, -68, 68, 100, -100, -68, 68, 100}));
}

TEST(BirthdayPickerRows, DaysMonthsAndYearsAsSpecified) {
  const auto days = game::DayRows();
  // Two rows are added around the 31 days, so day n stands at index n. The months do the same with
  // 12 + 2 rows, but their text has two digits.
  ASSERT_EQ(days.size(), 33u);
  EXPECT_EQ(days.front().suffix, "_day_0");
  EXPECT_EQ(days[1].text, "1");
  EXPECT_EQ(days.back().suffix, "_day_x");
  const auto months = game::MonthRows();
  ASSERT_EQ(months.size(), 14u);
  EXPECT_EQ(months[1].text, "01");
  EXPECT_EQ(months[12].text, "12");
  const auto years = game::YearRows();
  // The years have no extra row in front: 1890 is at index 0 and 2021 at 131, and the one extra
  // row comes last.
  ASSERT_EQ(years.size(), 133u);
  EXPECT_EQ(years.front().text, "1890");
  EXPECT_EQ(years[131].suffix, "_year_2021");
  EXPECT_EQ(years.back().suffix, "_year_0");
}

}  // namespace
