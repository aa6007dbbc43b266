#pragma once
// The mystery room's replays as the catalogue's chapters give them: the
// lists their tables fill, and each game and scene with the play its
// chapter's test row declares for it, a game by the skip otherwise.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/levels/common/chapter/chapter_table.h"
#include "support/chapter/catalogue_chapters.h"
#include "support/chapter/chapter_test_row.h"
#include "support/menu/chapters_menu_setup.h"
#include "support/scenes/replay_rig.h"

namespace testing_support {

// A caption a scene left stays over the room until it is clicked away, as
// the player does before the next replay.
inline void ClickAwayTheCaption(ReplayRig& rig) {
  constexpr const char* kBar = "obj_int_blackbartext_transpanent";
  if (!rig.menu().rig().Input(kBar)) return;
  rig.Click(kBar);
  rig.Wait(1.0);
}

// A game's skip solves one stage; a staged game takes one per stage.
inline void SkipToTheEnd(ReplayRig& rig) {
  for (int press = 0; press < 6 && rig.OnScreen() != "rm_mysteryroom"; ++press) {
    ASSERT_TRUE(rig.PressSkip()) << press;
    rig.Wait(8.0);
  }
}

// Each row as "<module> <chapter>".
inline std::vector<std::string> ReplayModules(const std::vector<game::ReplaySceneRow>& rows) {
  std::vector<std::string> out;
  for (const game::ReplaySceneRow& row : rows) out.push_back(row.module + " " + row.folder);
  return out;
}

// The list a kind's frame steps through: the kind's rows of each chapter's
// table, chapter after chapter.
inline std::vector<std::string> ReplayListOf(const ChapterTables& chapters, game::SceneKind kind) {
  std::vector<std::string> out;
  for (const game::ChapterSpec* spec : chapters)
    for (const game::SceneModuleRow& row : spec->scenes)
      if (row.kind == kind) out.push_back(game::SceneModuleName(row) + " " + spec->name);
  return out;
}

// The chapters the menu's tests run over: the game's in the order of play,
// then each test chapter of the tests' catalogue in its own story, which
// joins by the row its tests declare under its case's name.
inline std::vector<CatalogueChapter> MenuTestChapters() {
  std::vector<CatalogueChapter> out;
  for (const game::ChapterSpec* spec : ChaptersInPlayOrder()) out.push_back({.spec = spec});
  for (const CatalogueChapter& chapter : CatalogueChapters())
    if (chapter.chapters && FindChapterTestRow(CatalogueChapterName(chapter)))
      out.push_back(chapter);
  return out;
}

// The chapter's story in the order of play.
inline ChapterTables StoryChaptersOf(const CatalogueChapter& chapter) {
  return PlayOrderOf(*StoryOf(chapter));
}

// The chapters of its story up to `last`, in the order of play.
inline ChapterTables ChaptersUpTo(const CatalogueChapter& last) {
  ChapterTables out;
  for (const game::ChapterSpec* spec : StoryChaptersOf(last)) {
    out.push_back(spec);
    if (spec == last.spec) break;
  }
  return out;
}

inline const ChapterMenuRow& MenuRowOf(const game::ChapterSpec& spec) {
  static const ChapterMenuRow none;
  const ChapterTestRow* row = FindChapterTestRow(spec.name);
  return row ? row->menu : none;
}

struct ChapterReplay {
  std::string kind;  // the frame: "mg" or "ho"
  std::string module;
  std::function<void(ReplayRig&)> play;
  std::vector<std::string> rewards;
};

// The chapter's games and scenes in its table's order, each with the play
// its row declares; a game without one is played by the skip, a scene
// without one has none (no click is known to win it).
inline std::vector<ChapterReplay> ChapterReplaysOf(const game::ChapterSpec& spec) {
  std::vector<ChapterReplay> out;
  const ChapterMenuRow& row = MenuRowOf(spec);
  for (const game::SceneModuleRow& scene : spec.scenes) {
    if (scene.kind == game::SceneKind::Room) continue;
    const bool game = scene.kind == game::SceneKind::MiniGame;
    ChapterReplay replay{.kind = game ? "mg" : "ho",
                         .module = game::SceneModuleName(scene),
                         .play = game ? std::function<void(ReplayRig&)>(SkipToTheEnd) : nullptr,
                         .rewards = {}};
    for (const ReplayPlay& declared : row.replays)
      if (declared.module == replay.module) {
        if (declared.play) replay.play = declared.play;
        replay.rewards = declared.rewards;
      }
    out.push_back(std::move(replay));
  }
  return out;
}

}  // namespace testing_support
