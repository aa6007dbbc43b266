#pragma once
// Finds and reads the guide document of a base ("assets/strategy_guide/guide")
// and builds the guide model from it.
#include <string>
#include <string_view>
#include <vector>

#include "game/shared/interface/widgets/int_strategy_guide/guide_model.h"
#include "platform/platform.h"

namespace game {

// The names tried in order: the language's, the English one, the bare one.
std::vector<std::string> GuideDocumentNames(std::string_view base, std::string_view language);

// The model of the first document that reads; an empty model, with a trace
// line naming the base, when none does.
GuideModel LoadGuideModel(platform::Platform& platform, std::string_view base,
                          std::string_view language);

}  // namespace game
