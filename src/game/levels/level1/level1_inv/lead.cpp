// The lead: the four thorns (one multi-part item) and the ceiling hook
// combine into the hanging ball.
#include "game/levels/level1/level1_inv/level1_composite_items.h"

namespace game::level1 {

using namespace steps;

namespace {

constexpr const char* kHangingBall = "spr_iplead_hanging_ball";
// Hidden, not deleted, once the ball is combined, both in the build and in the pose for both
// steps.
constexpr const char* kThorns = "anm_iplead_use_thorns44";
constexpr const char* kHook = "anm_iplead_use_ceiling_hook";
constexpr const char* kCombine = "anm_iplead_combine";

}  // namespace

// Returns the item as plain data for its two steps, which may be done in either order: each step
// has a pose of its own, and a third pose covers both together.
CompositeItem LeadItem() {
  CompositeItem item{.composite = "iplead",
                     .result_sprite = kHangingBall,
                     .result_event = "get_hanging_ball",
                     .result_item = "inv_hanging_ball"};
  // The four thorns need only one part here, because the chapter's inventory table counts thorns44
  // up to 4.
  item.parts = {
      {.step = "use_thorns44",
       .item = "inv_thorns44",
       .use_place = "obj_iplead_use_thorns44",
       .anim = kThorns,
       .sound = "aud_use_thorns44_iplead",
       .image = {"inv_hanging_ball_2", "use_ceiling_hook", ""},
       .reaction = {"anm_iplead_thorns44_hh", "aud_glow", "bbt_iplead_use_thorns44"}},
      {.step = "use_ceiling_hook",
       .item = "inv_ceiling_hook",
       .use_place = "obj_iplead_use_ceiling_hook",
       .anim = kHook,
       .sound = "aud_use_ceiling_hook_iplead",
       .image = {.image = "inv_hanging_ball_1"},
       .reaction = {"anm_iplead_ceiling_hook_hh", "aud_glow", "bbt_iplead_use_ceiling_hook"}},
  };
  // The hook stays held on the finished ball.
  item.poses = {
      {.when = {"use_thorns44"}, .show = {AtFrame(kThorns, CompositeStage::kHeldFrame)}},
      {.when = {"use_ceiling_hook"}, .show = {AtFrame(kHook, CompositeStage::kHeldFrame)}},
      {.when = {"use_thorns44", "use_ceiling_hook"},
       .show = {Hide(kThorns), AtFrame(kCombine, CompositeStage::kLastFrame), Enable(kHangingBall),
                AtFrame(kHook, CompositeStage::kHeldFrame)},
       .image = "inv_hanging_ball"},
  };
  // Leaves the hook alone, so it stays in view while the parts combine. The pose for both steps
  // repeats this result with the thorns hidden, the combine animation at its last frame and the
  // hook held; a change to one needs the same change in the other.
  item.build = {Set({Hide(kThorns)}), Play(kCombine, "aud_craft_iplead")};
  return item;
}

}  // namespace game::level1
