// Chapter 2 in the tests over the whole catalogue.
#include "game/levels/level2/play/level2_script.h"
#include "game/levels/level2/play/level2_window_acts.h"
#include "game/levels/level2/play/level2_window_puzzles.h"
#include "support/chapter/chapter_test_row.h"

namespace {

namespace visits = testing_support::level2_visits;

const testing_support::ChapterTestRowEntry kLevel2Row(
    "level2",
    {.script = visits::Level2Script,
     .window_act =
         [](const testing_support::PlayStep& step, testing_support::WindowScriptRunner& runner) {
           return visits::Level2WindowAct(step, runner.hand());
         },
     .screens_in_play = {"rm_villagesquare", "zz_well2", "rm_pharmacy", "zz_desk2", "rm_treehouse",
                         "zz_coctory", "rm_forest2", "zz_summonplatform"},
     .window_puzzles = visits::Level2WindowPuzzles});

}  // namespace
