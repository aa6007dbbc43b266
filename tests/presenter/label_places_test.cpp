/*
 * Checks the record of where a frame's texts and labels stand, which tells whether a new label may
 * go somewhere and whether a shape holds a text. The first test walks through fixed boxes by hand.
 * The second feeds the same random boxes to LabelPlaces and to Plain, a model that searches
 * linearly, and demands equal answers along the way.
 */
#include "presenter/label_places.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>
#include <vector>

namespace presenter {
namespace {

using platform::Rect;

TEST(LabelPlaces, ShapesHideTextsDrawnBeforeThemWholeAndLabelsInPart) {
  LabelPlaces places;
  places.Begin();
  places.AddText({100, 100, 40, 10}, 1);  // a caption drawn early
  places.AddText({300, 100, 40, 10}, 9);  // one drawn after the shape below
  EXPECT_TRUE(places.HoldsText({90, 90, 60, 30}));
  EXPECT_FALSE(places.Free({120, 95, 30, 10}));
  places.TakeLabel({500, 500, 50, 12});
  EXPECT_FALSE(places.Free({540, 505, 30, 10}));

  // Both texts lie within 80..480 by 80..140, so the order alone decides: 1 is below 5 and goes, 9
  // stays.
  places.Cover({80, 80, 400, 60}, 5);  // hides the first text, not the later one
  places.Cover({545, 505, 5, 5}, 6);   // hides a corner of the label
  EXPECT_FALSE(places.HoldsText({90, 90, 60, 30}));
  EXPECT_TRUE(places.HoldsText({290, 90, 60, 30}));
  EXPECT_TRUE(places.Free({540, 505, 30, 10}));

  places.Veil(10);
  EXPECT_FALSE(places.HoldsText({290, 90, 60, 30}));
  places.Begin();
  EXPECT_TRUE(places.Free({0, 0, 5000, 5000}));
}

// The places as plainly defined: every text and label asked in turn.
struct Plain {
  struct Text {
    Rect box;
    std::size_t order;
  };
  std::vector<Text> texts;
  std::vector<Rect> labels;
  // The comparisons are strict, so boxes that merely touch do not overlap. A box from -inf with
  // width inf has a NaN right edge, which fails the comparison, so it overlaps nothing.
  static bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
  }
  static bool Inside(const Rect& i, const Rect& o) {
    return i.x >= o.x && i.y >= o.y && i.x + i.w <= o.x + o.w && i.y + i.h <= o.y + o.h;
  }
  bool Free(const Rect& b) const {
    return std::none_of(labels.begin(), labels.end(), [&](const Rect& r) { return Overlap(b, r); }) &&
           std::none_of(texts.begin(), texts.end(), [&](const Text& t) { return Overlap(b, t.box); });
  }
  bool Holds(const Rect& s) const {
    return std::any_of(texts.begin(), texts.end(), [&](const Text& t) { return s.Contains(t.box.Center()); });
  }
  // A label goes at the slightest overlap, whatever the order; a text must lie wholly inside and
  // be drawn earlier.
  void Cover(const Rect& b, std::size_t order) {
    std::erase_if(labels, [&](const Rect& r) { return Overlap(r, b); });
    std::erase_if(texts, [&](const Text& t) { return t.order < order && Inside(t.box, b); });
  }
};

TEST(LabelPlaces, AgreeWithAskingEveryBoxAnywhereOnOrOffTheScreen) {
  // The fixed seed and the left-to-right evaluation of the braced lists below make a failing frame
  // and order repeatable.
  std::mt19937 random(7);
  const auto pick = [&](double lo, double hi) { return std::uniform_real_distribution<>(lo, hi)(random); };
  const double inf = std::numeric_limits<double>::infinity();
  const auto box = [&]() -> Rect {
    switch (random() % 12) {
      case 0:
        return {pick(-9000, -200), pick(-300, 3000), pick(1, 9000), pick(1, 200)};  // far left, wide
      case 1:
        return {pick(2500, 9000), pick(1500, 5000), pick(1, 80), pick(1, 80)};  // past the grid
      case 2:
        return {-inf, pick(0, 700), inf, 20};
      case 3:
        return {pick(0, 1300), pick(0, 700), -pick(1, 80), pick(1, 40)};  // given backwards
      default:
        return {pick(-100, 1400), pick(-100, 800), pick(1, 120), pick(1, 60)};
    }
  };
  for (int frame = 0; frame < 40; ++frame) {
    LabelPlaces places;
    Plain plain;
    places.Begin();
    for (std::size_t order = 0; order < 200; ++order) {
      const Rect b = box();
      places.AddText(b, order);
      // The model leaves out texts without a positive size, so LabelPlaces must ignore them too.
      // Backwards boxes still arrive as covers and queries.
      if (b.w > 0 && b.h > 0) plain.texts.push_back({b, order});
    }
    // Texts have orders up to 199, so a cover at 0 can hide none of them and one from 200 on can
    // hide any.
    for (std::size_t order = 0; order < 400; ++order) {
      const Rect b = box();
      switch (random() % 4) {
        case 0:
          places.Cover(b, order);
          plain.Cover(b, order);
          break;
        case 1:
          ASSERT_EQ(places.HoldsText(b), plain.Holds(b)) << frame << " " << order;
          break;
        default:
          ASSERT_EQ(places.Free(b), plain.Free(b)) << frame << " " << order;
          if (plain.Free(b)) {
            places.TakeLabel(b);
            plain.labels.push_back(b);
          }
      }
    }
  }
}

}  // namespace
}  // namespace presenter
