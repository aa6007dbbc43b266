/*
 * Draws the positions of the model as ring angles and animates the changes between them. Turn
 * moves one ring from its old position, while TurnAllTo starts from the angles now on the stage
 * and goes to those of the model, which must therefore be changed first. Both hand control back
 * through `end`. OpenDoor and ShowSolved leave the door in the same place, one with an animation
 * and one at once.
 */
#include "game/levels/levelext/mg_mgthingsofancestors/mgthingsofancestors_view.h"

#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "game/levels/common/content/content_actions.h"

namespace game::levelext {

using platform::Num;
using Model = RingsModel;

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr const char* kDoorSound = "audio/levelext/aud_hide_open3";
// Rings 1, 3 and 5 wiggle one way first, rings 2 and 4 the other.
constexpr double kWiggle = 0.03;

// `from` moved by whole turns to lie within half a turn of `to`.
double ShortFrom(double from, double to) {
  while (from - to > std::numbers::pi) from -= kTwoPi;
  while (to - from > std::numbers::pi) from += kTwoPi;
  // From position 7 to 0, 7/4 pi becomes -1/4 pi, so the ring goes an eighth forward and not seven
  // eighths back.
  return from;
}

}  // namespace

std::string RingsView::Ring(int ring) { return fmt::format("spr_mgthingsofancestors_item_{}", ring); }

ContentDeclaration RingsView::Content() {
  ContentDeclaration declared;
  for (int i = 1; i <= Model::kRings; ++i) declared.objects.push_back(Ring(i));
  for (const char* name : {kRoot, kDoor, kWheel, kWheelShadow}) declared.objects.push_back(name);
  return declared;
}

void RingsView::Lay(const Model& model) {
  for (int i = 1; i <= Model::kRings; ++i) {
    // Stopped first, so that a turn still under way does not write over the angle set next.
    stage_.Stop(Ring(i), Num::ang);
    stage_.Set(Ring(i), Num::ang, Model::Angle(model.Position(i)));
    stage_.SetInput(Ring(i), true);
  }
}

void RingsView::SpinWheel(double seconds) {
  for (const char* wheel : {kWheel, kWheelShadow})
    stage_.Animate(wheel, Num::ang, 0.0, -kTwoPi, seconds, MiniGameStage::kFade);
}

// The last step ends on a full turn, which is the start angle again.
void RingsView::Turn(int ring, int from, EndFn end) {
  const double a = Model::Angle(from);
  // Not wrapped: from position 7 this is a full 2 pi, so the ring moves on an eighth instead of
  // spinning back to 0.
  const double b = a + kTwoPi / Model::kPositions;
  const int to = (from + 1) % Model::kPositions;
  SpinWheel(kTurnTime);
  stage_.Animate(Ring(ring), Num::ang, a, b, kTurnTime, MiniGameStage::kFade,
                 [this, ring, to, end = std::move(end)] {
                   // Brings 2 pi back to 0, so that TurnAllTo, which compares plain angles, finds
                   // a ring at position 0 in its place.
                   stage_.Set(Ring(ring), Num::ang, Model::Angle(to));
                   if (end) end();
                 });
}

// The last key lies at kResetTime on the rest angle, so the wiggle is over when the timer of
// TurnAllTo runs out.
void RingsView::Wiggle(int ring, double rest) {
  const double d = ring % 2 == 1 ? -kWiggle : kWiggle;
  ContentActions(stage_.world(), kRoot)
      .Animate(Ring(ring), Num::ang,
               {{0.0, rest}, {0.125, rest + d}, {0.375, rest - d}, {kResetTime, rest}});
}

void RingsView::TurnAllTo(const Model& model, bool wiggle, EndFn end) {
  SpinWheel(kResetTime);
  for (int i = 1; i <= Model::kRings; ++i) {
    const double to = Model::Angle(model.Position(i));
    const double now = stage_.Get(Ring(i), Num::ang);
    if (std::abs(now - to) < 1e-9) {
      if (wiggle) Wiggle(i, to);
      continue;
    }
    stage_.Animate(Ring(i), Num::ang, ShortFrom(now, to), to, kResetTime, MiniGameStage::kFade);
  }
  // One timer ends the whole move, because a ring already in place starts no turn: with all five
  // there, no ring animation could call `end`.
  stage_.Timer(kResetTime, std::move(end));
}

void RingsView::OpenDoor(EndFn end) {
  stage_.Sound(kDoorSound);
  stage_.Animate(kDoor, Num::alp, 1.0, 0.0, kDoorTime, MiniGameStage::kFade);
  stage_.Move(kDoor, {0.0, 0.0}, {0.0, kDoorRise}, kDoorTime, std::move(end));
}

// A parent's input switch does not reach its children: each ring goes deaf.
void RingsView::ShowSolved() {
  stage_.SetInput(kRoot, false);
  for (int i = 1; i <= Model::kRings; ++i) stage_.SetInput(Ring(i), false);
  stage_.Stop(kDoor, Num::alp);
  stage_.Set(kDoor, Num::pos_y, kDoorRise);
  stage_.Set(kDoor, Num::alp, 0.0);
}

}  // namespace game::levelext
