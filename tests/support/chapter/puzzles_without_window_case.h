#pragma once
// The in-room puzzles a chapter's rooms declare that its test row gives no
// window case: a puzzle nobody wins from the screen may be unsolvable by
// looking and no test would say so.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/levels/common/chapter/chapter_table.h"
#include "game/levels/common/room_pattern/room_base.h"
#include "game/levels/common/room_pattern/room_puzzle.h"
#include "support/chapter/chapter_test_row.h"

namespace testing_support {

// Each missing puzzle as "room: win event".
inline std::vector<std::string> PuzzlesWithoutWindowCase(const game::ChapterSpec& chapter,
                                                         const std::vector<WindowPuzzle>& cases) {
  std::set<std::string> won;
  for (const WindowPuzzle& c : cases) won.insert(c.room + ": " + c.won);
  std::vector<std::string> missing;
  for (const game::SceneModuleRow& scene : chapter.scenes) {
    if (scene.kind != game::SceneKind::Room || !scene.factory) continue;
    // A module made only to read its rows: it joins no world.
    const std::unique_ptr<platform::Module> module = scene.factory();
    const auto* room = dynamic_cast<const game::RoomBase*>(module.get());
    if (!room) continue;
    for (const game::RoomPuzzle* puzzle : room->Puzzles()) {
      const std::string name = game::SceneModuleName(scene) + ": " + puzzle->WinEvent();
      if (!won.contains(name)) missing.push_back(name);
    }
  }
  return missing;
}

}  // namespace testing_support
