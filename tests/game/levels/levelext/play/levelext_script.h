/*
 * Chains the per-room step lists into one script and adds no step of its own. Both the headless
 * play-through and the window test join ExtrasToTheBonusChapter in front of it, so its first step
 * meets a bonus run just begun, and both go on to the credits after its last.
 */
#pragma once
// The bonus chapter's seventeen visits in the order of play, from the
// castle village's first entry after the extras' door to the outro.
#include <vector>

#include "game/levels/levelext/play/visit_01_castlevillage.h"
#include "game/levels/levelext/play/visit_02_pharmacyhall.h"
#include "game/levels/levelext/play/visit_03_privateroom.h"
#include "game/levels/levelext/play/visit_04_pharmacyhall.h"
#include "game/levels/levelext/play/visit_05_privateroom.h"
#include "game/levels/levelext/play/visit_06_stashofancestors.h"
#include "game/levels/levelext/play/visit_07_armory.h"
#include "game/levels/levelext/play/visit_08_stashofancestors.h"
#include "game/levels/levelext/play/visit_09_armory.h"
#include "game/levels/levelext/play/visit_10_astralground.h"
#include "game/levels/levelext/play/visit_11_timelessness.h"
#include "game/levels/levelext/play/visit_12_hideout.h"
#include "game/levels/levelext/play/visit_13_timelessness.h"
#include "game/levels/levelext/play/visit_14_hideout.h"
#include "game/levels/levelext/play/visit_15_brokenastralsquare.h"
#include "game/levels/levelext/play/visit_16_hideout.h"
#include "game/levels/levelext/play/visit_17_brokenastralsquare.h"
#include "support/play/play_script.h"

namespace testing_support::levelext_visits {

// Takes no rig and plays nothing itself: the steps are data until a runner acts on them. A step
// that comes to PlayAtTheWindow must be matched by name in LevelextWindowAct, or the window run
// stops with "nothing plays ... at the window".
inline std::vector<PlayStep> LevelextScript() {
  // Rooms recur, the hideout as 12, 14 and 16, so a visit is placed by its number, not its room.
  return Joined({Visit01CastleVillage(), Visit02PharmacyHall(), Visit03PrivateRoom(),
                 Visit04PharmacyHall(), Visit05PrivateRoom(), Visit06StashOfAncestors(),
                 Visit07Armory(), Visit08StashOfAncestors(), Visit09Armory(), Visit10AstralGround(),
                 Visit11Timelessness(), Visit12Hideout(), Visit13Timelessness(), Visit14Hideout(),
                 Visit15BrokenAstralSquare(), Visit16Hideout(), Visit17BrokenAstralSquare()});
}

}  // namespace testing_support::levelext_visits
