#pragma once
// The mini-games of a chapter that its test row gives no window case: a game
// nobody wins from the screen may be unsolvable by looking and no test would
// say so.
#include <set>
#include <string>
#include <vector>

#include "game/levels/common/chapter/chapter_table.h"
#include "support/chapter/chapter_test_row.h"

namespace testing_support {

// Each missing game by its module, in the chapter's load order.
inline std::vector<std::string> GamesWithoutWindowCase(const game::ChapterSpec& chapter,
                                                       const std::vector<WindowGame>& cases) {
  std::set<std::string> won;
  for (const WindowGame& c : cases)
    if (c.solve) won.insert(c.game);
  std::vector<std::string> missing;
  for (const game::SceneModuleRow& scene : chapter.scenes) {
    if (scene.kind != game::SceneKind::MiniGame || !scene.factory) continue;
    const std::string name = game::SceneModuleName(scene);
    if (!won.contains(name)) missing.push_back(name);
  }
  return missing;
}

}  // namespace testing_support
