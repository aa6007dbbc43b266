// Chapter 1 in the tests over the whole catalogue.
#include "game/levels/level1/play/level1_script.h"
#include "game/levels/level1/play/level1_window_puzzles.h"
#include "support/chapter/chapter_test_row.h"

namespace {

const testing_support::ChapterTestRowEntry kLevel1Row(
    "level1",
    {.script = testing_support::visits::Level1Script,
     .screens_in_play = {"rm_mediumsstudy", "zz_filecabinet", "rm_abandonedhall", "zz_thickets",
                         "rm_castlekitchen", "rm_torturechamber", "zz_rack"},
     .window_puzzles = testing_support::visits::Level1WindowPuzzles});

}  // namespace
