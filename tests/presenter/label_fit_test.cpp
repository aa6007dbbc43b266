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

TEST_F(LabelFitTest, SmallerBeforeBrokenAndBrokenOnlyBetweenWords) {
  ASSERT_NE(At(12), nullptr);
  struct Case {
    const char* label;
    std::vector<std::string> lines;
    bool smaller;
    bool inside;  // false: one word wider than the room, drawn whole
  };
  const Case cases[] = {
      {"paper", {"paper"}, false, true},
      {"keycard", {"keycard"}, true, true},
      {"use_keycard", {"use_", "keycard"}, true, true},
      {"allseeingball", {"allseeingball"}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const LabelFit fit = Fit(c.label);
    EXPECT_EQ(bool(Inside(fit)), c.inside);
    EXPECT_GE(fit.px, kSmallBox.smallest);
    EXPECT_EQ(fit.px < kSmallBox.largest, c.smaller) << fit.px;
    EXPECT_EQ(fit.lines, c.lines);
  }
  // Of two sizes that fit, the larger.
  const int width = Width(11, "chamomile");
  EXPECT_EQ(Fit("chamomile", {.largest = 12, .smallest = 9, .width = width, .height = 26}).px, 11);
}

TEST_F(LabelFitTest, WhatCannotFitTakesTheSmallestSizeAndKeepsWholeWordsOnWholeLines) {
  ASSERT_NE(At(12), nullptr);
  const int line_h = TTF_FontHeight(At(9));
  const std::size_t held = static_cast<std::size_t>(kSmallBox.height / line_h);
  // Too many lines: those the room holds, each of whole words.
  const LabelFit words = Fit("a_b_c_d_e_f_g_h_i_j_k_l_m_n_o_p");
  EXPECT_EQ(words.px, kSmallBox.smallest);
  EXPECT_EQ(words.lines.size(), held);
  EXPECT_TRUE(Inside(words));
  EXPECT_EQ(words.lines.front().substr(0, 2), "a_");
  const LabelFit long_word = Fit("scrollofknowledge_of_the_ancients");
  EXPECT_EQ(long_word.px, kSmallBox.smallest);
  EXPECT_EQ(long_word.lines.front(), "scrollofknowledge_");
  EXPECT_LE(long_word.lines.size(), held);
  // A label's own lines (an animation's frame) stay lines of their own.
  const LabelFit framed = Fit("clock\nframe 3/30", {.largest = 12, .smallest = 9, .width = 200});
  EXPECT_EQ(framed.lines, (std::vector<std::string>{"clock", "frame 3/30"}));
  EXPECT_EQ(framed.px, 12);
  // No room at all, or a multi-byte name: whole words still.
  const LabelFit none = Fit("\u2192 d\u00e9j\u00e0", {.largest = 12, .smallest = 9, .width = 0});
  EXPECT_EQ(Joined(none), "\u2192 d\u00e9j\u00e0");
  EXPECT_EQ(none.lines, (std::vector<std::string>{"\u2192 ", "d\u00e9j\u00e0"}));
  // Without a font the label is its own lines, as it would be drawn.
  const LabelFit no_font = FitLabelLines([](int) { return nullptr; }, "use_keycard", kSmallBox);
  EXPECT_EQ(no_font.lines, (std::vector<std::string>{"use_keycard"}));
}

}  // namespace
}  // namespace presenter
