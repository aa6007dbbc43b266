#include "presenter/label_fit.h"

#include <map>
#include <numeric>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/log.h"
#include "platform/text_service.h"
#include "presenter/sdl_handles.h"

namespace presenter {
namespace {

// A close-up's small box (44 x 32) less the label's inset.
constexpr LabelRoom kSmallBox{.largest = 12, .smallest = 9, .width = 38, .height = 26};

class LabelFitTest : public ::testing::Test {
 protected:
  TTF_Font* At(int px) {
    auto it = fonts.find(px);
    if (it == fonts.end()) {
      const auto file = text.FontFile("");
      it = fonts.emplace(px, FontPtr(file ? TTF_OpenFont(file->c_str(), px) : nullptr)).first;
    }
    return it->second.get();
  }
  int Width(int px, const std::string& line) {
    int w = 0, h = 0;
    return TTF_SizeUTF8(At(px), line.c_str(), &w, &h) == 0 ? w : 0;
  }
  LabelFit Fit(std::string_view label, const LabelRoom& room = kSmallBox) {
    return FitLabelLines([this](int px) { return At(px); }, label, room);
  }
  // Whole inside the room: no line wider, no more lines than it holds.
  ::testing::AssertionResult Inside(const LabelFit& fit, const LabelRoom& room = kSmallBox) {
    for (const std::string& line : fit.lines)
      if (Width(fit.px, line) > room.width) return ::testing::AssertionFailure() << line;
    const int tall = static_cast<int>(fit.lines.size()) * TTF_FontHeight(At(fit.px));
    if (tall > room.height) return ::testing::AssertionFailure() << tall << " px tall";
    return ::testing::AssertionSuccess();
  }
  static std::string Joined(const LabelFit& fit) {
    return std::accumulate(fit.lines.begin(), fit.lines.end(), std::string());
  }

  platform::Log log;
  platform::TextService text{log};
  std::map<int, FontPtr> fonts;  // closed before the text service ends
};

TEST_F(LabelFitTest, SmallerBeforeBrokenAndBrokenBetweenWordsBeforeWithinThem) {
  ASSERT_NE(At(12), nullptr);
  struct Case {
    const char* label;
    std::vector<std::string> lines;  // empty: broken within a word
    bool smaller;
  };
  const Case cases[] = {
      {"paper", {"paper"}, false},
      {"keycard", {"keycard"}, true},
      {"use_keycard", {"use_", "keycard"}, true},
      {"allseeingball", {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const LabelFit fit = Fit(c.label);
    EXPECT_TRUE(Inside(fit));
    EXPECT_GE(fit.px, kSmallBox.smallest);
    EXPECT_EQ(fit.px < kSmallBox.largest, c.smaller) << fit.px;
    EXPECT_EQ(Joined(fit), c.label);
    if (!c.lines.empty())
      EXPECT_EQ(fit.lines, c.lines);
    else
      EXPECT_EQ(fit.lines.size(), 2u);
  }
  // Of two sizes that fit, the larger.
  const int width = Width(11, "chamomile");
  EXPECT_EQ(Fit("chamomile", {.largest = 12, .smallest = 9, .width = width, .height = 26}).px, 11);
}

TEST_F(LabelFitTest, WhatCannotFitTakesTheSmallestSizeAndLosesNoCharacter) {
  ASSERT_NE(At(12), nullptr);
  // Cut at the bottom: its lines stay whole words where they can.
  const LabelFit words = Fit("a_b_c_d_e_f_g_h");
  EXPECT_EQ(words.px, kSmallBox.smallest);
  EXPECT_EQ(Joined(words), "a_b_c_d_e_f_g_h");
  const LabelFit long_word = Fit("scrollofknowledge_of_the_ancients");
  EXPECT_EQ(long_word.px, kSmallBox.smallest);
  EXPECT_EQ(Joined(long_word), "scrollofknowledge_of_the_ancients");
  for (const std::string& line : long_word.lines)
    EXPECT_LE(Width(9, line), kSmallBox.width) << line;
  // A label's own lines (an animation's frame) stay lines of their own.
  const LabelFit framed = Fit("clock\nframe 3/30", {.largest = 12, .smallest = 9, .width = 200});
  EXPECT_EQ(framed.lines, (std::vector<std::string>{"clock", "frame 3/30"}));
  EXPECT_EQ(framed.px, 12);
  // No room at all, or a multi-byte name: one character a line at worst.
  const LabelFit none = Fit("\u2192 d\u00e9j\u00e0", {.largest = 12, .smallest = 9, .width = 0});
  EXPECT_EQ(Joined(none), "\u2192 d\u00e9j\u00e0");
  // Without a font the label is its own lines, as it would be drawn.
  const LabelFit no_font = FitLabelLines([](int) { return nullptr; }, "use_keycard", kSmallBox);
  EXPECT_EQ(no_font.lines, (std::vector<std::string>{"use_keycard"}));
}

}  // namespace
}  // namespace presenter
