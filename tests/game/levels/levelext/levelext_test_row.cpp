// The bonus chapter in the tests over the whole catalogue: the main menu's
// extras' door leads into it.
#include "game/levels/levelext/levelext_scene_replays.h"
#include "game/levels/levelext/play/levelext_play.h"
#include "game/levels/levelext/play/levelext_script.h"
#include "game/levels/levelext/play/levelext_window_acts.h"
#include "game/levels/levelext/play/levelext_window_games.h"
#include "game/levels/levelext/play/levelext_window_puzzles.h"
#include "game/levels/levelext/play/scene_hint_steps.h"
#include "support/chapter/chapter_test_row.h"
#include "support/menu/replay_plays.h"

namespace {

namespace visits = testing_support::levelext_visits;

// The sphere's skip waits for its first throw.
void SkipAfterTheFirstThrow(testing_support::ReplayRig& rig) {
  // The same three seconds serve as the sphere's move in the games replay test, where a skip also
  // follows; the other games there make their move with a click.
  rig.Wait(3.0);
  // The wait has to come first, so the sphere's replay entry names this wrapper and not the shared
  // skip itself.
  testing_support::SkipToTheEnd(rig);
}

// Nothing else here reads this object: its constructor takes the chapter's name and row during
// static initialization, before main runs. Designated initializers must keep the order in which
// the fields are declared. The notes lambda returns its list by value, so a later clear_notes does
// not empty a list already taken. The first five reward items stand in the order of the five
// scenes in replays. Both names in never_found also appear among the expedition cards, 23 as the
// hideout's piece and 4_2 as the timelessness room's item, so a change to one list has to be
// carried into the other.
const testing_support::ChapterTestRowEntry kLevelextRow(
    "levelext",
    {.script = visits::LevelextScript,
     .from_the_menu = visits::ExtrasToTheBonusChapter,
     .window_act = visits::LevelextWindowAct,
     .clear_notes = [] { visits::SceneHintMisses().clear(); },
     .notes = [] { return visits::SceneHintMisses(); },
     .screens_in_play = {"rm_castlevillage", "zz_performancearea", "zz_informationboard",
                         "zz_well4", "deploy_inv_ipslingshot", "rm_hideout", "zz_oven",
                         "rm_privateroom", "zz_undercarpet"},
     .window_puzzles = visits::LevelextWindowPuzzles,
     .window_games = visits::LevelextWindowGames,
     .map = {.screen = 4, .rooms = {"rm_castlevillage", "rm_pharmacyhall"}},
     .menu =
         {.replays =
              {{.module = "mg_mgrobertssphere", .play = SkipAfterTheFirstThrow},
               {.module = "ho_hovillagehistory", .play = testing_support::PlayTheVillageHistory},
               {.module = "ho_hohappened", .play = testing_support::PlayWhatHappened},
               {.module = "ho_hosearch", .play = testing_support::PlayTheKeyOfFinds},
               {.module = "ho_hodeathfunnel", .play = testing_support::PlayTheDeathFunnel},
               {.module = "ho_hoknowledge", .play = testing_support::PlayTheBookOfKnowledge}},
          .reward_items = {"inv_grandmacoin1", "inv_amuletfeather", "inv_unlockingspell",
                           "inv_diamondpendant", "inv_materializationcloak", "inv_familycoatofarms",
                           "inv_forceps"},
          .expedition_cards = {{.room = "rm_privateroom", .piece = "get_collect2_obj_19"},
                               {.room = "rm_stashofancestors",
                                .piece = "get_collect2_obj_20",
                                .item = "get_collect_item_4_1"},
                               {.room = "rm_astralground", .piece = "get_collect2_obj_21"},
                               {.room = "rm_timelessness",
                                .piece = "get_collect2_obj_22",
                                .item = "get_collect_item_4_2"},
                               {.room = "rm_hideout",
                                .piece = "get_collect2_obj_23",
                                .item = "get_collect_item_4_3",
                                .zones_holding = {"gzz_hideout_oven"}},
                               {.room = "rm_brokenastralsquare", .piece = "get_collect2_obj_24"}},
          .never_found = {"get_collect2_obj_23", "get_collect_item_4_2"}}});

}  // namespace
