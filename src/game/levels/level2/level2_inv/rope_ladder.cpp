// The rope ladder: the planks and the carabiners on the old stairs, in
// either order. One animation object is the planks' use, both places'
// reaction and, once the ladder is made, the result's click target.
#include "game/levels/level2/level2_inv/level2_composite_items.h"

namespace game::level2 {

using namespace steps;

namespace ladder {

constexpr const char* kPlanks = "anm_ipoldstairs_use_planks";
constexpr const char* kCarabiners = "anm_ipoldstairs_use_carabiners";
constexpr const char* kPlanksFunction = "use_carabine_stics";
constexpr const char* kLadder = "inv_ropeladder";
constexpr const char* kStage2 = "spr_inv_ipoldstairs_2";
constexpr const char* kStage3 = "spr_inv_ipoldstairs_3";
constexpr int kHeld = CompositeStage::kHeldFrame;

// The stairs' picture once a part goes in: the ladder with both, else the
// stage of the part.
EndState StageAfter(const std::string& other, const std::string& own_stage) {
  return {When(other, {Hide(kStage2), Hide(kStage3)}), Unless(other, {Show(own_stage)})};
}

}  // namespace ladder

CompositeItem RopeLadderItem() {
  using namespace ladder;
  CompositeItem item{.composite = "ipoldstairs",
                     .result_sprite = kPlanks,
                     .result_event = "get_ropeladder",
                     .result_item = kLadder};
  item.parts = {
      {.step = "use_planks",
       .item = "inv_planks",
       .use_place = "obj_ipoldstairs_use_planks",
       .anim = kPlanks,
       .sound = "aud_use_planks_ipoldstairs",
       .function = kPlanksFunction,
       .image = {.when_done = "use_carabiners", .when_done_image = kLadder},
       .inv_sets = StageAfter("use_carabiners", kStage2),
       .reaction = {.anim = kPlanks,
                    .sound = "aud_xx_rope",
                    .text = "bbt_ipoldstairs_use_planks",
                    .anim_until = "use_carabiners"}},
      {.step = "use_carabiners",
       .item = "inv_carabiners",
       .use_place = "obj_ipoldstairs_use_carabiners",
       .anim = kCarabiners,
       .sound = "aud_repair_stair",
       .image = {.when_done = "use_planks", .when_done_image = kLadder},
       .inv_sets = StageAfter("use_planks", kStage3),
       .reaction = {.anim = kPlanks,
                    .sound = "aud_carabiners_hh",
                    .text = "bbt_ipoldstairs_use_carabiners",
                    .anim_until = "use_planks"}},
  };
  item.poses = {
      {.when = {"use_planks"}, .show = {FunctionAt(kPlanks, kPlanksFunction, kHeld)}},
      {.when = {"use_carabiners"}, .show = {AtFrame(kCarabiners, kHeld)}},
      {.when = {"use_planks", "use_carabiners"},
       .show = {Enable(kPlanks), FunctionAt(kPlanks, kPlanksFunction, kHeld),
                AtFrame(kCarabiners, kHeld)}},
  };
  return item;
}

}  // namespace game::level2
