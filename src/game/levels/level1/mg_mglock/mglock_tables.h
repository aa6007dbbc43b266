#pragma once
// The two-ring lock's line positions and start layout.
#include <array>

#include "platform/geometry.h"

namespace game::level1::mglock {

inline constexpr int kSets = 2;
inline constexpr int kPieces = 8;
inline constexpr int kLines = 8;
// A turn lowers the turning ring's angle by one step; eight make a revolution.
inline constexpr double kTurnStep = 0.787;

// Where the piece of a line rests on the inner ring, and its spot on the
// turning ring, in the frame of the ring that carries it.
struct LineSpots {
  platform::Vec2 placed;
  platform::Vec2 start;
};

// [set][line - 1]
inline constexpr std::array<std::array<LineSpots, kLines>, kSets> kGameField = {{
    {{{{39, -54}, {72, -137}},
      {{55, -38}, {139, -70}},
      {{55, 38}, {139, 71}},
      {{40, 54}, {75, 139}},
      {{-37, 54}, {-72, 139}},
      {{-53, 54}, {-140, 89}},
      {{-53, -38}, {-139, -74}},
      {{-37, -54}, {-72, -137}}}},
    {{{{72, -137}, {108, -223}},
      {{139, -70}, {226, -105}},
      {{139, 71}, {226, 106}},
      {{72, 137}, {109, 223}},
      {{-69, 137}, {-104, 223}},
      {{-136, 71}, {-225, 107}},
      {{-136, -70}, {-223, -109}},
      {{-69, -137}, {-107, -223}}}},
}};

struct PieceStart {
  int line;
  double angle;
  platform::Vec2 drawoff;
};

// [set][index - 1]
inline constexpr std::array<std::array<PieceStart, kPieces>, kSets> kStartLayout = {{
    {{{3, -1.574, {0, 0}},
      {4, -1.574, {0, 0}},
      {1, 1.574, {0, 0}},
      {2, 1.574, {0, 0}},
      {7, -1.574, {0, 0}},
      {8, -1.574, {0, 20}},
      {5, 1.574, {0, 0}},
      {6, 1.574, {15, 0}}}},
    {{{8, -5.509, {25, 10}},
      {4, -1.574, {0, 0}},
      {6, -2.361, {-5, 15}},
      {2, 1.574, {0, 0}},
      {7, -1.574, {-2, 2}},
      {3, 2.361, {10, 25}},
      {5, 1.574, {-2, -2}},
      {1, -0.787, {-25, 10}}}},
}};

}  // namespace game::level1::mglock
