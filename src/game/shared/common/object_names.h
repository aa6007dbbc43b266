#pragma once
// Object names are a kind prefix, an underscore and the rest ("rm_menu",
// "zz_map2", "obj_map2_use_mapcoordinates"); the rest may hold further
// underscores.
#include <optional>
#include <string>
#include <string_view>

namespace game {

// The part after the first underscore; none without an underscore.
std::optional<std::string> GetObjectName(std::string_view object);
// The part before the first underscore; none without an underscore.
std::optional<std::string> GetObjectPrefix(std::string_view object);

}  // namespace game
