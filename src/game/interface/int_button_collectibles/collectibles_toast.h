/*
 * Gives the collectible toast its scene object names, its timers and its one piece of state, a
 * count of found items that starts at 0. SlidingToast does the sliding and holding, and this class
 * fills in the steps through the protected overrides: wiring input, placing the root, switching
 * input off and finishing each slide. The string constants are lookup keys, so each must match an
 * object of the layout exactly.
 */
#pragma once
// The collectible toast `int_button_collectibles`: slides in from the left
// with a found item's name and picture; a click opens the collectibles room.
#include <string>
#include <string_view>

#include "game/interface/toasts/sliding_toast.h"

namespace game {

class CollectiblesToast : public SlidingToast {
 public:
  static constexpr std::string_view kName = "int_button_collectibles";
  static constexpr std::string_view kPath = "assets/interface/int_button_collectibles";
  static constexpr std::string_view kBody = "obj_int_button_collectibles";
  static constexpr std::string_view kButton = "obj_int_button_collectibles_button";
  static constexpr std::string_view kFocus = "spr_int_button_collectibles_button_focus";
  static constexpr std::string_view kNameText = "txt_int_button_collectibles_button_name";
  static constexpr std::string_view kIcon = "spr_int_button_collectibles_icon";
  static constexpr std::string_view kParticles = "pfx_int_button_collectibles_anim";
  static constexpr std::string_view kGoTimer = "tmr_int_button_collectibles_go_to_rm";
  static constexpr double kGoDelay = 0.3;

  CollectiblesToast();
  ContentDeclaration DeclaredContent() const override {
    // The hide timer has no constant in this class, so its name is spelled out here. The text keys
    // end in the same "<chapter>_<n>" form as an item name: item 1_2 goes with
    // str_collectibles_name_1_2.
    return {.objects = DeclaredNames({kName, kBody, kButton, kFocus, kNameText, kIcon, kParticles,
                                      kGoTimer, "tmr_int_button_collectibles_hide"}),
            .texts = DeclaredNames({"str_collectibles_name_1_1", "str_collectibles_name_1_2",
                                    "str_collectibles_name_1_3"})};
  }

  // (items found so far, item name "<chapter>_<n>")
  void Show(int found, const std::string& name);
  int Found() const { return found_; }

 protected:
  void Bind() override;
  double RootX() const override;
  void HideInput() override;
  void SlideInEnded() override;
  void SlideOutEnded() override;

 private:
  void GoCollectibles();

  int found_ = 0;
};

}  // namespace game
