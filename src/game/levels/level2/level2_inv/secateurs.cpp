// The secateurs: the bolts and the blade on the handle, in either order.
// The assembled secateurs stay at alpha 0: their sprite is only the click
// target over the stage picture.
#include "game/levels/level2/level2_inv/level2_composite_items.h"

namespace game::level2 {

using namespace steps;

namespace shears {

constexpr const char* kResult = "spr_ipsecateurshandle_secateurs";
constexpr const char* kBolts = "anm_ipsecateurshandle_use_bolts";
constexpr const char* kBlade = "anm_ipsecateurshandle_use_secateursblade";
// The blade's reaction plays this object. It has to go when the blade is used, so the blade's
// `beg_sets` and both poses with the blade hide it.
constexpr const char* kBladeHh = "anm_ipsecateurshandle_secateursblade_hh";
// Only the blade changes the stage picture: index 1 shows with the blade in, index 2 with both
// parts in. The bolts alone leave the picture as it is.
constexpr const char* kStage[] = {"spr_inv_ipsecateurshandle_1", "spr_inv_ipsecateurshandle_2",
                                  "spr_inv_ipsecateurshandle_3"};
constexpr int kDone = CompositeStage::kLastFrame;

}  // namespace shears

CompositeItem SecateursItem() {
  using namespace shears;
  CompositeItem item{.composite = "ipsecateurshandle",
                     .result_sprite = kResult,
                     .result_event = "get_secateurs",
                     .result_item = "inv_secateurs"};
  // The blade's step also hides the result sprite as it begins; the pose for both steps enables
  // and shows it again.
  item.parts = {
      {.step = "use_bolts",
       .item = "inv_bolts",
       .use_place = "obj_ipsecateurshandle_use_bolts",
       .anim = kBolts,
       .sound = "aud_use_bolts_ipsecateurshandle",
       .reaction = {.anim = "anm_ipsecateurshandle_bolts_hh",
                    .sound = "audio/level1/aud_glow",
                    .text = "bbt_ipsecateurshandle_use_bolts"}},
      {.step = "use_secateursblade",
       .item = "inv_secateursblade",
       .use_place = "obj_ipsecateurshandle_use_secateursblade",
       .anim = kBlade,
       .sound = "aud_use_secateursblade_ipsecateurshandle",
       .beg_sets = {Hide(kBladeHh), Hide(kResult)},
       .reaction = {.anim = kBladeHh,
                    .sound = "aud_xx_spring",
                    .text = "bbt_ipsecateurshandle_use_secateursblade"}},
  };
  // The pose for both steps repeats the last frames of both animations and hides both earlier
  // stages, so it gives the full picture whichever part went in first. A change to a single pose
  // usually has to be made there too.
  item.poses = {
      {.when = {"use_bolts"}, .show = {AtFrame(kBolts, kDone)}},
      {.when = {"use_secateursblade"},
       .show = {Hide(kStage[0]), Show(kStage[1]), Hide(kBladeHh), AtFrame(kBlade, kDone)}},
      {.when = {"use_bolts", "use_secateursblade"},
       .show = {Enable(kResult), Show(kResult), Hide(kStage[0]), Hide(kStage[1]), Show(kStage[2]),
                Hide(kBladeHh), AtFrame(kBolts, kDone), AtFrame(kBlade, kDone)}},
  };
  return item;
}

}  // namespace game::level2
