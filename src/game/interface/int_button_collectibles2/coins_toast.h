#pragma once
// The coin toast `int_button_collectibles2`: slides in from the right when a
// puzzle piece is picked up and rolls its counter from the old number of
// pieces to the new one; a click opens the puzzle room. It has no hover:
// its hold always runs.
#include <string_view>

#include "game/interface/int_button_collectibles2/coin_counter.h"
#include "game/interface/toasts/sliding_toast.h"

namespace game {

class CoinsToast : public SlidingToast {
 public:
  static constexpr std::string_view kName = "int_button_collectibles2";
  static constexpr std::string_view kPath = "assets/interface/int_button_collectibles2";
  static constexpr std::string_view kBody = "obj_int_button_collectibles2";
  static constexpr std::string_view kButton = "obj_int_button_collectibles2_button";
  static constexpr std::string_view kOther = "obj_int_button_collectibles2_other";
  static constexpr std::string_view kGoTimer = "tmr_int_button_collectibles2_go_to_rm";
  static constexpr double kGoDelay = 0.5;

  CoinsToast();
  ContentDeclaration DeclaredContent() const override {
    return {.objects = DeclaredNames(
                {kName, kBody, kButton, kOther, kGoTimer, "tmr_int_button_collectibles2_hide",
                 "obj_int_button_collectibles2_frame_1", "obj_int_button_collectibles2_frame_2",
                 "spr_int_button_collectibles2_roll_1", "spr_int_button_collectibles2_roll_2",
                 "txt_int_button_collectibles2_num_coins_unit",
                 "txt_int_button_collectibles2_num_coins_scores"})};
  }

  void Show();

 protected:
  void Bind() override;
  double RootX() const override;
  void HideInput() override;
  void SlideInEnded() override;
  void SlideOutEnded() override;

 private:
  // `count` of the record's pieces; 0 when it is not a number.
  int PiecesCount() const;
  void GoCollectibles2();

  int count_ = 0;
};

}  // namespace game
