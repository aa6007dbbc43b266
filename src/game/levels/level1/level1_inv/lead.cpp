// The lead: the four thorns (one multi-part item) and the ceiling hook
// combine into the hanging ball.
#include "game/levels/level1/level1_inv/level1_composite_items.h"

namespace game::level1 {

namespace {

constexpr const char* kResult = "spr_iplead_hanging_ball";
constexpr const char* kThorns = "anm_iplead_use_thorns44";
constexpr const char* kHook = "anm_iplead_use_ceiling_hook";
constexpr const char* kCombine = "anm_iplead_combine";

void Finished(const CompositeStage& s) {
  s.SetAlpha(kThorns, 0.0);
  s.ShowAt(kCombine, CompositeStage::kLastFrame);
  s.TakeInput(kResult);
  s.SetImage("inv_iplead", "inv_hanging_ball");
}

void ThornsEnd(const CompositeStage& s) {
  if (s.IsDone("use_ceiling_hook")) {
    Finished(s);
    return;
  }
  s.ShowAt(kThorns, CompositeStage::kHeldFrame);
}

void HookEnd(const CompositeStage& s) {
  if (s.IsDone("use_thorns44")) Finished(s);
  s.ShowAt(kHook, CompositeStage::kHeldFrame);
}

void Build(const CompositeStage& s, const std::string&, CompositeStage::EndFn end) {
  s.SetAlpha(kThorns, 0.0);
  s.Play(kCombine, "aud_craft_iplead", std::move(end));
}

}  // namespace

CompositeItem LeadItem() {
  CompositeItem item{.composite = "iplead",
                     .result_sprite = kResult,
                     .result_event = "get_hanging_ball",
                     .result_item = "inv_hanging_ball"};
  item.parts = {
      {.step = "use_thorns44",
       .item = "inv_thorns44",
       .use_place = "obj_iplead_use_thorns44",
       .anim = kThorns,
       .sound = "aud_use_thorns44_iplead",
       .image = {"inv_hanging_ball_2", "use_ceiling_hook", ""},
       .end = ThornsEnd,
       .reaction = {"anm_iplead_thorns44_hh", "aud_glow", "bbt_iplead_use_thorns44"}},
      {.step = "use_ceiling_hook",
       .item = "inv_ceiling_hook",
       .use_place = "obj_iplead_use_ceiling_hook",
       .anim = kHook,
       .sound = "aud_use_ceiling_hook_iplead",
       .image = {.image = "inv_hanging_ball_1"},
       .end = HookEnd,
       .reaction = {"anm_iplead_ceiling_hook_hh", "aud_glow", "bbt_iplead_use_ceiling_hook"}},
  };
  item.build = Build;
  item.pose_objects = {kCombine};
  return item;
}

}  // namespace game::level1
