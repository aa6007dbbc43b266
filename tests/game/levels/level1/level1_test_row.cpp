// Chapter 1 in the tests over the whole catalogue.
#include "game/levels/level1/level1_scene_replays.h"
#include "game/levels/level1/play/level1_script.h"
#include "game/levels/level1/play/level1_window_acts.h"
#include "game/levels/level1/play/level1_window_games.h"
#include "game/levels/level1/play/level1_window_puzzles.h"
#include "support/chapter/chapter_test_row.h"

namespace {

// Gathers what tests over all chapters need to know of chapter 1 into one constant, whose
// constructor takes the name "level1" and a record of functions and tables. The functions play the
// chapter and its windows, and the tables list screens, map rows, replays and expedition cards.
// Six of the seven map rows form a chain in which each names the event before it:
// opn_mediumsstudy, get_candle, opn_abandonedhall, use_candle, opn_castlekitchen, get_spoon. The
// constant has internal linkage and is built during static initialisation, so its contents reach
// other files only through that constructor. Designated initialisers must stay in the order in
// which the record declares its fields.
const testing_support::ChapterTestRowEntry kLevel1Row(
    "level1",
    {.script = testing_support::level1_visits::Level1Script,
     .window_act =
         [](const testing_support::PlayStep& step, testing_support::WindowScriptRunner& runner) {
           // Level1WindowAct wants the hand and not the whole runner, so this lambda sits between
           // the two signatures and passes the act's result on unchanged. It captures nothing, so
           // no state is kept from one step to the next.
           return testing_support::level1_visits::Level1WindowAct(step, runner.hand());
         },
     .screens_in_play = {"rm_mediumsstudy", "zz_filecabinet", "rm_abandonedhall", "zz_thickets",
                         "rm_castlekitchen", "rm_torturechamber", "zz_rack"},
     .window_puzzles = testing_support::level1_visits::Level1WindowPuzzles,
     .window_games = testing_support::level1_visits::Level1WindowGames,
     .map = {.screen = 1,
             .rooms = {"rm_mediumsstudy", "rm_abandonedhall", "rm_castlekitchen"},
             .rows = {{"opn_mediumsstudy", "rm_mediumsstudy", {""}, false},
                      {"get_candle", "rm_mediumsstudy", {"opn_mediumsstudy"}, true},
                      {"opn_abandonedhall", "rm_abandonedhall", {"get_candle"}, false},
                      {"get_collect2_obj_1", "rm_abandonedhall", {""}, false},
                      {"use_candle", "rm_abandonedhall", {"opn_abandonedhall"}, true},
                      {"opn_castlekitchen", "rm_castlekitchen", {"use_candle"}, false},
                      {"get_spoon", "rm_castlekitchen", {"opn_castlekitchen"}, true}},
             .closes = {{"castlekitchen", {"mediumsstudy"}}}},
     .menu = {.replays =
                  {{.module = "ho_homediumagatha", .play = testing_support::PlayTheMediumsBook},
                   {.module = "ho_hospiritsvictim", .play = testing_support::PlayTheSpiritsVictim},
                   {.module = "ho_hofamilyhistory", .play = testing_support::PlayTheFamilyHistory}},
              .expedition_cards = {{.room = "rm_mediumsstudy", .piece = "get_collect2_obj_1"},
                                   {.room = "rm_abandonedhall", .piece = "get_collect2_obj_2"},
                                   {.room = "rm_castlekitchen",
                                    .piece = "get_collect2_obj_3",
                                    .item = "get_collect_item_1_1"},
                                   {.room = "rm_spiritsroom",
                                    .piece = "get_collect2_obj_4",
                                    .item = "get_collect_item_1_2"},
                                   {.room = "rm_basementcorridor", .piece = "get_collect2_obj_5"},
                                   {.room = "rm_torturechamber",
                                    .piece = "get_collect2_obj_6",
                                    .item = "get_collect_item_1_3"}}}});

}  // namespace
