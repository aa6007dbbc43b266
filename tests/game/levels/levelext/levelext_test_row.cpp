// The bonus chapter in the tests over the whole catalogue: the main menu's
// extras' door leads into it.
#include "game/levels/levelext/play/levelext_play.h"
#include "game/levels/levelext/play/levelext_script.h"
#include "game/levels/levelext/play/levelext_window_acts.h"
#include "game/levels/levelext/play/levelext_window_puzzles.h"
#include "game/levels/levelext/play/scene_hint_steps.h"
#include "support/chapter/chapter_test_row.h"

namespace {

namespace visits = testing_support::levelext_visits;

const testing_support::ChapterTestRowEntry kLevelextRow(
    "levelext", {.script = visits::LevelextScript,
                 .from_the_menu = visits::ExtrasToTheBonusChapter,
                 .window_act = visits::LevelextWindowAct,
                 .clear_notes = [] { visits::SceneHintMisses().clear(); },
                 .notes = [] { return visits::SceneHintMisses(); },
                 .screens_in_play = {"rm_castlevillage", "zz_performancearea",
                                     "zz_informationboard", "zz_well4", "deploy_inv_ipslingshot",
                                     "rm_hideout", "zz_oven", "rm_privateroom", "zz_undercarpet"},
                 .window_puzzles = visits::LevelextWindowPuzzles});

}  // namespace
