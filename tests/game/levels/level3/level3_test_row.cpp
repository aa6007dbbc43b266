// Chapter 3 in the tests over the whole catalogue.
#include "game/levels/level3/level3_scene_replays.h"
#include "game/levels/level3/play/level3_script.h"
#include "game/levels/level3/play/level3_window_acts.h"
#include "game/levels/level3/play/level3_window_games.h"
#include "game/levels/level3/play/level3_window_puzzles.h"
#include "support/chapter/chapter_test_row.h"

namespace {

namespace visits = testing_support::level3_visits;

// Nothing here uses the constant by name, so the row takes effect through its constructor, which
// runs during static initialization. Designated initializers must follow the declaration order of
// the struct, so a new field goes in at its declared position, not at the end. Fields left out
// keep their defaults: the potion and fight replays name rewards but give no play function. The
// two never_found pieces also stand in expedition_cards, under rm_tower and rm_mediumsroom3, so a
// renamed event must change in both lists. The same holds for the screens, which are matched here
// as plain strings that the compiler can't check.
const testing_support::ChapterTestRowEntry kLevel3Row(
    "level3",
    {.script = visits::Level3Script,
     .window_act =
         [](const testing_support::PlayStep& step, testing_support::WindowScriptRunner& runner) {
           // The lambda captures nothing and adapts the signature: the row's callback receives the
           // whole runner, while the chapter's function wants the step and the runner's hand.
           return visits::Level3WindowAct(step, runner.hand());
         },
     .screens_in_play = {"rm_castlewall", "zz_stream", "zz_gazebo", "zz_wall3", "zz_statue",
                         "rm_plunderershall", "zz_tapestry", "rm_rheasroom", "zz_bed3",
                         "rm_mediumsroom3", "deploy_inv_ipweapon3"},
     .window_puzzles = visits::Level3WindowPuzzles,
     .window_games = visits::Level3WindowGames,
     .map = {.screen = 3, .rooms = {"rm_castlewall", "rm_plunderershall"}},
     .menu = {.replays = {{.module = "ho_hoplunderersstory",
                           .play = testing_support::PlayThePlunderersStory},
                          {.module = "ho_firstvictim",
                           .play = testing_support::PlayTheFirstVictim,
                           .rewards = {"dlg_neil1"}},
                          {.module = "ho_hoimmersion",
                           .play = testing_support::PlayTheImmersion,
                           .rewards = {"opn_hoimmersion"}},
                          {.module = "mg_mgpotion",
                           .rewards = {"get_materialitypotion", "get_connectingrings"}},
                          {.module = "mg_mgfight3", .rewards = {"get_hostesssamulet"}}},
              .reward_items = {"inv_bronzeknob", "inv_rheasball", "inv_handbones3",
                               "inv_materialitypotion", "inv_connectingrings",
                               "inv_hostesssamulet"},
              .expedition_cards = {{.room = "rm_castlewall", .piece = "get_collect2_obj_13"},
                                   {.room = "rm_plunderershall",
                                    .piece = "get_collect2_obj_16",
                                    .item = "get_collect_item_3_1"},
                                   {.room = "rm_rheasroom",
                                    .piece = "get_collect2_obj_14",
                                    .item = "get_collect_item_3_2"},
                                   {.room = "rm_mediumsroom3",
                                    .piece = "get_collect2_obj_15",
                                    .item = "get_collect_item_3_3"},
                                   {.room = "rm_tower",
                                    .piece = "get_collect2_obj_17",
                                    .zones_holding = {"gzz_tower_mediumsblackboard"}},
                                   {.room = "rm_skysquare", .piece = "get_collect2_obj_18"}},
              .never_found = {"get_collect2_obj_17", "get_collect_item_3_3"}}});

}  // namespace
