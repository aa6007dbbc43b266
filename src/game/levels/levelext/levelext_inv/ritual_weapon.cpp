// The ritual weapon: the whip and the weapon winding, in either order. The
// whip plays in front and rests lower than the scene data puts it, in play
// only; the second part is followed by the winding's tape.
#include "game/levels/levelext/levelext_inv/levelext_composite_items.h"

namespace game::levelext {

using namespace steps;

namespace ritualweapon {

constexpr const char* kComposite = "ipritualweapon";
constexpr const char* kResult = "obj_ipritualweapon_ritualweapon";
constexpr const char* kSparkle = "gfx_ipritualweapon_ritualweapon";
constexpr const char* kWhipStep = "use_whip4";
constexpr const char* kWindingStep = "use_weaponwinding";
constexpr const char* kWhip = "anm_ipritualweapon_use_whip4";
constexpr const char* kWinding = "anm_ipritualweapon_use_weaponwinding";
constexpr int kEnd = CompositeStage::kLastFrame;

std::string Sprite(int n) { return "spr_ipritualweapon_" + std::to_string(n); }

// The first sprite stays under a lone part's; both parts show the fourth alone.
CompositeImageRule PictureOf(int alone, const std::string& other) {
  return {.cases = {{.done = {other},
                     .sprites = {.show = {Sprite(4)}, .hide = {Sprite(1), Sprite(2), Sprite(3)}}}},
          .sprites = {.show = {Sprite(alone)}}};
}

}  // namespace ritualweapon

CompositeItem RitualWeaponItem() {
  using namespace ritualweapon;
  CompositeItem item{.composite = kComposite,
                     .result_sprite = kResult,
                     .result_event = "get_ritualweapon",
                     .result_item = "inv_ritualweapon"};
  item.parts = {
      {.step = kWhipStep,
       .item = "inv_whip4",
       .use_place = "obj_ipritualweapon_use_whip4",
       .anim = kWhip,
       .sound = "aud_use_whip4_ipritualweapon",
       .depth = CompositeDepth{.playing = 15, .after = 5},
       .image = PictureOf(2, kWindingStep),
       .reaction = {.anim = "anm_ipritualweapon_whip4_hh",
                    .sound = "aud_xx_handle",
                    .text = WrongUseText(kComposite, "whip4")}},
      {.step = kWindingStep,
       .item = "inv_weaponwinding",
       .use_place = "obj_ipritualweapon_use_weaponwinding",
       .anim = kWinding,
       .sound = "aud_use_weaponwinding_ipritualweapon",
       .image = PictureOf(3, kWhipStep),
       .reaction = {.anim = "anm_ipritualweapon_weaponwinding_hh",
                    .sound = kGlow,
                    .text = WrongUseText(kComposite, "weaponwinding")}},
  };
  item.poses = {
      {.when = {kWhipStep}, .show = {AtFrame(kWhip, kEnd)}},
      {.when = {kWindingStep}, .show = {AtFrame(kWinding, kEnd)}},
      {.when = {kWhipStep, kWindingStep},
       .show = {Enable(kResult), Activate(kSparkle), FunctionAt(kWinding, "func_use_tape", kEnd),
                AtFrame(kWhip, kEnd)}},
  };
  item.build = {PlayFunction(kWinding, "func_use_tape", "aud_making_ritualweapon")};
  return item;
}

}  // namespace game::levelext
