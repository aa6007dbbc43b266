#pragma once
// The presenter's fixture room, the parlor, and where the game puts its field.
#include <filesystem>

namespace testing_support {

inline const std::filesystem::path kParlorAssets =
    std::filesystem::path(HOG_TEST_FIXTURES) / "presenter" / "assets";
inline const std::filesystem::path kParlorScene =
    kParlorAssets / "levels/fixture/rm_parlor/scene.json";
// The game moves the application root to put the field in the middle of
// the wide layout; the tests do as it does.
inline constexpr double kFieldX = 171;

}  // namespace testing_support
