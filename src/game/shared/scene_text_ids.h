#pragma once
// The text ids that scene data hands to the string tables: every object's
// "text" parameter, unless the object shows its text as written (raw_text)
// or the text is empty (code fills it in).
#include <string>
#include <vector>

#include "platform/value.h"

namespace game {

// In tree order; an id that several objects carry is listed once.
std::vector<std::string> SceneTextIds(const platform::Value& tree);

}  // namespace game
