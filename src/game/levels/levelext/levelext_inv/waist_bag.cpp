// The waist bag: the master key opens it, and its two items are taken each
// by its own click, in either order. It has no entry in the chapter's
// `deploy_inventory`, so closing its window grants nothing: what is left
// waits there for the next opening.
#include "game/levels/levelext/levelext_inv/levelext_composite_items.h"

namespace game::levelext {

namespace waistbag {

constexpr const char* kComposite = "ipwaistbag";
constexpr const char* kVeil = "spr_ipwaistbag_veilspell";
constexpr const char* kHerbs = "spr_ipwaistbag_livingherbs";
constexpr const char* kNote = "spr_ipwaistbag_note";
constexpr const char* kKey = "anm_ipwaistbag_use_master_key";

}  // namespace waistbag

CompositeItem WaistBagItem() {
  using namespace waistbag;
  CompositeItem item{.composite = kComposite,
                     .result_sprite = kVeil,
                     .result_event = "get_veilspell",
                     .result_item = "inv_veilspell",
                     .notes = {kNote},
                     .listed = false};
  item.more_results = {
      {.sprite = kHerbs, .event = "get_livingherbs", .item = "inv_livingherbs"}};
  item.parts = {
      {.step = "use_masterkey",
       .item = "inv_masterkey",
       .use_place = "obj_ipwaistbag_use_masterkey",
       .anim = kKey,
       .sound = "aud_use_masterkey_ipwaistbag",
       .image = {.image = "inv_ipwaistbag"},
       .reaction = {.anim = "anm_ipwaistbag_master_key_hh",
                    .sound = kGlow,
                    .text = WrongUseText(kComposite, "masterkey")}},
  };
  item.poses = {
      {.when = {"use_masterkey"},
       .show = {AtFrame(kKey, CompositeStage::kLastFrame), Enable(kHerbs), Enable(kVeil),
                Enable(kNote)}},
  };
  return item;
}

}  // namespace game::levelext
