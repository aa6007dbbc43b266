/*
 * Draws the chalk figure from a ChalkModel that it only reads. Build measures the vertex points
 * and the chalk's home and clones the lines and buttons; the other methods address those clones by
 * number and rely on the measured points, so Build has to come first. Lay and ShowSolved put the
 * board in place at once, while MoveChalk, Stroke, Skip and Reset animate it and report their end
 * through a callback. Vertices and edges count from 1, hence the minus one at each look into
 * points_.
 */
#include "game/levels/levelext/mg_mgmagicopening/mgmagicopening_view.h"

#include <cmath>

#include <fmt/format.h>

#include "game/levels/common/content/content_actions.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game::levelext {

using platform::Num;
using platform::Vec2;
using Model = ChalkModel;

namespace {

// A hover light's full fade.
constexpr double kHoverTime = 0.3;

}  // namespace

std::string ChalkView::Point(int v) { return fmt::format("obj_mgmagicopening_point_{}", v); }
std::string ChalkView::Line(int k) { return fmt::format("obj_mgmagicopening_line_{}", k); }
std::string ChalkView::Stroke(int k) { return fmt::format("spr_mgmagicopening_line_{}", k); }
std::string ChalkView::Red(int k, int which) {
  return fmt::format("spr_mgmagicopening_line_red_{}_{}", which, k);
}
std::string ChalkView::Button(int v) { return fmt::format("obj_mgmagicopening_button_{}", v); }
std::string ChalkView::HoverLight(int v) {
  return fmt::format("anm_mgmagicopening_button_light_1_{}", v);
}
std::string ChalkView::Availability(int v) {
  return fmt::format("anm_mgmagicopening_button_light_2_{}", v);
}

// Names the vertex points, the templates with their sprites and lights, and the chalk. The
// numbered clones are left out because they exist only after Build.
ContentDeclaration ChalkView::Content() {
  ContentDeclaration declared;
  for (int v = 1; v <= Model::kVertices; ++v) declared.objects.push_back(Point(v));
  for (const char* name :
       {kRoot, kLineTemplate, "spr_mgmagicopening_line", "spr_mgmagicopening_line_red_1",
        "spr_mgmagicopening_line_red_2", kButtonTemplate, "anm_mgmagicopening_button_light_1",
        "anm_mgmagicopening_button_light_2", kChalk})
    declared.objects.push_back(name);
  return declared;
}

Vec2 ChalkView::Middle(int k) const {
  const ChalkEdge& e = Model::Edge(k);
  const Vec2 a = points_[e.a - 1];
  const Vec2 b = points_[e.b - 1];
  return {(a.x + b.x) / 2.0, (a.y + b.y) / 2.0};
}

double ChalkView::Length(int k) const {
  const ChalkEdge& e = Model::Edge(k);
  const Vec2 a = points_[e.a - 1];
  const Vec2 b = points_[e.b - 1];
  return std::hypot(b.x - a.x, b.y - a.y);
}

// The templates are deleted once cloned, so this runs once per world.
void ChalkView::Build() {
  if (built_) return;
  // Set before the work, so a vertex or template that is missing is traced once and not tried
  // again at the next call.
  built_ = true;
  platform::SceneGraph& scene = stage_.world().platform().scene();
  for (int v = 1; v <= Model::kVertices; ++v) {
    // A missing point leaves its vertex at (0, 0) and the loop goes on; the lines and button of
    // that vertex then sit by the root's origin.
    const auto at = scene.PlacementIn(Point(v), kRoot);
    if (!at) stage_.Trace(fmt::format("no vertex point {}", v));
    points_[v - 1] = at ? Vec2{at->x, at->y} : Vec2{};
  }
  if (const auto home = scene.PlacementIn(kChalk, kRoot)) chalk_home_ = {home->x, home->y};
  for (int k = 1; k <= Model::kEdges; ++k) {
    if (!scene.Exists(kLineTemplate) || !scene.Clone(kLineTemplate, fmt::format("_{}", k), kRoot))
      stage_.Trace(fmt::format("line {} not cloned", k));
    const ChalkEdge& e = Model::Edge(k);
    const Vec2 a = points_[e.a - 1];
    const Vec2 b = points_[e.b - 1];
    // The angle depends only on the two end points, so it is set once here; later steps change
    // just position, length and alpha. An edge from (0, 0) to (100, 100) gets pi / 4.
    stage_.Set(Line(k), Num::ang, std::atan2(b.y - a.y, b.x - a.x));
    for (int which = 1; which <= 2; ++which)
      stage_.Set(Red(k, which), Num::alp, Model::IsChord(k) ? 1.0 : 0.0);
  }
  for (int v = 1; v <= Model::kVertices; ++v) {
    if (!scene.Exists(kButtonTemplate) ||
        !scene.Clone(kButtonTemplate, fmt::format("_{}", v), kRoot))
      stage_.Trace(fmt::format("button {} not cloned", v));
    stage_.Set(Button(v), Num::pos_x, points_[v - 1].x);
    stage_.Set(Button(v), Num::pos_y, points_[v - 1].y);
    stage_.Set(HoverLight(v), Num::alp, 0.0);
  }
  stage_.Delete(kLineTemplate);
  stage_.Delete(kButtonTemplate);
}

