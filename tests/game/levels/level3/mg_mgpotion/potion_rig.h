#pragma once
// The potion on the mini-game rig given chapter 3, with Rhea's room's
// stand-in holding its gate and the message box for the loss: clicks on the
// ingredients and controls, weights dragged onto the pan or off it.
#include <initializer_list>
#include <string>

#include "game/levels/level3/level3_games.h"
#include "game/levels/level3/mg_mgpotion/mgpotion.h"
#include "support/scenes/one_game_rig.h"

namespace testing_support {

class PotionRig : public OneGameRig<PotionRig, game::level3::Mgpotion> {
 public:
  using Model = game::level3::PotionModel;
  using View = game::level3::PotionView;
  static constexpr const char* kGame = "mg_mgpotion";
  static constexpr const char* kBoxButton = "dialog_common_button_center";
  // A vessel's pour, a flight to the pan or the cauldron, a weight's
  // landing, the branch, each with the scale's turn and a little more.
  static constexpr double kVesselWait = 1.3;
  static constexpr double kFlightWait = 1.1;
  static constexpr double kDropWait = 0.6;
  static constexpr double kBranchWait = 0.8;
  static constexpr double kEndWait = 1.4;

  PotionRig()
      : OneGameRig(Level3GameRig(kGame, {.more_widgets = {game::InterfaceWidget_Window},
                                         .folders = {"shared/dialogs"}})) {}

  const game::level3::PotionState& State() { return Game()->model().State(); }
  platform::Value Saved() { return SavedUnder("state"); }

  bool Item(int item, int times = 1) {
    for (int k = 0; k < times; ++k) {
      if (!Click(View::Item(item))) return false;
      Wait(item >= 5 ? kFlightWait : kVesselWait);
    }
    return true;
  }
  bool Branch() {
    if (!Click(View::kBranch)) return false;
    Wait(kBranchWait);
    return true;
  }
  bool Pour() {
    if (!Click(View::kPour)) return false;
    Wait(kFlightWait);
    return true;
  }
  bool ClearPan() {
    if (!Click(View::kClear)) return false;
    Wait(kDropWait);
    return true;
  }
  // Onto the weight pan's centre.
  bool OnScale(std::initializer_list<int> weights) {
    for (int k : weights) {
      if (!DragTo(View::WeightPicture(k), Centre(View::kPanCentre))) return false;
      Wait(kDropWait);
    }
    return true;
  }
  // Onto the table far from the pan.
  bool OffScale(std::initializer_list<int> weights) {
    for (int k : weights) {
      if (!DragTo(View::WeightPicture(k), {150, 650})) return false;
      Wait(kDropWait);
    }
    return true;
  }
  double Angle(const char* object) { return Num(object, platform::Num::ang); }
  bool PourShown() { return Reachable(View::kPour); }
};

}  // namespace testing_support
