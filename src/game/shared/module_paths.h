#pragma once
// Module paths of the framework, and the formats of chapter and room paths.
#include <string_view>

namespace game::paths {

inline constexpr std::string_view kCommon = "assets/shared/mod_common";
inline constexpr std::string_view kRoom = "assets/shared/mod_room";
inline constexpr std::string_view kSubroom = "assets/shared/mod_subroom";
inline constexpr std::string_view kInterface = "assets/shared/interface/mod_interface";
inline constexpr std::string_view kInterfaceImpl = "assets/interface/mod_interface_impl";
inline constexpr std::string_view kCommonImpl = "assets/levels/common/mod_common_impl";
inline constexpr std::string_view kLdImpl = "assets/levels/common/mod_ld_impl";
inline constexpr std::string_view kRoomImpl = "assets/levels/common/mod_room_impl";
inline constexpr std::string_view kSubroomImpl = "assets/levels/common/mod_subroom_impl";
inline constexpr std::string_view kCheater = "assets/shared/cheater/mod_cheater";
// Filled with the start point twice.
inline constexpr const char* kChapterFormat = "assets/levels/%s/mod_%s";
// Filled with the chapter, the module and the module's name without its kind prefix.
inline constexpr const char* kChapterModuleFormat = "assets/levels/%s/%s/mod_%s";

}  // namespace game::paths
