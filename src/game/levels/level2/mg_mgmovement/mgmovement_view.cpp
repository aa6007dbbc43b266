/*
 * Draws the relief by showing and hiding named stage objects, the names built from a segment, its
 * states or an arrow's id. A move takes two calls: StartMove hides the old pictures and plays the
 * transitions, and EndMove, given the same move, shows the new pictures and hides the transitions.
 * Lay sets the segments straight from the model, with no animation.
 */
#include "game/levels/level2/mg_mgmovement/mgmovement_view.h"

#include <fmt/format.h>

namespace game::level2 {

using platform::Num;
using Model = MovementModel;

namespace {

// The opened relief's shown frame.
constexpr double kOpenedFrame = 300;

}  // namespace

std::string MovementView::Element(int segment, int state) {
  return fmt::format("spr_mgmovement_element{}_{}", segment, state);
}

std::string MovementView::Transition(const SegmentStep& step) {
  return fmt::format("anm_mgmovement_{}_{}-{}", step.segment, step.from, step.to);
}

std::string MovementView::Arrow(std::string_view id) {
  return fmt::format("spr_mg_mgmovement_arrow_{}", id);
}

// The names come from the model's own tables, so an arrow added there is declared with no change
// here.
ContentDeclaration MovementView::Content() {
  ContentDeclaration declared;
  for (int i = 1; i <= Model::kSegments; ++i)
    for (int v = 1; v <= Model::kStates; ++v) declared.objects.push_back(Element(i, v));
  for (const SegmentStep& step : Model::AllSteps()) declared.objects.push_back(Transition(step));
  for (const MovementArrow& arrow : Model::Arrows()) declared.objects.push_back(Arrow(arrow.id));
  for (const char* name : {kArrows, kElements, kAnims, kTasks, kOpen})
    declared.objects.push_back(name);
  return declared;
}

void MovementView::Lay(const Model& model) {
  for (int i = 1; i <= Model::kSegments; ++i)
    for (int v = 1; v <= Model::kStates; ++v)
      stage_.Set(Element(i, v), Num::alp, model.State(i) == v ? 1.0 : 0.0);
  for (const SegmentStep& step : Model::AllSteps()) stage_.Set(Transition(step), Num::alp, 0.0);
}

void MovementView::ShowArrow(std::string_view id, bool shown) {
  stage_.Set(Arrow(id), Num::alp, shown ? 1.0 : 0.0);
}

void MovementView::StartMove(const std::vector<SegmentStep>& move, EndFn end) {
  // An empty move returns without calling `end`, so nothing may wait for it then.
  if (move.empty()) return;
  for (const SegmentStep& s : move) stage_.Set(Element(s.segment, s.from), Num::alp, 0.0);
  // Starts at 1 because the own segment is at the front: for 1L, segment 5 plays first and segment
  // 1 last. Only that last one carries `end`, so a move has one end and not one per segment.
  for (std::size_t k = 1; k < move.size(); ++k) {
    stage_.Trace(fmt::format("plays {}", Transition(move[k])));
    stage_.PlayAnim(Transition(move[k]), {});
  }
  stage_.Trace(fmt::format("plays {}", Transition(move.front())));
  stage_.PlayAnim(Transition(move.front()), std::move(end));
}

// For 1R with segment 1 in state 3, the picture of state 1 appears and the transition 3-1 goes.
void MovementView::EndMove(const std::vector<SegmentStep>& move) {
  for (const SegmentStep& s : move) {
    stage_.Set(Element(s.segment, s.to), Num::alp, 1.0);
    stage_.Set(Transition(s), Num::alp, 0.0);
  }
}

// The eight arrows lose their input with their group's: here a parent's
// input switch does not reach its children.
void MovementView::HidePuzzle() {
  stage_.SetInput(kArrows, false);
  for (const MovementArrow& arrow : Model::Arrows()) {
    stage_.SetInput(Arrow(arrow.id), false);
    ShowArrow(arrow.id, false);
  }
  for (const char* group : {kElements, kAnims, kTasks}) stage_.Set(group, Num::alp, 0.0);
}

void MovementView::ShowOpened() {
  stage_.Set(kOpen, Num::alp, 1.0);
  stage_.Set(kOpen, Num::frame, kOpenedFrame);
}

}  // namespace game::level2
