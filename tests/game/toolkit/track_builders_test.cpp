/*
 * Checks the key tracks built by Liquid and FallingSinusoidKeys against worked numbers, then plays
 * FallingSinusoid on a live sprite. The key checks need no clock, while the sprite's motion and
 * its end callback show only once the test advances the world's platform. Rejected parameters are
 * recognised by their text in the world's log.
 */
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/framework/toolkit_world.h"

namespace {

using platform::Num;
using testing_support::ToolkitWorld;

// GoogleTest constructs this anew for every test, so each starts with its own world; the check
// that no warning was logged covers only that test's calls.
class LdImplTrackBuilders : public ::testing::Test {
 protected:
  game::LdAnim& anim() { return w.ld().Anim; }
  ToolkitWorld w;
};

struct LiquidCase {
  double time;
  int count;
  double overlap;
  bool one_way;
  std::optional<double> overshoot, settle;
  // Per track: (time, value) of every key.
  std::vector<std::vector<std::pair<double, double>>> keys;
};

TEST_F(LdImplTrackBuilders, LiquidStaggersOverlappingTracks) {
  // With overlap 0.5 each of four tracks starts half a span after the last, so 2.5 spans fill 1
  // second: span 0.4, starts 0.2 apart. The one-way overshoot of 0.1 peaks at 1.1, 0.2 before the
  // track's end, then settles on 1.
  const std::vector<LiquidCase> cases = {
      {1, 4, 0.5, false, {}, {},
       {{{0, 0}, {0.01, 0}, {0.2, 1}, {0.4, 0}},
        {{0, 0}, {0.21, 0}, {0.4, 1}, {0.6, 0}},
        {{0, 0}, {0.41, 0}, {0.6, 1}, {0.8, 0}},
        {{0, 0}, {0.61, 0}, {0.8, 1}, {1.0, 0}}}},
      {2, 2, 0, true, 0.1, 0.2,
       {{{0, 0}, {0.01, 0}, {0.8, 1.1}, {1.0, 1}}, {{0, 0}, {1.01, 0}, {1.8, 1.1}, {2.0, 1}}}},
      {2, 2, 0, true, {}, {}, {{{0, 0}, {0.01, 0}, {1.0, 1}}, {{0, 0}, {1.01, 0}, {2.0, 1}}}},
  };
  for (const LiquidCase& c : cases) {
    const auto tracks = anim().Liquid(c.time, c.count,
                                      {.overlap = c.overlap,
                                       .one_way = c.one_way,
                                       .smooth_percent = c.overshoot,
                                       .smooth_time = c.settle});
    // The sizes must match before the loops index both lists, hence ASSERT rather than EXPECT.
    ASSERT_EQ(tracks.size(), c.keys.size());
    for (std::size_t i = 0; i < tracks.size(); ++i) {
      ASSERT_EQ(tracks[i].size(), c.keys[i].size()) << "track " << i;
      for (std::size_t k = 0; k < tracks[i].size(); ++k) {
        EXPECT_NEAR(tracks[i][k].time, c.keys[i][k].first, 1e-9) << i << "/" << k;
        EXPECT_NEAR(tracks[i][k].v[0], c.keys[i][k].second, 1e-9) << i << "/" << k;
        EXPECT_EQ(tracks[i][k].kind, 3);
      }
    }
  }
  EXPECT_FALSE(w.log().Contains("percentOverlay"));
  // An overlap of 1.5 is reported, yet both tracks are still returned.
  EXPECT_EQ(anim().Liquid(1, 2, {.overlap = 1.5}).size(), 2u);
  EXPECT_TRUE(w.log().Contains("Warning: ld.Anim.Liquid percentOverlay wrong value parameter"));
}

TEST_F(LdImplTrackBuilders, FallingSinusoidSettlesOnTheLargerValue) {
  // Swapping the two values gives the same curve: it starts at 0 and ends at 1 either way.
  for (const auto& [a, b] : {std::pair{1.0, 0.0}, std::pair{0.0, 1.0}}) {
    const auto keys = game::toolkit::FallingSinusoidKeys(a, b, 1.0, 1, 0);
    ASSERT_EQ(keys.size(), 21u);
    EXPECT_DOUBLE_EQ(keys.front().v[0], 0.0);
    EXPECT_NEAR(keys[6].v[0], 1.21, 0.01);  // 0.3 of the time
    EXPECT_NEAR(keys.back().v[0], 1.0, 1e-9);
  }
  // Doubling the fourth argument adds 20 keys: 20 * 1 + 1 = 21, 20 * 2 + 1 = 41.
  EXPECT_EQ(game::toolkit::FallingSinusoidKeys(0, 1, 1, 2, 0).size(), 41u);

  w.Make(platform::ObjectKind::Spr, "a");
  int ends = 0;
  game::SinusoidParams params;
  params.time = 2.0;
  params.func_end = [&] { ++ends; };
  anim().FallingSinusoid("a", 0.5, 1.0, "scale", params);
  w.platform->Advance(1.0);
  EXPECT_EQ(ends, 0);
  // The clock now stands at 2.05, just past the 2-second run, so the callback has fired once.
  w.platform->Advance(1.05);
  EXPECT_EQ(ends, 1);
  EXPECT_NEAR(w.scene().GetNum("a", Num::scale_y), 1.0, 1e-9);
  anim().FallingSinusoid("a", 0, 1, "alp", game::SinusoidParams{});
  EXPECT_TRUE(w.log().Contains("Error: in FallingSinusoid anim_param not correct"));
}

}  // namespace
