/*
 * Pins the rules behind a bot's click on one object, with plain values and no running game. A
 * chain counts the tries in a row on that object, and the count together with two limits selects
 * the stage: plain clicks, a twin object, a scan, a direct handler call, then refusal. The
 * remaining tests cover where a click lands and which offsets a scan probes, in order.
 */
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/shared/cheater/bot/click_chain.h"
#include "game/shared/cheater/bot/click_geometry.h"

namespace {

using game::bot::ClickChain;
using game::bot::ClickPoint;
using game::bot::ClickStage;
using game::bot::ProbeOffsets;
using game::bot::StageOf;
using platform::Rect;
using platform::Vec2;

// The chain remembers the last name, not a tally per object, so coming back to "a" after "b"
// starts at 0 again instead of 2.
TEST(ClickEscalation, ARowOnOneObjectCountsOnlyItsOwnLastTries) {
  ClickChain chain;
  EXPECT_EQ(chain.Enter("a"), 0);
  EXPECT_EQ(chain.Enter("a"), 1);
  EXPECT_EQ(chain.Enter("b"), 0);
  EXPECT_EQ(chain.Enter("a"), 0);
}

TEST(ClickEscalation, TriesEscalateFromClicksToTwinScanHandlersAndRefusal) {
  using S = ClickStage;
  // With limits {4, 6}, tries 0 to 2 are ordinary, try 3 (the last below the first limit) goes to
  // the twin, 4 scans, 5 calls handlers and 6 is refused.
  const std::vector<S> defaults = {S::Ordinary, S::Ordinary, S::Ordinary, S::Twin,
                                   S::Scan,     S::Handlers, S::Refused};
  for (int n = 0; n < 7; ++n) EXPECT_EQ(StageOf(n, {4, 6}), defaults[n]) << n;
  // With equal limits the stop test comes first: no scan, no handler call.
  const std::vector<S> tight = {S::Ordinary, S::Ordinary, S::Ordinary, S::Twin, S::Refused};
  for (int n = 0; n < 5; ++n) EXPECT_EQ(StageOf(n, {4, 4}), tight[n]) << n;
  EXPECT_EQ(game::bot::TwinName("obj_iprheassummoning_soulsummoningspell"),
            "gfx_iprheassummoning_soulsummoningspell");
}

TEST(ClickEscalation, TheClickPointFollowsTheInputRectangle) {
  struct Case {
    double angle;
    std::optional<Rect> rect;
    Vec2 expected;
  };
  const double quarter = std::numbers::pi / 2.0;
  for (const Case& c : std::vector<Case>{{0.0, std::nullopt, {100, 100}},
                                         {0.0, Rect{-20, -20, 40, 40}, {100, 100}},
                                         {0.0, Rect{0, 0, 30, 30}, {115, 115}},
                                         // A quarter turn counterclockwise on screen.
                                         {quarter, Rect{0, 0, 30, 30}, {115, 85}}}) {
    // The click aims at the rectangle's centre, turned with the object. For the quarter turn the
    // centre (15, 15) becomes (15, -15), as y grows downwards, which gives (115, 85).
    const Vec2 p = ClickPoint({.position = {100, 100}, .angle = c.angle, .input_rect = c.rect});
    EXPECT_NEAR(p.x, c.expected.x, 1e-9) << c.angle;
    EXPECT_NEAR(p.y, c.expected.y, 1e-9) << c.angle;
  }
}

TEST(ClickEscalation, TheScanProbesLinesThenAGridFromTheMiddleOut) {
  const std::vector<Vec2> probes = ProbeOffsets(100, 100);
  // Six line probes come first, three down and three across, so the middle is tried twice; the
  // other 400 are the grid, starting at index 6.
  ASSERT_EQ(probes.size(), 406u);
  const std::vector<Vec2> lines = {{0, -10}, {0, 0}, {0, 10}, {-10, 0}, {0, 0}, {10, 0}};
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_DOUBLE_EQ(probes[i].x, lines[i].x) << i;
    EXPECT_DOUBLE_EQ(probes[i].y, lines[i].y) << i;
  }
  EXPECT_DOUBLE_EQ(probes[6].x, -5);
  EXPECT_DOUBLE_EQ(probes[6].y, -5);
  EXPECT_DOUBLE_EQ(probes.back().x, 50);
  EXPECT_DOUBLE_EQ(probes.back().y, 50);
  // w = 35: step 4, half step 2, so the grid's x factors are -2 and 2.
  const std::vector<Vec2> narrow = ProbeOffsets(35, 10);
  // Index 26 is the first grid probe, after 21 + 5 line probes. The three y values run before x
  // moves on, so x = 2 first appears at index 29.
  ASSERT_EQ(narrow.size(), 21u + 5u + 10u * 8u * 2u * 3u);
  EXPECT_DOUBLE_EQ(narrow[26].x, -2);
  EXPECT_DOUBLE_EQ(narrow[26].y, -1);
  EXPECT_DOUBLE_EQ(narrow[29].x, 2);
  // A small object: a step of 1 and a half step of 1 take -1, 0 and 1.
  EXPECT_EQ(ProbeOffsets(5, 5).size(), 11u + 11u + 5u * 5u * 9u);
}

}  // namespace
