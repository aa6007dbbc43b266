#pragma once
// Visit 17, the broken astral square to the end: the bird on the tree and
// the shining bird, the thread, the gatekeeper and the shining bird on the
// portal's pedestals (a reload after two of them), the note signed and the power of adamini with the
// spirit's appearance, Agatha's game, the win and the outro.
#include <vector>

#include "game/levels/levelext/play/groups_moves.h"
#include "game/levels/levelext/play/levelext_play.h"
#include "support/play/play_script.h"

namespace testing_support::levelext_visits {

inline std::vector<PlayStep> Visit17BrokenAstralSquare() {
  using namespace play;
  return {
      Travel("grm_hideout_brokenastralsquare"),
      OpenZone("gzz_brokenastralsquare_otherworldlytree"),
      Drag("inv_otherworldbird", "obj_otherworldlytree_use_otherworldbird", 5.0),
      Click("spr_otherworldlytree_shiningbird", 3.0),
      OpenZone("gzz_brokenastralsquare_spiritportal"),
      Drag("inv_guidingthread", "obj_spiritportal_use_guidingthread", 4.0),
      Drag("inv_gatekeeper", "obj_spiritportal_use_gatekeeper", 4.0),
      CloseZone(),
      Reload("the broken astral square with two note uses done"),
      OpenZone("gzz_brokenastralsquare_spiritportal"),
      // The third brings up the note.
      Drag("inv_shiningbird", "obj_spiritportal_use_shiningbird", 6.0),
      Click("obj_spiritportal_clk_note", 4.0),
      // The spirit appears as the zone closes.
      Click("spr_spiritportal_powerofadamini", 8.0),
      Drag("inv_powerofadamini", "obj_brokenastralsquare_use_powerofadamini", 3.0),
      Solve("Agatha's point groups", PlayGroups<PlayRig>),
      // Agatha's defeat under the lock, then the outro into the credits.
      Wait(8.0),
      Video(false),
      Wait(4.0),
  };
}

}  // namespace testing_support::levelext_visits
