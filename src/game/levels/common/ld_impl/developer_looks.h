#pragma once
// What the debug overlays and the tuners are drawn with.
namespace game::toolkit {

inline constexpr const char* kDeveloperBackRes = "assets/shared/cheater/editor_back";
inline constexpr const char* kDeveloperFont = "assets/fonts/arial";

}  // namespace game::toolkit
