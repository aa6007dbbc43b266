/*
 * Builds the one script that the whole-chapter play-through runs in a single game. The tests of
 * visits 1 to 4, 5 to 7, 8 to 10 and 11 to 13 join the same visit functions from saved records, so
 * a changed visit changes its group's run as well as this one.
 */
#pragma once
// Chapter 2's visits in the order of play, from the square's first entry to the tree house's outro.
#include <vector>

#include "game/levels/level2/play/visit_01_square.h"
#include "game/levels/level2/play/visit_02_pharmacy_to_glasses.h"
#include "game/levels/level2/play/visit_03_square_plaques_to_pendulum.h"
#include "game/levels/level2/play/visit_04_pharmacy_pendulum_to_door.h"
#include "game/levels/level2/play/visit_05_theresasroom_closet.h"
#include "game/levels/level2/play/visit_06_pharmacy_treat.h"
#include "game/levels/level2/play/visit_07_theresasroom_forest.h"
#include "game/levels/level2/play/visit_08_forest_tools.h"
#include "game/levels/level2/play/visit_09_crypt_whistle.h"
#include "game/levels/level2/play/visit_10_forest_duel.h"
#include "game/levels/level2/play/visit_11_treehouse_nest_box.h"
#include "game/levels/level2/play/visit_12_crypt_relief.h"
#include "game/levels/level2/play/visit_13_treehouse_outro.h"
#include "support/play/play_script.h"

namespace testing_support::level2_visits {

inline std::vector<PlayStep> Level2Script() {
  // The order matters: each visit plays on from the room and finished events the ones before it
  // leave, as visit 8 needs the forest that visit 7 opens.
  return Joined({Visit01Square(), Visit02PharmacyToGlasses(), Visit03SquarePlaquesToPendulum(),
                 Visit04PharmacyPendulumToDoor(), Visit05TheresasroomCloset(),
                 Visit06PharmacyTreat(), Visit07TheresasroomForest(), Visit08ForestTools(),
                 Visit09CryptWhistle(), Visit10ForestDuel(), Visit11TreeHouseNestBox(),
                 Visit12CryptRelief(), Visit13TreeHouseOutro()});
}

}  // namespace testing_support::level2_visits
