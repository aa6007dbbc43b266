/*
 * Checks Ease(kind, t) at known points, at and beyond both ends, and for never falling in between.
 */
#include "platform/easing.h"

#include <limits>

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(EaseTest, CurvesByKind) {
  struct Case {
    int kind;
    double t, want;
  };
  // Kind 1 is t squared, kind 2 its mirror (1 - 0.5 * 0.5 = 0.75), kind 3 joins both halves (2 *
  // 0.25 * 0.25 = 0.125). Unknown kinds 7 and -1 return t.
  const Case cases[] = {
      {0, 0.25, 0.25}, {1, 0.5, 0.25},   {2, 0.5, 0.75}, {3, 0.25, 0.125},
      {3, 0.5, 0.5},   {3, 0.75, 0.875}, {7, 0.3, 0.3},  {-1, 0.6, 0.6},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(Ease(c.kind, c.t), c.want) << c.kind << " at " << c.t;
}

TEST(EaseTest, EveryKindRunsFromZeroToOneAndClamps) {
  for (int kind = 0; kind <= 4; ++kind) {
    EXPECT_DOUBLE_EQ(Ease(kind, 0.0), 0.0);
    EXPECT_DOUBLE_EQ(Ease(kind, 1.0), 1.0);
    EXPECT_DOUBLE_EQ(Ease(kind, -2.0), 0.0);
    EXPECT_DOUBLE_EQ(Ease(kind, 5.0), 1.0);
    double last = 0.0;
    for (int i = 1; i <= 20; ++i) {
      const double e = Ease(kind, i / 20.0);
      EXPECT_GE(e, last) << "kind " << kind;
      last = e;
    }
  }
  // Not-a-number must come out as the start value.
  EXPECT_DOUBLE_EQ(Ease(3, std::numeric_limits<double>::quiet_NaN()), 0.0);
}

}  // namespace
}  // namespace platform
