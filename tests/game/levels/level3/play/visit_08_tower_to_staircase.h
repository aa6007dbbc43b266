#pragma once
// Visit 8, the tower after the crumble: the scraper and the clot of magic on
// the bedding with its two earth clicks, the chalk's three signs on the
// blackboard, the scheme that starts the stone's swap game, the sign of
// infinity into Agatha's cut-scene and the immersion, the army's cut-scene
// on the way back, and the staircase's three skeleton parts.
#include <vector>

#include "game/levels/level3/play/immersion_moves.h"
#include "support/play/play_map_locks.h"
#include "game/levels/level3/play/stone_swap_moves.h"
#include "support/play/play_script.h"

namespace testing_support::level3_visits {

inline std::vector<PlayStep> Visit08TowerToStaircase() {
  using namespace play;
  std::vector<PlayStep> steps = {
      // The way back closes: the rooms before the tower lock on the map.
      CheckMapLocks({.locked = {"castlewall", "plunderershall", "rheasroom", "mediumsroom3"},
                     .open = {"tower"}}),
      OpenZone("gzz_tower_ghostlystone3"),
      Click("spr_ghostlystone3_scraper3", 1.5),
      CloseZone(),
      // The inner ring comes along with the scraper.
      OpenZone("gzz_tower_mediumsbedding"),
      Drag("inv_scraper3", "obj_mediumsbedding_use_scraper3", 4.0),
      Drag("inv_clotofmagic", "obj_mediumsbedding_use_clotofmagic"),
      Click("obj_mediumsbedding_clk_earth1", 2.0),
      Click("obj_mediumsbedding_clk_earth2", 2.0),
      Click("spr_mediumsbedding_chalk3", 1.5),
      CloseZone(),
      // The ribs come along with the chalk; the click moves to each sign.
      OpenZone("gzz_tower_mediumsblackboard"),
      Drag("inv_chalk3", "obj_mediumsblackboard_use_chalk3", 4.0),
      Click("obj_mediumsblackboard_signs_clk", 3.0),
      Click("obj_mediumsblackboard_signs_clk", 3.0),
      Click("obj_mediumsblackboard_signs_clk", 4.0),
      Click("spr_mediumsblackboard_schemeofdangers", 1.5),
      Click("spr_mediumsblackboard_collect2", 3.0),
      CloseZone(),
      OpenZone("gzz_tower_ghostlystone3"),
      Drag("inv_schemeofdangers", "obj_ghostlystone3_use_schemeofdangers", 3.0),
      Solve("the stone's swap game", PlayStoneSwap, HintExpect::Step),
      Wait(5.0),
      Click("spr_ghostlystone3_ipweapon3", 1.5),
      Click("spr_ghostlystone3_signofinfinity", 1.5),
      CloseZone(),
      OpenZone("gzz_tower_mediumsbedding"),
      Drag("inv_signofinfinity", "obj_mediumsbedding_use_signofinfinity", 2.0),
      Video(true),
      Wait(3.0),
  };
  const auto add = [&steps](const std::vector<PlayStep>& more) {
    steps.insert(steps.end(), more.begin(), more.end());
  };
  add(ImmersionMoves());
  add({
      // Back in the dark tower the army's cut-scene plays.
      Video(true),
      Wait(3.0),
      OpenZone("gzz_tower_ghostlystaircase3"),
      Drag("inv_skull", "obj_ghostlystaircase3_use_skull"),
      Drag("inv_handbones3", "obj_ghostlystaircase3_use_handbones3"),
      Drag("inv_ribs", "obj_ghostlystaircase3_use_ribs", 12.0),
      Travel("grm_tower_skysquare"),
  });
  return steps;
}

}  // namespace testing_support::level3_visits
