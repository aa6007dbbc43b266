#pragma once
// The potion's balance scale played by the mouse: the branch, then each of
// the six ingredients weighed against the weights on the pan and poured,
// and the potion taken with both prizes.
#include <string>
#include <vector>

#include "game/levels/level2/play/apprentice_moves.h"
#include "game/levels/level3/mg_mgpotion/mgpotion.h"
#include "platform/hit_test.h"
#include "support/play/play_rig.h"
#include "support/play/play_script.h"

namespace testing_support::level3_visits {

// One move of the game: a click on a control or an item, or a weight
// carried onto the pan or back onto the table.
struct PotionMove {
  enum class Kind { Click, OnPan, OffPan };
  Kind kind = Kind::Click;
  std::string object = {};
  double settle = 1.3;
};

inline std::vector<PotionMove> PotionMoves() {
  using game::level3::PotionView;
  using Kind = PotionMove::Kind;
  const auto item = [](int n, int times) {
    std::vector<PotionMove> moves;
    for (int k = 0; k < times; ++k) moves.push_back({Kind::Click, PotionView::Item(n), n >= 5 ? 1.1 : 1.3});
    return moves;
  };
  const auto on = [](int w) { return PotionMove{Kind::OnPan, PotionView::WeightPicture(w), 0.6}; };
  const auto off = [](int w) { return PotionMove{Kind::OffPan, PotionView::WeightPicture(w), 0.6}; };
  const PotionMove pour = {Kind::Click, PotionView::kPour, 1.1};
  std::vector<PotionMove> all = {{Kind::Click, PotionView::kBranch, 0.8}};
  const auto add = [&all](const std::vector<PotionMove>& more) {
    all.insert(all.end(), more.begin(), more.end());
  };
  add(item(1, 3));
  add({on(2), on(3)});
  add(item(2, 2));
  add({pour, off(3), on(1)});
  add(item(3, 2));
  add({pour, on(4)});
  add(item(4, 4));
  add({pour, off(2), off(4)});
  add(item(5, 2));
  add({pour, on(4)});
  add(item(6, 3));
  // The last pour wins; the win plays before the potion takes a click.
  add({{Kind::Click, PotionView::kPour, 3.0}, {Kind::Click, PotionView::kPotion, 3.0}});
  return all;
}

template <class Hand>
std::string PlayPotionWith(Hand& rig) {
  using game::level3::PotionView;
  for (const PotionMove& move : PotionMoves()) {
    const platform::Object* o = rig.scene().Find(move.object);
    if (!o || !rig.TakesClick(move.object)) return move.object + " does not take the mouse";
    if (move.kind == PotionMove::Kind::Click) {
      rig.Click(move.object);
    } else {
      const auto pan = rig.scene().DrawnBounds(PotionView::kPanCentre);
      if (!pan) return "no weight pan";
      const platform::Vec2 to = move.kind == PotionMove::Kind::OnPan
                                    ? platform::Vec2{pan->x + pan->w / 2.0, pan->y + pan->h / 2.0}
                                    : platform::Vec2{150, 650};
      level2_visits::DragPieceTo(rig, *o, to);
    }
    rig.Wait(move.settle);
  }
  return rig.IsDone("win_mgpotion") ? "" : "the potion is not won by its moves";
}

inline std::string PlayPotion(PlayRig& rig) { return PlayPotionWith(rig); }

}  // namespace testing_support::level3_visits
