/*
 * Builds every scene name of the room from a kind, a side or a half, so that binding, display and
 * content declaration agree on the spelling. The longer names are composed from the shorter ones,
 * and a change to Frame or FrameGroup therefore carries through to pictures, copies and arrows.
 */
#pragma once
// The mystery room's scene objects, sounds and asset paths; kind is "mg" or
// "ho", half is "left" or "right".
#include <string>
#include <string_view>

namespace game::mysteryroom {

inline constexpr std::string_view kRoom = "rm_mysteryroom";
inline constexpr std::string_view kPath = "assets/levels/menu/rm_mysteryroom/mod_mysteryroom";
// Key of the progress set that holds the room's record, and the set made current when a replay
// starts.
inline constexpr std::string_view kProgressType = "scr";
inline constexpr std::string_view kExtras = "rm_extra";
inline constexpr std::string_view kMenuButton = "obj_mysteryroom_button_menu";
inline constexpr std::string_view kAnims = "obj_mysteryroom_anims";
inline constexpr std::string_view kAmbience = "audio/aud_mysteryroom_env";
inline constexpr std::string_view kPerformanceEvent = "update_performance_mode_mysteryroom";
// Text key of the counter; its two parameters are the current index and the list length.
inline constexpr std::string_view kCounterText = "str_mysteryroom_count";
inline constexpr std::string_view kGatePopup = "mysteryroom";
inline constexpr std::string_view kPictureFolder = "assets/levels/menu/rm_mysteryroom/layers/";
inline constexpr double kStepFade = 0.3;
inline constexpr double kWidgetFade = 0.6;
inline constexpr double kUnloadDelay = 0.25;

inline std::string Frame(std::string_view kind) {
  return "spr_mysteryroom_frame_" + std::string(kind);
}
inline std::string FrameGroup(std::string_view kind) {
  return "obj_mysteryroom_frame_" + std::string(kind);
}
// "mg" gives "spr_mysteryroom_frame_mg_back".
inline std::string FramePicture(std::string_view kind) { return Frame(kind) + "_back"; }
// The "_anm" ending is also passed to Clone by the carousel, and the two have to stay equal.
inline std::string FramePictureCopy(std::string_view kind) { return FramePicture(kind) + "_anm"; }
inline std::string FrameCounter(std::string_view kind) {
  return "txt_mysteryroom_frame_" + std::string(kind) + "_count";
}
// "mg" and "left" give "obj_mysteryroom_frame_mg_arrow_left", built on the group name and not on
// the sprite name.
inline std::string Arrow(std::string_view kind, std::string_view side) {
  return FrameGroup(kind) + "_arrow_" + std::string(side);
}
// The highlight of a button: "frame_mg", "frame_mg_arrow_left", "button_menu".
inline std::string Focus(std::string_view button) {
  return "spr_mysteryroom_" + std::string(button) + "_focus";
}
inline std::string Half(std::string_view half) { return "obj_mysteryroom_" + std::string(half); }
inline std::string Shadow(std::string_view half) {
  return "spr_mysteryroom_shadow_" + std::string(half);
}
inline std::string Light(std::string_view half) {
  return "spr_mysteryroom_light_" + std::string(half);
}
// "mg" with "mg_mglock" gives the picture folder followed by "mg_back/mg_mglock".
inline std::string Picture(std::string_view kind, std::string_view module) {
  return std::string(kPictureFolder) + std::string(kind) + "_back/" + std::string(module);
}

}  // namespace game::mysteryroom
