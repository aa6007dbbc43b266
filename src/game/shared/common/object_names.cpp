/*
 * Splits at the first underscore, so "obj_map2_use" gives "obj" and "map2_use"; a name that starts
 * with one has an empty prefix, not none.
 */
#include "game/shared/common/object_names.h"

namespace game {

std::optional<std::string> GetObjectName(std::string_view object) {
  const std::size_t at = object.find('_');
  if (at == std::string_view::npos) return std::nullopt;
  return std::string(object.substr(at + 1));
}

std::optional<std::string> GetObjectPrefix(std::string_view object) {
  const std::size_t at = object.find('_');
  if (at == std::string_view::npos) return std::nullopt;
  return std::string(object.substr(0, at));
}

}  // namespace game
