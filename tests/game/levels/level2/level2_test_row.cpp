// Chapter 2 in the tests over the whole catalogue.
#include "game/levels/level2/level2_scene_replays.h"
#include "game/levels/level2/play/level2_script.h"
#include "game/levels/level2/play/level2_window_acts.h"
#include "game/levels/level2/play/level2_window_games.h"
#include "game/levels/level2/play/level2_window_puzzles.h"
#include "support/chapter/chapter_test_row.h"

namespace {

namespace visits = testing_support::level2_visits;

// The constructor of this constant enters the chapter while static objects are set up, so no test
// has to name it, but this source must be linked into the test program. The replay rows pair a
// scene's module name with the function that plays it. Each expedition card takes one piece,
// numbered 7 to 12 in card order, and some also an item. The never_found list repeats two names
// from the cards, the piece of rm_theresasroom and the item of rm_treehouse, so a renaming has to
// touch both places.
const testing_support::ChapterTestRowEntry kLevel2Row(
    "level2",
    {.script = visits::Level2Script,
     .window_act =
         [](const testing_support::PlayStep& step, testing_support::WindowScriptRunner& runner) {
           // The chapter's window acts work on the runner's hand and not on the runner, so this
           // lambda adapts the call; the other functions of the row fit as they are.
           return visits::Level2WindowAct(step, runner.hand());
         },
     .screens_in_play = {"rm_villagesquare", "zz_well2", "rm_pharmacy", "zz_desk2", "rm_treehouse",
                         "zz_coctory", "rm_forest2", "zz_summonplatform"},
     .window_puzzles = visits::Level2WindowPuzzles,
     .window_games = visits::Level2WindowGames,
     .map = {.screen = 2, .rooms = {"rm_villagesquare", "rm_pharmacy"}},
     .menu = {.replays = {{.module = "ho_honest", .play = testing_support::PlayNestBox},
                          {.module = "ho_hosubmission", .play = testing_support::PlayMemoryPairs},
                          {.module = "ho_hoancientinscription",
                           .play = testing_support::PlayInscription}},
              .expedition_cards = {{.room = "rm_villagesquare", .piece = "get_collect2_obj_7"},
                                   {.room = "rm_pharmacy", .piece = "get_collect2_obj_8"},
                                   {.room = "rm_theresasroom",
                                    .piece = "get_collect2_obj_9",
                                    .item = "get_collect_item_2_1",
                                    .zones_holding = {"gzz_theresasroom_library2"}},
                                   {.room = "rm_forest2", .piece = "get_collect2_obj_10"},
                                   {.room = "rm_crypt2",
                                    .piece = "get_collect2_obj_11",
                                    .item = "get_collect_item_2_3"},
                                   {.room = "rm_treehouse",
                                    .piece = "get_collect2_obj_12",
                                    .item = "get_collect_item_2_2"}},
              .never_found = {"get_collect2_obj_9", "get_collect_item_2_2"}}});

}  // namespace
