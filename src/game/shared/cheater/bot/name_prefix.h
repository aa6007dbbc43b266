#pragma once
// The bot tells events, objects and gates apart by how their names begin.
#include <string_view>

namespace game::bot {

inline bool Begins(std::string_view text, std::string_view prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace game::bot
