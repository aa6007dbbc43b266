// Every in-room puzzle of every chapter of the catalogue, given back the
// state it saves itself with each integer pushed past 32 bits or each
// boolean written as a text, refuses it or takes it exactly as saved: a
// reader that narrows before it checks would take 2^32 + 1 as 1. A list
// grown far beyond its game is never taken whole.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/levels/common/chapter/chapters.h"
#include "game/levels/common/room_pattern/room_base.h"
#include "game/levels/common/room_pattern/room_puzzle.h"
#include "support/scenes/damaged_states.h"

namespace game {
namespace {

using platform::Value;

std::vector<const ChapterSpec*> BuiltChapters() {
  std::vector<const ChapterSpec*> out;
  for (const ChapterEntry& entry : DefaultChapterCatalogue()->Entries())
    if (entry.spec) out.push_back(entry.spec);
  return out;
}

struct Damage {
  const char* what;
  bool (*damage)(Value&);
  // Taken as it was saved is sound for a number or a text at full width,
  // never for a list longer than its game.
  bool whole_allowed;
};

class RoomPuzzleSavesSweepTest : public ::testing::TestWithParam<const ChapterSpec*> {};

TEST_P(RoomPuzzleSavesSweepTest, ADamagedSavedStateIsRefusedOrTakenAsSaved) {
  const Damage damages[] = {{"integers past 32 bits", &testing_support::damaged::Widen, true},
                            {"booleans as texts", &testing_support::damaged::Retype, true},
                            {"lists beyond the game", &testing_support::damaged::Lengthen, false}};
  int fed = 0;
  for (const SceneModuleRow& scene : GetParam()->scenes) {
    if (scene.kind != SceneKind::Room || !scene.factory) continue;
    // A module made only to read its rows: it joins no world.
    const std::unique_ptr<platform::Module> module = scene.factory();
    const auto* room = dynamic_cast<const RoomBase*>(module.get());
    if (!room) continue;
    for (RoomPuzzle* puzzle : room->Puzzles()) {
      PuzzleState& state = puzzle->State();
      state.Reset();
      const Value fresh = state.Save();
      for (const Damage& d : damages) {
        SCOPED_TRACE(scene.name + " " + puzzle->Name() + ": " + d.what);
        Value damaged = fresh;
        if (!d.damage(damaged)) continue;
        ++fed;
        state.Reset();
        if (!state.Load(damaged)) continue;
        const Value taken = state.Save();
        if (d.whole_allowed)
          EXPECT_EQ(taken, damaged) << "taken changed: " << taken.dump().substr(0, 200);
        else
          EXPECT_NE(taken, damaged) << "taken whole";
      }
      state.Reset();
    }
  }
  if (fed == 0) GTEST_SKIP() << "no room of the chapter saves a puzzle state";
}

INSTANTIATE_TEST_SUITE_P(EveryChapter, RoomPuzzleSavesSweepTest,
                         ::testing::ValuesIn(BuiltChapters()),
                         [](const ::testing::TestParamInfo<const ChapterSpec*>& info) {
                           return info.param->name;
                         });

}  // namespace
}  // namespace game
