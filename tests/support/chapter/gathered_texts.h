#pragma once
// The black-bar texts a chapter shows from now on, gathered in order.
#include <optional>
#include <string>
#include <vector>

#include "game/shared/hubs.h"
#include "support/chapter/chapter_rig.h"

namespace testing_support {

inline void GatherTexts(ChapterRig& rig, std::vector<std::string>& texts) {
  rig.hubs().interface.BBTShow = [&texts](const std::string& id,
                                          const std::optional<platform::Value>&) {
    texts.push_back(id);
  };
}

}  // namespace testing_support