// The stroke is placed by its middle and stretched to the edge: a length of 145 gives scale 0.5.
// Alpha and scale tracks stop first, or a running stroke or fade would write over the values set
// here.
void ChalkView::PlaceLine(int k, bool shown) {
  const Vec2 m = Middle(k);
  stage_.Stop(Line(k), Num::alp);
  stage_.Stop(Line(k), Num::scale_x);
  stage_.Set(Line(k), Num::pos_x, m.x);
  stage_.Set(Line(k), Num::pos_y, m.y);
  stage_.Set(Line(k), Num::scale_x, Length(k) / kStrokeLength);
  stage_.Set(Line(k), Num::alp, shown ? 1.0 : 0.0);
}

void ChalkView::Lay(const Model& model) {
  for (int k = 1; k <= Model::kEdges; ++k) PlaceLine(k, model.IsDrawn(k));
  // Vertex 0 means nothing is selected, so it must not reach points_; the chalk then lies at its
  // home.
  const Vec2 chalk = model.Selected() != 0 ? points_[model.Selected() - 1] : chalk_home_;
  stage_.Set(kChalk, Num::pos_x, chalk.x);
  stage_.Set(kChalk, Num::pos_y, chalk.y);
  stage_.Set(kChalk, Num::alp, 1.0);
  for (int v = 1; v <= Model::kVertices; ++v) {
    stage_.Set(Button(v), Num::alp, 1.0);
    stage_.Set(HoverLight(v), Num::alp, 0.0);
  }
  UpdateInput(model);
  UpdateLights(model, 0.0);
}

void ChalkView::UpdateInput(const Model& model) {
  for (int v = 1; v <= Model::kVertices; ++v) stage_.SetInput(Button(v), model.Clickable(v));
}

void ChalkView::UpdateLights(const Model& model, double seconds) {
  for (int v = 1; v <= Model::kVertices; ++v) {
    // The selected vertex stays lit even when it takes no click itself.
    const double level = model.Clickable(v) || model.Selected() == v ? kLit : kDim;
    // The running fade is stopped before the level is set, otherwise it would carry on from its
    // own values.
    if (seconds <= 0.0) {
      stage_.Stop(Availability(v), Num::alp);
      stage_.Set(Availability(v), Num::alp, level);
      continue;
    }
    stage_.Animate(Availability(v), Num::alp, stage_.Get(Availability(v), Num::alp), level,
                   seconds, MiniGameStage::kFade);
  }
}

void ChalkView::MoveChalk(int v, EndFn end) {
  const Vec2 from{stage_.Get(kChalk, Num::pos_x), stage_.Get(kChalk, Num::pos_y)};
  stage_.Move(kChalk, from, points_[v - 1], kSelectTime, std::move(end));
}

