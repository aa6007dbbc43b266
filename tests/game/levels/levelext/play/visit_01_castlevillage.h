#pragma once
// Visit 1, the castle village from the intro: the headman and his bracer's
// five parts (a reload with three of them), the seal and the coat of arms on
// the door, the well's flower, the secateurs on the notice board and the
// village history, the attack, the slingshot and the fall, Robert's coin and
// the escape, the well's chain and bucket, and the water on the fire.
#include <vector>

#include "game/levels/levelext/play/village_history_finds.h"
#include "support/play/play_script.h"

namespace testing_support::levelext_visits {

inline std::vector<PlayStep> Visit01CastleVillage() {
  using namespace play;
  std::vector<PlayStep> steps = {
      Video(false),
      Click("obj_castlevillage_dlg_villageheadman1_talk", 2.0),
      Talk(2),
      // The bracer's notes are taken by closing their big picture; while one
      // is open the button waits for it.
      OpenZone("gzz_castlevillage_informationboard"),
      Click("spr_informationboard_note1", 1.5),
      Click("spr_informationboard_note1_big", 2.0).NoHint(),
      Click("spr_informationboard_note2", 1.5),
      Click("spr_informationboard_note2_big", 2.0).NoHint(),
      Click("spr_informationboard_woodencoatofarms", 1.5),
      CloseZone(),
      OpenZone("gzz_castlevillage_performancearea"),
      Click("spr_performancearea_note3", 1.5),
      Click("spr_performancearea_note3_big", 2.0).NoHint(),
      Click("spr_performancearea_ipslingshot", 1.5),
      CloseZone(),
      Reload("the castle village after the first headman dialogue with three bracer parts"),
      OpenZone("gzz_castlevillage_well4"),
      Click("spr_well4_note4", 1.5),
      Click("spr_well4_note4_big", 2.0).NoHint(),
      Click("spr_well4_headmansbracer55", 1.5),
      CloseZone(),
      // The headman takes his bracer, hands over the seal and leaves.
      Drag("inv_headmansbracer55", "obj_castlevillage_use_headmansbracer55", 5.0),
      Talk(2),
      Wait(4.0),
      OpenZone("gzz_castlevillage_performancearea"),
      Drag("inv_woodenseal", "obj_performancearea_use_woodenseal"),
      Drag("inv_woodencoatofarms", "obj_performancearea_use_woodencoatofarms", 4.0),
      Click("spr_performancearea_amuletflower", 1.5),
      Click("spr_performancearea_bucket", 1.5),
      CloseZone(),
      OpenZone("gzz_castlevillage_well4"),
      Drag("inv_amuletflower", "obj_well4_use_amuletflower"),
      Click("spr_well4_secateurs4", 1.5),
      Click("spr_well4_rubber", 1.5),
      CloseZone(),
      OpenZone("gzz_castlevillage_informationboard"),
      // The board's last step closes it.
      Drag("inv_secateurs4", "obj_informationboard_use_secateurs4"),
      Click("gho_castlevillage_hovillagehistory", 3.0),
  };
  const auto add = [&steps](const std::vector<PlayStep>& more) {
    steps.insert(steps.end(), more.begin(), more.end());
  };
  add(VillageHistoryFinds());
  add({
      // The attack, then Robert.
      Video(false),
      Talk(1),
      Click("inv_ipslingshot", 1.5),
      Drag("inv_rubber", "obj_ipslingshot_use_rubber"),
      Drag("inv_grandmacoin1", "obj_ipslingshot_use_grandmacoin1", 5.0),
      Click("spr_ipslingshot_loadedslingshot", 2.0),
      // The fall, Robert's coin, the escape.
      Drag("inv_loadedslingshot", "obj_castlevillage_use_loadedslingshot", 3.0),
      Video(false),
      Talk(1),
      Video(false),
      OpenZone("gzz_castlevillage_performancearea"),
      Drag("inv_grandmacoin2", "obj_performancearea_use_grandmacoin2", 6.0),
      Click("spr_performancearea_wellchain", 1.5),
      Click("spr_performancearea_amuletclover", 3.0),
      // The bucket brings up the water and the waist bag.
      OpenZone("gzz_castlevillage_well4"),
      Drag("inv_wellchain", "obj_well4_use_wellchain", 5.0),
      Drag("inv_bucket", "obj_well4_use_bucket", 8.0),
      Drag("inv_water", "obj_castlevillage_use_water", 4.0),
  });
  return steps;
}

}  // namespace testing_support::levelext_visits
