// The last stained-glass part: the turpentine, then the dress piece, on the
// tar. The part goes into the one six-part slot and counts there.
#include "game/levels/level2/level2_inv/level2_composite_items.h"

namespace game::level2 {

using namespace steps;

namespace glass {

constexpr const char* kResult = "spr_iptar_stainedglasspart66";
// Appears with the turpentine's pose as the dress place's reaction, and is deleted when the dress
// piece is used.
constexpr const char* kDressHh = "anm_iptar_dresspiece_hh";
constexpr const char* kDressPlace = "obj_iptar_use_dresspiece";
constexpr const char* kUseDress = "anm_iptar_use_dresspiece";
// Both poses delete this animation, so a used turpentine leaves nothing of it behind, while the
// dress piece's animation stays at its held frame.
constexpr const char* kUseTurpentine = "anm_iptar_use_turpentine";
// Index 1 replaces index 0 once the turpentine is in, and index 2 replaces both once the dress
// piece follows.
constexpr const char* kStage[] = {"spr_inv_iptar_1", "spr_inv_iptar_2", "spr_inv_iptar_3"};

}  // namespace glass

CompositeItem StainedGlassPartItem() {
  using namespace glass;
  // `counted` must stay the same string as the counter in `Level2InvModule::Table`, which is set
  // up there with 6.
  CompositeItem item{.composite = "iptar",
                     .result_sprite = kResult,
                     .result_event = "get_stainedglasspart66",
                     .result_item = "inv_stainedglasspart66",
                     .counted = "stainedglasspart66"};
  // The list order is not the order of use: the dress piece stands first here but comes second in
  // play. What puts it second is the turpentine's pose, which turns on input at the dress piece's
  // place.
  item.parts = {
      {.step = "use_dresspiece",
       .item = "inv_dresspiece",
       .use_place = kDressPlace,
       .anim = kUseDress,
       .sound = "aud_use_dresspiece_iptar",
       .beg_deletes = {kDressHh},
       .reaction = {.anim = kDressHh, .sound = "aud_xx_iptar", .text = "bbt_iptar_use_dresspiece"}},
      {.step = "use_turpentine",
       .item = "inv_turpentine",
       .use_place = "obj_iptar_use_turpentine",
       .anim = kUseTurpentine,
       .sound = "aud_use_turpentine_iptar",
       .beg_deletes = {"anm_iptar_turpentine_hh"},
       .reaction = {.anim = "anm_iptar_turpentine_hh",
                    .sound = "aud_xx_iptar2",
                    .text = "bbt_iptar_use_turpentine"}},
  };
  // The dress piece needs the turpentine, so it never stands alone.
  item.poses = {
      {.when = {"use_turpentine"},
       .show = {Delete(kUseTurpentine), Show(kDressHh), InputOn(kDressPlace), Hide(kStage[0]),
                Show(kStage[1])}},
      {.when = {"use_dresspiece", "use_turpentine"},
       .show = {Delete(kUseTurpentine), AtFrame(kUseDress, CompositeStage::kHeldFrame),
                Enable(kResult), Hide(kStage[0]), Hide(kStage[1]), Show(kStage[2])}},
  };
  return item;
}

}  // namespace game::level2
