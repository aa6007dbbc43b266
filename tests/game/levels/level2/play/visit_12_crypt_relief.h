#pragma once
// Visit 12, the crypt again: the stone wing on the relief, the bracelet on
// the sarcophagus and its four signs lit by clicks, the stone hand, the
// guards' nose and mouth, the tar cleaned into the last glass part, the
// stained glass on the leg, and the relief opened by its arrows.
#include <vector>

#include "game/levels/level2/play/relief_moves.h"
#include "support/play/play_script.h"

namespace testing_support::level2_visits {

inline std::vector<PlayStep> Visit12CryptRelief() {
  using namespace play;
  constexpr const char* kSigns = "obj_sarcophagus_sign_clk";
  return {
      OpenZone("gzz_crypt2_basrelief2"),
      Drag("inv_stonewing", "obj_basrelief2_use_stonewing", 2.0),
      CloseZone(),
      OpenZone("gzz_crypt2_sarcophagus"),
      Drag("inv_hintbracelet", "obj_sarcophagus_use_hintbracelet"),
      // The click area moves to the next sign after each; the fourth opens
      // the wing.
      Click(kSigns, 0.4),
      Click(kSigns, 0.4),
      Click(kSigns, 0.4),
      Click(kSigns, 3.0),
      Click("spr_sarcophagus_stonehand", 1.5),
      Click("spr_sarcophagus_dresspiece", 1.5),
      // Nothing is left in the sarcophagus: its zone closes.
      Click("spr_sarcophagus_guardsmouth", 1.5),
      OpenZone("gzz_crypt2_basrelief2"),
      Drag("inv_stonehand", "obj_basrelief2_use_stonehand", 2.0),
      CloseZone(),
      OpenZone("gzz_crypt2_stoneguards"),
      Drag("inv_guardsnose", "obj_stoneguards_use_guardsnose", 2.0),
      Drag("inv_guardsmouth", "obj_stoneguards_use_guardsmouth", 4.0),
      Click("spr_stoneguards_turpentine", 1.5),
      Click("spr_stoneguards_stainedglasspart56", 1.5),
      // The guards' last find closes their zone.
      Click("spr_stoneguards_collect2", 3.0),
      // The tar: the turpentine, then the dress piece, frees the last part.
      Click("inv_iptar", 1.0),
      Drag("inv_turpentine", "obj_iptar_use_turpentine", 2.0),
      Drag("inv_dresspiece", "obj_iptar_use_dresspiece", 2.0),
      Click("spr_iptar_stainedglasspart66", 3.0),
      OpenZone("gzz_crypt2_stainedglass2"),
      Drag("inv_stainedglasspart66", "obj_stainedglass2_use_stainedglasspart66", 5.0),
      // The leg lies on the spell: one click takes both.
      Click("spr_stainedglass2_stoneleg", 1.5),
      CloseZone(),
      // The third stone leads into the relief.
      OpenZone("gzz_crypt2_basrelief2"),
      Drag("inv_stoneleg", "obj_basrelief2_use_stoneleg", 4.0),
      Solve("the relief", PlayRelief<PlayRig>),
      // Won, the relief's frame gives way: the hint button names its items.
      Click("spr_mgmovement_magiccollar", 1.5),
      // The second item leads back to the crypt.
      Click("spr_mgmovement_woodenpattern", 3.0),
      OpenMap(),
      TravelByMap("rm_treehouse"),
  };
}

}  // namespace testing_support::level2_visits
