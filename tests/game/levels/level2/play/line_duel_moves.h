#pragma once
// The line duel against Theresa played as a player plays it: each turn the
// longest line of a kind whose counter is not yet full is dragged, cell by
// cell, on the board the model holds; a notice of a dead board or of a
// loss is answered, and play goes on to the win.
#include <cstdint>
#include <string>
#include <vector>

#include "game/levels/level2/mg_mgrestriction/mgrestriction.h"
#include "platform/hit_test.h"
#include "platform/input_system.h"
#include "support/play/play_rig.h"

namespace testing_support::level2_visits {

namespace line_duel {

using Model = game::level2::RestrictionModel;
using game::level2::RestrictionCell;
using game::level2::RestrictionLine;

inline constexpr const char* kGame = "mg_mgrestriction";
inline constexpr const char* kWin = "win_mgrestriction";
inline constexpr const char* kNoticeButton = "dialog_common_button_center";
inline constexpr std::uint64_t kSeed = 20261229;
// Far more turns than a won duel takes, lost rounds included.
inline constexpr int kTurnBound = 400;

template <class Hand>
const Model* Duel(Hand& rig) {
  game::World& world = rig.world();
  const auto* game = world.FindAs<game::level2::MgRestriction>(kGame);
  return game ? &game->model() : nullptr;
}

// Kinds 1 to 3 count towards the win while their counter is short; the
// cutting kind counts against Theresa's, so it comes next.
inline int Worth(const Model& model, const RestrictionLine& line) {
  const int type = model.At(line.front().row, line.front().col);
  if (type >= 1 && type <= 3)
    return model.state.points_player[type - 1] < Model::kPlayerCap ? 2 : 0;
  return 1;
}

inline RestrictionLine Choice(const Model& model) {
  Model search = model;
  RestrictionLine best;
  int best_worth = -1;
  for (const RestrictionLine& line : search.model_find_all_lines()) {
    if (line.empty()) continue;
    const int worth = Worth(model, line);
    if (worth > best_worth || (worth == best_worth && line.size() > best.size())) {
      best = line;
      best_worth = worth;
    }
  }
  return best;
}

template <class Hand>
bool Drag(Hand& rig, const RestrictionLine& line) {
  std::vector<platform::Vec2> at;
  for (const RestrictionCell& c : line) {
    const platform::Object* cell = rig.scene().Find(Model::model_get_cell(c.row, c.col));
    if (!cell) return false;
    at.push_back(platform::InputAreaCentre(rig.scene(), *cell));
  }
  if (!rig.PressAt(at.front())) return false;
  for (std::size_t i = 1; i < at.size(); ++i) rig.MoveTo(at[i]);
  return rig.ReleaseAt(at.back());
}

}  // namespace line_duel

template <class Hand>
std::string PlayLineDuel(Hand& rig) {
  using namespace line_duel;
  rig.platform().random().Seed(kSeed);
  for (int turn = 0; turn < kTurnBound; ++turn) {
    if (rig.IsDone(kWin)) return "";
    if (!rig.WaitInputFree()) return "the board stays locked at turn " + std::to_string(turn);
    if (rig.IsDone(kWin)) return "";
    if (rig.TakesClick(kNoticeButton)) {
      rig.Click(kNoticeButton);
      rig.Wait(2.0);
      continue;
    }
    const Model* model = Duel(rig);
    if (!model) return "the duel is not open";
    const RestrictionLine line = Choice(*model);
    if (line.empty() || !Drag(rig, line)) {
      rig.Wait(1.0);
      continue;
    }
    rig.Wait(0.5);
  }
  return rig.IsDone(kWin) ? "" : "no win in " + std::to_string(kTurnBound) + " turns";
}

}  // namespace testing_support::level2_visits
