// The spirits bowl: the imprint potion and the offering, in either order.
// The offering's animation gives way to its video; the part applied second
// then plays the making, whose smoke-change video ends the step while the
// potion may still be pouring. The change video stays shown in play only.
#include "game/levels/levelext/levelext_inv/levelext_composite_items.h"

namespace game::levelext {

using namespace steps;

namespace bowl {

constexpr const char* kComposite = "ipspiritsbowl";
constexpr const char* kResult = "spr_ipspiritsbowl_magicfood";
constexpr const char* kPotionStep = "use_imprintpotion";
constexpr const char* kOfferingStep = "use_offeringforspirit";
constexpr const char* kPotion = "anm_ipspiritsbowl_potion";
constexpr const char* kOffering = "anm_ipspiritsbowl_deploy_offering";
constexpr const char* kOfferingVideo = "vid_ipspiritsbowl_use_offering";
// The plain smoke loops while only the offering is in, the change video plays once during the
// making, and the blue smoke loops when both parts are in.
constexpr const char* kSmoke = "vid_ipspiritsbowl_bowl_smoke";
constexpr const char* kChange = "vid_ipspiritsbowl_bowl_smoke_change";
constexpr const char* kBlueSmoke = "vid_ipspiritsbowl_blue_smoke";
constexpr const char* kPotionSprite = "spr_ipspiritsbowl_3";
constexpr const char* kGlowAnim = "anm_ipspiritsbowl_bowl_hh";
// Serves as the result item and as the inventory image for both parts together, so the composite
// already looks like the food before it is taken.
constexpr const char* kFood = "inv_magicfood";

CompositeReaction Glow(const std::string& part) {
  return {.anim = kGlowAnim, .sound = kGlow, .text = WrongUseText(kComposite, part)};
}

}  // namespace bowl

CompositeItem SpiritsBowlItem() {
  using namespace bowl;
  CompositeItem item{.composite = kComposite,
                     .result_sprite = kResult,
                     .result_event = "get_magicfood",
                     .result_item = kFood};
  // The inventory image depends on the order. Potion first: kPotionSprite is shown, and the
  // offering then sets the food image and deletes that sprite through inv_sets. Offering first:
  // its own image is set, and the potion's case then picks the food image. The offering's follow
  // steps hide its animation and show the video before playing it, so the two are not seen
  // together.
  item.parts = {
      {.step = kPotionStep,
       .item = "inv_imprintpotion",
       .use_place = "obj_ipspiritsbowl_use_imprintpotion",
       .anim = kPotion,
       .sound = "aud_use_imprintpotion_ipspiritsbowl_put",
       .function = "func_potion",
       .player = CompositePlayer::PlayFunction,
       .image = {.cases = {{.done = {kOfferingStep}, .image = kFood}},
                 .sprites = {.show = {kPotionSprite}}},
       .reaction = Glow("imprintpotion")},
      {.step = kOfferingStep,
       .item = "inv_offeringforspirit",
       .use_place = "obj_ipspiritsbowl_use_offeringforspirit",
       .anim = kOffering,
       .sound = "aud_use_offeringforspirit_ipspiritsbowl_put",
       .follow = {Set({Hide(kOffering), Show(kOfferingVideo)}),
                  Video(kOfferingVideo)
                      .With({Sfx("audio/levelext/aud_use_offeringforspirit_ipspiritsbowl")})},
       .image = {.image = "inv_magicfood_2", .cases = {{.done = {kPotionStep}, .image = kFood}}},
       .inv_sets = {When(kPotionStep, {Delete(kPotionSprite)})},
       .reaction = Glow("offeringforspirit")},
  };
  // With only the potion in, its animation rests at the end of func_potion. The offering leaves
  // nothing but looping smoke, so its animation and video are deleted. With both in, the potion's
  // animation and the plain smoke go as well, and the result is enabled and shown.
  item.poses = {
      {.when = {kPotionStep},
       .show = {FunctionAt(kPotion, "func_potion", CompositeStage::kLastFrame)}},
      {.when = {kOfferingStep}, .show = {Delete(kOffering), Delete(kOfferingVideo), Loop(kSmoke)}},
      {.when = {kPotionStep, kOfferingStep},
       .show = {Delete(kOffering), Delete(kOfferingVideo), Delete(kSmoke), Delete(kPotion),
                Loop(kBlueSmoke), Enable(kResult), Show(kResult)}},
  };
  // The Set comes first so that the change video takes the place of the offering's video and the
  // smoke, whichever part was second. The potion's func_use_potion and the making sound are
  // attached to the video and run beside it; func_potion was the part's own use step.
  item.build = {
      Set({Hide(kOfferingVideo), Hide(kSmoke), Show(kChange)}),
      Video(kChange).With({PlayFunction(kPotion, "func_use_potion",
                                        "aud_use_imprintpotion_ipspiritsbowl"),
                           Sfx("audio/levelext/aud_making_magicfood")}),
  };
  return item;
}

}  // namespace game::levelext
