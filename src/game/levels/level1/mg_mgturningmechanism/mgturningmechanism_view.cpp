/*
 * Turns the mechanism's state into changes of named stage objects: angles for the elements,
 * opacity for signs and glows, and a frame for the win animation. Object names are built from
 * numbers that start at 1, and the model is read but not changed. Restoring elements or signs
 * stops their animation and sets the value at once, while turns and sign fades are animated and
 * hand their end callback to the stage.
 */
#include "game/levels/level1/mg_mgturningmechanism/mgturningmechanism_view.h"

#include <fmt/format.h>

namespace game::level1 {

using platform::Num;
using Model = MgturningmechanismModel;

namespace {

constexpr double kTurnSeconds = 0.5;
constexpr double kGlowSeconds = 0.25;
constexpr double kSignSeconds = 1.0;
constexpr int kLastFrame = 999;

}  // namespace

std::string MgturningmechanismView::Element(int i) {
  return fmt::format("spr_mgturningmechanism_elem_{}", i);
}

std::string MgturningmechanismView::Sign(int k) {
  return fmt::format("spr_mgturningmechanism_add_{}", k);
}

ContentDeclaration MgturningmechanismView::Content() {
  ContentDeclaration declared;
  for (int i = 1; i <= Model::kElements; ++i) {
    declared.objects.push_back(Element(i));
    declared.objects.push_back(Button(i));
    declared.objects.push_back(Glow(i));
  }
  for (int k = 1; k <= Model::kSigns; ++k) declared.objects.push_back(Sign(k));
  declared.objects.push_back(kBack);
  return declared;
}

void MgturningmechanismView::SetElements(const Model& model) {
  for (int i = 1; i <= Model::kElements; ++i) {
    // A turn still running would otherwise go on changing the angle set below.
    stage_.Stop(Element(i), Num::ang);
    SetAngle(i, Model::Angle(i, model.Position(i)));
  }
}

void MgturningmechanismView::SetAngle(int element, double angle) {
  stage_.Set(Element(element), Num::ang, angle);
}

void MgturningmechanismView::Turn(int element, double to, EndFn end) {
  const std::string name = Element(element);
  // Starts from the angle on the stage, not from a table value, so the turn begins without a jump.
  stage_.Animate(name, Num::ang, stage_.Get(name, Num::ang), to, kTurnSeconds, MiniGameStage::kMove,
                 std::move(end));
}

void MgturningmechanismView::LightSign(int sign, EndFn end) {
  stage_.Animate(Sign(sign), Num::alp, 0.0, 1.0, kSignSeconds, MiniGameStage::kFade,
                 std::move(end));
}

void MgturningmechanismView::ShowSigns(const Model& model) {
  // Signs that are dark in the model are left as they are.
  for (int k = 1; k <= Model::kSigns; ++k)
    if (model.Lit(k)) {
      stage_.Stop(Sign(k), Num::alp);
      stage_.Set(Sign(k), Num::alp, 1.0);
    }
}

void MgturningmechanismView::DarkenSigns() {
  for (int k = 1; k <= Model::kSigns; ++k) {
    stage_.Stop(Sign(k), Num::alp);
    stage_.Set(Sign(k), Num::alp, 0.0);
  }
}

void MgturningmechanismView::GlowTo(int element, double alpha) {
  const std::string glow = Glow(element);
  if (!stage_.Exists(glow)) return;
  // Alpha 1 fades from 0 to 1 and alpha 0 from 1 to 0, whatever the glow shows at the moment.
  stage_.Animate(glow, Num::alp, 1.0 - alpha, alpha, kGlowSeconds, MiniGameStage::kFade);
}

void MgturningmechanismView::DeletePuzzle() {
  for (int k = 1; k <= Model::kSigns; ++k) stage_.Delete(Sign(k));
  for (int i = 1; i <= Model::kElements; ++i) {
    stage_.Delete(Element(i));
    stage_.Delete(Button(i));
  }
  stage_.Delete(kBack);
}

void MgturningmechanismView::ShowOpened() {
  stage_.Set(kWin, Num::alp, 1.0);
  stage_.Set(kWin, Num::frame, kLastFrame);
}

}  // namespace game::level1
