/*
 * Joins eleven visits into the one step list that the play-through test hands to its runner. The
 * whole list is played on a single rig, so each visit starts from the state the visits before it
 * left behind.
 */
#pragma once
// Chapter 3's visits in the order of play, from the castle wall to the sky square's outro.
#include <vector>

#include "game/levels/level3/play/visit_01_castlewall.h"
#include "game/levels/level3/play/visit_02_hall_to_symbol_ring.h"
#include "game/levels/level3/play/visit_03_rheasroom_runes_to_flute.h"
#include "game/levels/level3/play/visit_04_hall_search_to_door.h"
#include "game/levels/level3/play/visit_05_mediumsroom_to_rheas_ball.h"
#include "game/levels/level3/play/visit_06_rheasroom_potion.h"
#include "game/levels/level3/play/visit_07_mediumsroom_army_to_crumble.h"
#include "game/levels/level3/play/visit_08_tower_to_staircase.h"
#include "game/levels/level3/play/visit_09_skysquare_clock_to_tree.h"
#include "game/levels/level3/play/visit_10_tower_heart_to_fastening.h"
#include "game/levels/level3/play/visit_11_skysquare_theresa_to_outro.h"
#include "support/play/play_script.h"

namespace testing_support::level3_visits {

inline std::vector<PlayStep> Level3Script() {
  // The order here is the order of play. Rhea's room, the medium's room, the tower and the sky
  // square each come up twice, with other visits between, so the two halves can't be merged by
  // room.
  return Joined({Visit01CastleWall(), Visit02HallToSymbolRing(), Visit03RheasRoomRunesToFlute(),
                 Visit04HallSearchToDoor(), Visit05MediumsRoomToRheasBall(),
                 Visit06RheasRoomPotion(), Visit07MediumsRoomArmyToCrumble(),
                 Visit08TowerToStaircase(), Visit09SkySquareClockToTree(),
                 Visit10TowerHeartToFastening(), Visit11SkySquareTheresaToOutro()});
}

}  // namespace testing_support::level3_visits
