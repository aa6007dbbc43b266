#pragma once
// A developer dump of an object's subtree, with chosen parameters, to the
// toolkit trace.
#include <optional>
#include <string>

#include "platform/value.h"

namespace game {
class World;
}

namespace game::toolkit {

// (object, nothing / one parameter name / a list of names, text so far,
// indentation so far). Without `str` the whole dump is written as one trace
// entry and nothing is answered; with it, the subtree's lines are appended
// and the text answered.
std::optional<std::string> ShowObjTree(World& world, const std::string& obj,
                                       const platform::Value& show_params,
                                       std::optional<std::string> str, const std::string& stack);

}  // namespace game::toolkit
