/*
 * Strings the chapter's thirteen visits into one list of steps, each visit built by a function
 * from its own header and handed to Joined. Nothing is played here: the caller gets plain data by
 * value and runs it.
 */
#pragma once
// Chapter 1's visits in the order of play, from the study's first entry to the lead crack's outro.
#include <vector>

#include "game/levels/level1/play/visit_01_study.h"
#include "game/levels/level1/play/visit_02_hall_to_lock.h"
#include "game/levels/level1/play/visit_03_kitchen_to_coal.h"
#include "game/levels/level1/play/visit_04_hall_ritual.h"
#include "game/levels/level1/play/visit_05_kitchen_to_fall.h"
#include "game/levels/level1/play/visit_06_spirits_to_lattice.h"
#include "game/levels/level1/play/visit_07_corridor_portraits.h"
#include "game/levels/level1/play/visit_08_spirits_organ_crown.h"
#include "game/levels/level1/play/visit_09_corridor_to_hatch.h"
#include "game/levels/level1/play/visit_10_chamber_to_tongs.h"
#include "game/levels/level1/play/visit_11_corridor_false_wall.h"
#include "game/levels/level1/play/visit_12_chamber_mechanism.h"
#include "game/levels/level1/play/visit_12_lead_crack_outro.h"
#include "support/play/play_script.h"

namespace testing_support::level1_visits {

inline std::vector<PlayStep> Level1Script() {
  // The place in this list sets the order, not the number in the name: two visits are numbered 12,
  // and the chamber's mechanism stands before the lead crack's outro. A new visit needs both its
  // include and its place here.
  return Joined({Visit01Study(), Visit02HallToLock(), Visit03KitchenToCoal(), Visit04HallRitual(),
                 Visit05KitchenToFall(), Visit06SpiritsToLattice(), Visit07CorridorPortraits(),
                 Visit08SpiritsOrganCrown(), Visit09CorridorToHatch(), Visit10ChamberToTongs(),
                 Visit11CorridorFalseWall(), Visit12ChamberMechanism(), Visit12LeadCrackOutro()});
}

}  // namespace testing_support::level1_visits
