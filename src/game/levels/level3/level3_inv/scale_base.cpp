// The scale base: the new bowl and the old bowl, in either order. When the
// second starts, the first one's animation gives way to the still picture
// of its pan; the scales replace both.
#include "game/levels/level3/level3_inv/level3_composite_items.h"

namespace game::level3 {

using namespace steps;

namespace scales {

constexpr const char* kScales = "spr_ipscalebase_scales";

struct Bowl {
  std::string part;  // "newbowl3"
  std::string pan;   // "spr_ipscalebase_scalepan_new"
  int layer;
};

const Bowl kNew{"newbowl3", "spr_ipscalebase_scalepan_new", 2};
const Bowl kOld{"oldbowl", "spr_ipscalebase_scalepan_old", 3};

std::string Anim(const Bowl& bowl) { return "anm_ipscalebase_use_" + bowl.part; }

// A reload shows both pans, as each bowl's start shows the other's.
CompositePart Part(const Bowl& bowl, const Bowl& other) {
  return {.step = "use_" + bowl.part,
          .item = "inv_" + bowl.part,
          .use_place = "obj_ipscalebase_use_" + bowl.part,
          .anim = Anim(bowl),
          .sound = "aud_use_" + bowl.part,
          .inv_shows = {"spr_inv_ipscalebase_" + std::to_string(bowl.layer)},
          .beg_sets = {Hide(Anim(other)),
                       When("use_" + other.part,
                            {Show(other.pan), Activate(other.pan), Enable(other.pan + "_sh")})},
          .reaction = {.anim = "anm_ipscalebase_hh",
                       .sound = "audio/level1/aud_glow",
                       .text = "bbt_ipscalebase_use_" + bowl.part}};
}

}  // namespace scales

CompositeItem ScaleBaseItem() {
  using namespace scales;
  CompositeItem item{.composite = "ipscalebase",
                     .result_sprite = kScales,
                     .result_event = "get_scales",
                     .result_item = "inv_scales"};
  item.parts = {Part(kNew, kOld), Part(kOld, kNew)};
  item.poses = {
      {.when = {"use_newbowl3"}, .show = {AtFrame(Anim(kNew), CompositeStage::kHeldFrame)}},
      {.when = {"use_oldbowl"}, .show = {AtFrame(Anim(kOld), CompositeStage::kHeldFrame)}},
      {.when = {"use_newbowl3", "use_oldbowl"},
       .show = {Delete(Anim(kOld)), Delete(Anim(kNew)), Enable(kScales), Show(kScales)}},
  };
  return item;
}

}  // namespace game::level3
