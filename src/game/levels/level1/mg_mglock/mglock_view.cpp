/*
 * Puts the lock's pieces, rings, numbers and glows on the stage by object name, taking progress
 * from the model and positions from the tables. Pieces of set s start on ring s + 1 and, once
 * placed, belong to ring s. Lay rebuilds pieces, clicks and line numbers from the model, while
 * TurnRing, Slide and GlowTo animate single changes. The view keeps no state of its own beyond the
 * stage reference, so ring angles and parents are read back from the stage. A number's angle
 * follows from its piece and ring, so those are set before it.
 */
#include "game/levels/level1/mg_mglock/mglock_view.h"

#include <fmt/format.h>

#include "game/levels/level1/mg_mglock/mglock_tables.h"

namespace game::level1 {

using platform::Num;
using namespace mglock;

namespace {

constexpr double kTurnSeconds = 0.4;
constexpr double kSlideSeconds = 0.25;
constexpr double kGlowSeconds = 0.2;
// The pieces' side in the scene data; each is drawn from its position on.
constexpr double kPieceSize = 36.0;

// The tables count a growing angle counter-clockwise on screen, as the
// toolkit does; the scene turns it clockwise. Only so does a piece on its
// own line stand in line with its place on the inner ring.
double OnScreen(double table_angle) { return -table_angle; }

}  // namespace

// Sets and pieces count from 1 in object names, and the table lookups below subtract 1 from each.
std::string MglockView::Piece(int set, int index) {
  return fmt::format("spr_mglock_obj{}_{}", set, index);
}

std::string MglockView::Label(int set, int index) {
  return fmt::format("txt_mglock_obj{}_{}", set, index);
}

std::string MglockView::LineMark(int set, int line) {
  return fmt::format("txt_mglock_line{}_{}", set, line);
}

std::string MglockView::Ring(int ring) { return fmt::format("spr_mglock_{}round", ring); }

std::string MglockView::TurnWord(int ring) { return fmt::format("txt_mglock_{}round", ring); }

// Numbers, line marks and turn words are not declared here; the code that sets them tests Exists
// first, so a scene may lack them.
ContentDeclaration MglockView::Content() {
  ContentDeclaration declared;
  for (int s = 1; s <= kSets; ++s)
    for (int j = 1; j <= kPieces; ++j) declared.objects.push_back(Piece(s, j));
  for (int ring = 1; ring <= 3; ++ring) declared.objects.push_back(Ring(ring));
  declared.objects.push_back(Glow(Ring(2)));
  declared.objects.push_back(Glow(Ring(3)));
  declared.objects.push_back(kGroup);
  return declared;
}

void MglockView::Lay(const MglockModel& model) {
  // The rings first: a piece's number is turned back against its ring.
  stage_.Set(Ring(2), Num::ang, 0.0);
  stage_.Set(Ring(3), Num::ang, 0.0);
  for (int s = 1; s <= kSets; ++s)
    for (int j = 1; j <= kPieces; ++j) {
      if (model.Placed(s, j))
        PlacePlaced(s, j);
      else
        PlaceStart(s, j, s == model.stage());
    }
  // Comes after the pieces: rings take clicks by stage alone, not by which pieces are placed.
  SetRingInputs(model.stage());
  ShowLineMarks(model);
}

// Piece j belongs on line j, so its own index picks the spot; PlaceStart takes the line from the
// start table instead.
void MglockView::PlacePlaced(int set, int index) {
  const std::string piece = Piece(set, index);
  stage_.PlaceIn(piece, Ring(set), kGameField[set - 1][index - 1].placed);
  stage_.Set(piece, Num::ang, 0.0);
  SetDrawOffset(set, index, {0.0, 0.0});
  stage_.SetInput(piece, false);
  // Needs the new parent and angle already set. With the piece at 0 and its ring at 1.2, the
  // number gets -1.2.
  KeepNumberUpright(set, index);
  // The piece fills its place: its number is the line's.
  if (stage_.Exists(LineMark(set, index))) stage_.Set(LineMark(set, index), Num::alp, 0.0);
}

void MglockView::PlaceStart(int set, int index, bool input) {
  const std::string piece = Piece(set, index);
  const PieceStart& start = kStartLayout[set - 1][index - 1];
  // The spot comes from the line the piece starts on, which need not be its own line.
  stage_.PlaceIn(piece, Ring(set + 1), kGameField[set - 1][start.line - 1].start);
  stage_.Set(piece, Num::ang, OnScreen(start.angle));
  SetDrawOffset(set, index, start.drawoff);
  stage_.SetInput(piece, input);
  KeepNumberUpright(set, index);
}

void MglockView::ShowLineMarks(const MglockModel& model) {
  for (int s = 1; s <= kSets; ++s)
    for (int line = 1; line <= kLines; ++line) {
      const std::string mark = LineMark(s, line);
      if (!stage_.Exists(mark)) continue;
      // Piece and line share an index, so Placed(s, line) tells whether that line is filled.
      const bool shown = s == model.stage() && !model.Placed(s, line);
      stage_.Set(mark, Num::alp, shown ? 1.0 : 0.0);
    }
}

void MglockView::SetDrawOffset(int set, int index, platform::Vec2 offset) {
  const std::string piece = Piece(set, index);
  stage_.Set(piece, Num::drawoff_x, offset.x);
  stage_.Set(piece, Num::drawoff_y, offset.y);
  const std::string label = Label(set, index);
  if (!stage_.Exists(label)) return;
  // The number is positioned inside the piece, so it must follow the draw offset. Half of 36 is
  // 18: an offset of (-18, -18) puts the number at (0, 0), an offset of (0, 0) at (18, 18).
  stage_.Set(label, Num::pos_x, offset.x + kPieceSize / 2);
  stage_.Set(label, Num::pos_y, offset.y + kPieceSize / 2);
}

void MglockView::KeepNumberUpright(int set, int index) {
  const std::string piece = Piece(set, index);
  const std::string label = Label(set, index);
  if (!stage_.Exists(label)) return;
  const std::string ring = stage_.ParentOf(piece);
  const double ring_angle = stage_.Exists(ring) ? stage_.Get(ring, Num::ang) : 0.0;
  // Angles add up from ring to piece to number, so the negated sum cancels them: piece 0.5 and
  // ring 0.2 give -0.7. A parent that does not exist counts as angle 0.
  stage_.Set(label, Num::ang, -(stage_.Get(piece, Num::ang) + ring_angle));
}

// Only the ring that turns now says so.
void MglockView::SetRingInputs(int stage) {
  // Ring 1 takes no clicks at any stage. Stage 1 opens ring 2 and stage 2 opens ring 3; any other
  // stage opens none.
  stage_.SetInput(Ring(1), false);
  for (int ring = 2; ring <= 3; ++ring) {
    stage_.SetInput(Ring(ring), stage == ring - 1);
    const std::string word = TurnWord(ring);
    if (stage_.Exists(word)) stage_.Set(word, Num::alp, stage == ring - 1 ? 1.0 : 0.0);
  }
}

void MglockView::InputOff() {
  stage_.SetInput(kGroup, false);
  for (int ring = 1; ring <= 3; ++ring) stage_.SetInput(Ring(ring), false);
  for (int s = 1; s <= kSets; ++s)
    for (int j = 1; j <= kPieces; ++j) stage_.SetInput(Piece(s, j), false);
}

// Undoes the sign change of TurnRing, so the result can be passed back to it as an angle in the
// tables' sense.
double MglockView::RingAngle(int ring) const { return OnScreen(stage_.Get(Ring(ring), Num::ang)); }

void MglockView::TurnRing(int ring, double from, double to, EndFn end) {
  const std::string name = Ring(ring);
  // Signed, and in screen sense. A turn from 0 to -1.0 in the tables runs from 0 to 1.0 on screen,
  // so a number at 0.3 goes to -0.7.
  const double turn = OnScreen(to) - OnScreen(from);
  // The numbers of the pieces it carries turn back as much, and stay upright.
  for (int s = 1; s <= kSets; ++s)
    for (int j = 1; j <= kPieces; ++j) {
      const std::string label = Label(s, j);
      // The stage's parent decides which pieces ride along, so both placed pieces and waiting ones
      // are caught if they sit on this ring.
      if (stage_.ParentOf(Piece(s, j)) != name || !stage_.Exists(label)) continue;
      const double upright = stage_.Get(label, Num::ang);
      stage_.Animate(label, Num::ang, upright, upright - turn, kTurnSeconds, MiniGameStage::kMove);
    }
  // Same duration and easing as the numbers, or they would tilt during the turn. Only the ring
  // carries the callback, so it is passed on once.
  stage_.Animate(name, Num::ang, OnScreen(from), OnScreen(to), kTurnSeconds, MiniGameStage::kMove,
                 std::move(end));
}

// The spoke is the line the piece moves along and may differ from its index. The same two spots
// serve both ways, so an outward slide retraces the inward one.
void MglockView::Slide(int set, int index, int spoke, bool inward, EndFn end) {
  const LineSpots& spots = kGameField[set - 1][spoke - 1];
  const platform::Vec2 from = inward ? spots.start : spots.placed;
  const platform::Vec2 to = inward ? spots.placed : spots.start;
  stage_.Move(Piece(set, index), from, to, kSlideSeconds, std::move(end));
}

void MglockView::GlowTo(const std::string& ring, double alpha) {
  const std::string glow = Glow(ring);
  if (!stage_.Exists(glow)) return;
  // Starts from the current alpha, so a glow reversed halfway does not jump.
  stage_.Animate(glow, Num::alp, stage_.Get(glow, Num::alp), alpha, kGlowSeconds,
                 MiniGameStage::kFade);
}

}  // namespace game::level1
