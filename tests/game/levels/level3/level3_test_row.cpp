// Chapter 3 in the tests over the whole catalogue.
#include "game/levels/level3/play/level3_script.h"
#include "game/levels/level3/play/level3_window_acts.h"
#include "game/levels/level3/play/level3_window_puzzles.h"
#include "support/chapter/chapter_test_row.h"

namespace {

namespace visits = testing_support::level3_visits;

const testing_support::ChapterTestRowEntry kLevel3Row(
    "level3",
    {.script = visits::Level3Script,
     .window_act =
         [](const testing_support::PlayStep& step, testing_support::WindowScriptRunner& runner) {
           return visits::Level3WindowAct(step, runner.hand());
         },
     .screens_in_play = {"rm_castlewall", "zz_stream", "zz_gazebo", "zz_wall3", "zz_statue",
                         "rm_plunderershall", "zz_tapestry", "rm_rheasroom", "zz_bed3",
                         "rm_mediumsroom3", "deploy_inv_ipweapon3"},
     .window_puzzles = visits::Level3WindowPuzzles});

}  // namespace