// Moving the line's middle from the starting vertex to the edge's middle while the length grows
// from 0 makes the stroke seem to come out of that vertex. This works from either end without
// touching the angle.
void ChalkView::Stroke(int k, int from, EndFn end) {
  const ChalkEdge& e = Model::Edge(k);
  const int to = e.a == from ? e.b : e.a;
  const Vec2 p = points_[from - 1];
  stage_.Set(Line(k), Num::alp, 1.0);
  stage_.Move(Line(k), p, Middle(k), kStrokeTime);
  stage_.Animate(Line(k), Num::scale_x, 0.0, Length(k) / kStrokeLength, kStrokeTime,
                 MiniGameStage::kFade);
  // Only the chalk's move carries the callback, so it runs once; line and chalk share kStrokeTime
  // and finish together.
  stage_.Move(kChalk, p, points_[to - 1], kStrokeTime, std::move(end));
}

void ChalkView::Hover(int v, bool entered) {
  const double now = stage_.Get(HoverLight(v), Num::alp);
  const double to = entered ? 1.0 : 0.0;
  // The time shrinks with the distance left, which keeps the fade's speed the same when the mouse
  // turns back midway: from 0.4 down to 0 takes 0.3 * 0.4 = 0.12 seconds.
  stage_.Animate(HoverLight(v), Num::alp, now, to, kHoverTime * std::abs(to - now),
                 MiniGameStage::kFade);
}

// Expects the model to have been skipped already, since it fades in the edges the model reports as
// drawn.
void ChalkView::Skip(const Model& model, EndFn end) {
  for (int k = 1; k <= Model::kEdges; ++k) {
    if (!model.IsDrawn(k)) continue;
    // Read before PlaceLine, which sets alpha to 0. A line drawn earlier thus goes from 1 to 1 and
    // does not blink.
    const double now = stage_.Get(Line(k), Num::alp);
    PlaceLine(k, false);
    stage_.Animate(Line(k), Num::alp, now, 1.0, kSkipTime, MiniGameStage::kFade);
  }
  for (int v = 1; v <= Model::kVertices; ++v) {
    stage_.SetInput(Button(v), false);
    stage_.Animate(Button(v), Num::alp, stage_.Get(Button(v), Num::alp), 0.0, kSkipTime / 2.0,
                   MiniGameStage::kFade);
  }
  // The lines take the longest, the buttons only half as long, so the callback waits for
  // kSkipTime.
  stage_.Timer(kSkipTime, std::move(end));
}

void ChalkView::Reset(EndFn end) {
  const ContentActions act(stage_.world(), kRoot);
  constexpr double kHalf = kResetTime / 2.0;
  for (int k = 1; k <= Model::kEdges; ++k)
    stage_.Animate(Line(k), Num::alp, stage_.Get(Line(k), Num::alp), 0.0, kHalf,
                   MiniGameStage::kFade);
  for (int v = 1; v <= Model::kVertices; ++v) {
    // Buttons take input from the start of the reset, not from its end, and without asking the
    // model.
    stage_.SetInput(Button(v), true);
    stage_.Animate(HoverLight(v), Num::alp, stage_.Get(HoverLight(v), Num::alp), 0.0, kHalf,
                   MiniGameStage::kFade);
    // Each light goes from its present level to 0 at 0.25 seconds and up to kLit at 0.5, when the
    // chalk reaches home.
    act.Animate(Availability(v), Num::alp,
                {{0.0, stage_.Get(Availability(v), Num::alp)}, {kHalf, 0.0}, {kResetTime, kLit}});
  }
  const Vec2 from{stage_.Get(kChalk, Num::pos_x), stage_.Get(kChalk, Num::pos_y)};
  stage_.Move(kChalk, from, chalk_home_, kResetTime);
  stage_.Timer(kResetTime, std::move(end));
}

void ChalkView::FadeChalk() {
  stage_.Animate(kChalk, Num::alp, 1.0, 0.0, 0.2, MiniGameStage::kFade);
}

// Needs no model: the solved board is the cycle without chords, so IsChord alone decides which
// lines show.
void ChalkView::ShowSolved() {
  stage_.SetInput(kRoot, false);
  for (int k = 1; k <= Model::kEdges; ++k) PlaceLine(k, !Model::IsChord(k));
  for (int v = 1; v <= Model::kVertices; ++v) {
    stage_.SetInput(Button(v), false);
    stage_.Set(Button(v), Num::alp, 0.0);
  }
  // A FadeChalk still running would otherwise set the alpha again after this.
  stage_.Stop(kChalk, Num::alp);
  stage_.Set(kChalk, Num::alp, 0.0);
}

}  // namespace game::levelext
