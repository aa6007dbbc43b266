/*
 * Shows the ring's state through the stage by building object names from symbol numbers and moving
 * or fading those objects. Lay and ShowSolved set a finished picture at once, after stopping what
 * still runs, while Light, Slide and FadeTo animate toward one. The view keeps no state of its
 * own; places come from the model passed in or from an arrangement.
 */
#include "game/levels/level3/mg_mgsymbolsmovement/mgsymbolsmovement_view.h"

#include <fmt/format.h>

namespace game::level3 {

using platform::Num;
using Model = SymbolsModel;

std::string SymbolsView::Group(int symbol) {
  return fmt::format("obj_mgsymbolsmovement_item{}", symbol);
}

std::string SymbolsView::ClickSprite(int symbol) {
  return fmt::format("spr_mgsymbolsmovement_item{}", symbol);
}

std::string SymbolsView::Highlight(int symbol) { return ClickSprite(symbol) + "_add"; }

ContentDeclaration SymbolsView::Content() {
  ContentDeclaration declared;
  for (int k = 1; k <= Model::kPlaces; ++k)
    for (const std::string& name : {Group(k), ClickSprite(k), Highlight(k)})
      declared.objects.push_back(name);
  declared.objects.emplace_back(std::string_view(kExitFocus));
  return declared;
}

void SymbolsView::Put(int symbol, int place) {
  const platform::Vec2 at = Model::Centre(place);
  stage_.Set(Group(symbol), Num::pos_x, at.x);
  stage_.Set(Group(symbol), Num::pos_y, at.y);
}

void SymbolsView::Lay(const Model& model) {
  for (int k = 1; k <= Model::kPlaces; ++k) {
    // A running animation would go on writing over the values set below, so it is stopped first.
    for (Num n : {Num::pos_x, Num::pos_y, Num::alp}) stage_.Stop(Group(k), n);
    stage_.Stop(Highlight(k), Num::alp);
    Put(k, model.PlaceOf(k));
    stage_.Set(Group(k), Num::alp, 1.0);
    stage_.Set(Highlight(k), Num::alp, model.Selected() == k ? 1.0 : 0.0);
  }
}

void SymbolsView::Light(int symbol, bool on) {
  const std::string name = Highlight(symbol);
  // Starts from the alpha shown now, so a highlight caught halfway does not jump.
  stage_.Animate(name, Num::alp, stage_.Get(name, Num::alp), on ? 1.0 : 0.0, kStep,
                 MiniGameStage::kFade);
}

void SymbolsView::Slide(const std::vector<SymbolStep>& steps, EndFn end) {
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const SymbolStep& s = steps[i];
    // All steps last kStep, so the first one's end stands for the whole move. With no steps, end
    // is never called.
    stage_.Move(Group(s.symbol), Model::Centre(s.from), Model::Centre(s.to), kStep,
                i == 0 ? end : EndFn{});
  }
}

void SymbolsView::FadeTo(const Arrangement& to, EndFn end) {
  for (int k = 1; k <= Model::kPlaces; ++k) {
    const int place = Model::PlaceIn(to, k);
    // The symbols fade in step, so only symbol 1 carries the end, and it passes it to the second
    // fade; the whole takes two kStep, 0.5.
    EndFn last = k == 1 ? end : EndFn{};
    stage_.Animate(Group(k), Num::alp, 1.0, 0.0, kStep, MiniGameStage::kFade,
                   [this, k, place, last] {
                     // The jump to the new place happens at alpha 0, between the two fades, where
                     // it can't be seen.
                     Put(k, place);
                     stage_.Animate(Group(k), Num::alp, 0.0, 1.0, kStep, MiniGameStage::kFade,
                                    last);
                   });
  }
}

void SymbolsView::ShowSolved() {
  for (int k = 1; k <= Model::kPlaces; ++k) {
    for (Num n : {Num::pos_x, Num::pos_y, Num::alp}) stage_.Stop(Group(k), n);
    stage_.Stop(Highlight(k), Num::alp);
    Put(k, Model::PlaceIn(Model::kGoal, k));
    stage_.Set(Group(k), Num::alp, 1.0);
    stage_.Set(Highlight(k), Num::alp, 0.0);
    // Nothing in this class turns the input on again, not even Lay.
    stage_.SetInput(ClickSprite(k), false);
  }
}

}  // namespace game::level3
