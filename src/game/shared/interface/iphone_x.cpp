/*
 * Recognises one phone model and reshapes a widget's root object for its screen. IsIphoneX answers
 * the device question and AdaptForIphoneX does the reshaping; neither calls the other, so the
 * caller decides when to combine them. AdaptForIphoneX sorts a root by exact name against two
 * fixed lists, and a name found in neither gets the full treatment of crop and squeeze.
 */
#include "game/shared/interface/iphone_x.h"

#include <algorithm>
#include <array>

namespace game {

namespace {

// The size is spelled out, so change it together with the entries: a count larger than the list
// would leave empty names at the end, and these would match an empty root.
constexpr std::array<std::string_view, 24> kLeftAlone = {"int_dialog_video",
                                                         "int_window",
                                                         "int_strategy_guide",
                                                         "int_pause",
                                                         "int_effects",
                                                         "int_map",
                                                         "int_dialog",
                                                         "int_dialog_ho",
                                                         "int_dialog_character",
                                                         "int_blackbartext",
                                                         "int_frame_subroom",
                                                         "int_deploy_inv",
                                                         "int_tutorial",
                                                         "int_popup",
                                                         "int_button_lock",
                                                         "int_button_task",
                                                         "int_dialog_task",
                                                         "int_dialog_hint",
                                                         "int_button_mini_ho",
                                                         "int_taskminipanel",
                                                         "int_button_reset",
                                                         "int_achievements",
                                                         "int_button_collectibles2",
                                                         "int_button_collectibles"};
constexpr std::array<std::string_view, 4> kSqueezedOnly = {"int_button_hint", "int_button_skip",
                                                           "int_button_menu", "int_button_guide"};
constexpr double kSqueeze = 0.96;

template <std::size_t N>
bool In(const std::array<std::string_view, N>& list, std::string_view name) {
  // Whole names are compared, so "int_dialog" does not cover "int_dialog_ho"; each variant needs
  // its own entry.
  return std::find(list.begin(), list.end(), name) != list.end();
}

}  // namespace

bool IsIphoneX(platform::Platform& platform) {
  if (platform.device().PlatformName() != "ios") return false;
  // Asked after the platform check, so the native call is not made on other systems. An answer
  // that is not a string counts as no match.
  const platform::Value model = platform.bridge().Call("getDeviceModel", platform::Value());
  return model.is_string() && model.get<std::string>() == "iPhone X";
}

void AdaptForIphoneX(platform::SceneGraph& scene, std::string_view root) {
  using platform::Num;
  if (In(kLeftAlone, root) || !scene.Exists(root)) return;
  if (!In(kSqueezedOnly, root)) {
    // The crop is the game field; a root that stands off the HUD's origin
    // (the bar's at the bottom middle) sees the field shifted in its frame.
    scene.SetNum(root, Num::croprect_init, 1.0);
    // The crop's origin is the negated position: a root at (512, 700) gets (-512, -700), which
    // puts the rectangle's corner back at the field's origin. The position is read once here, so
    // place the root before this call.
    scene.SetNum(root, Num::croprect_x, -scene.GetNum(root, Num::pos_x));
    scene.SetNum(root, Num::croprect_y, -scene.GetNum(root, Num::pos_y));
    scene.SetNum(root, Num::croprect_w, 1024.0);
    scene.SetNum(root, Num::croprect_h, 768.0);
  }
  // Assigned, not multiplied, so a second call leaves 0.96 instead of shrinking further to 0.9216.
  // At this scale 768 units of height become 737.28.
  scene.SetNum(root, Num::scale_y, kSqueeze);
}

}  // namespace game
