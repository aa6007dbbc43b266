// The materialization cage: the cloak and the otherworld chain, in either
// order, each hiding its part picture; the second part is followed by the
// cape and then the chain. The cage is taken anywhere in a rectangle larger
// than its picture, which it gets only once both parts are in.
#include "game/levels/levelext/levelext_inv/levelext_composite_items.h"

namespace game::levelext {

using namespace steps;

namespace cage {

constexpr const char* kComposite = "ipmaterializationcage";
constexpr const char* kResult = "obj_ipmaterializationcage_otherworldcage";
constexpr const char* kSparkle = "gfx_ipmaterializationcage_otherworldcage";
constexpr const char* kCloakStep = "use_materializationcloak";
constexpr const char* kChainStep = "use_otherworldchain";
constexpr const char* kCloak = "anm_ipmaterializationcage_use_materializationcloak";
constexpr const char* kChain = "anm_ipmaterializationcage_use_otherworldchain";
constexpr const char* kCloakPicture = "spr_ipmaterializationcage_add_materializationcloak";
constexpr const char* kChainPicture = "spr_ipmaterializationcage_add_otherworldchain";
constexpr const char* kGlowAnim = "anm_ipmaterializationcage_hh";
// Taking x and y as the corner, the area runs from -200 to 200 across and from -300 to 205 down.
constexpr InputArea kCageArea{.x = -200, .y = -300, .width = 400, .height = 505};
constexpr int kEnd = CompositeStage::kLastFrame;

std::string Sprite(int n) { return "spr_ipmaterializationcage_" + std::to_string(n); }

// Picks the inventory picture by whether the other part is already in. Cloak first: the chain is
// not done, so sprite 3 replaces sprite 1. Chain second: its case finds the cloak done and shows
// sprite 4. That case hides both 2 and 3, because either part may have come first.
CompositeImageRule PictureOf(int alone, const std::string& other) {
  return {.cases = {{.done = {other},
                     .sprites = {.show = {Sprite(4)}, .hide = {Sprite(1), Sprite(2), Sprite(3)}}}},
          .sprites = {.show = {Sprite(alone)}, .hide = {Sprite(1)}}};
}

// Both parts share one glow animation and sound; only the wrong-use text depends on the part.
CompositeReaction Glow(const std::string& part) {
  return {.anim = kGlowAnim, .sound = kGlow, .text = WrongUseText(kComposite, part)};
}

}  // namespace cage

CompositeItem MaterializationCageItem() {
  using namespace cage;
  CompositeItem item{.composite = kComposite,
                     .result_sprite = kResult,
                     .result_event = "get_otherworldcage",
                     .result_item = "inv_otherworldcage",
                     .notes = {"spr_ipmaterializationcage_note"}};
  // Each part names the other's step in PictureOf; naming its own would break the choice between
  // the lone and the finished picture.
  item.parts = {
      {.step = kCloakStep,
       .item = "inv_materializationcloak",
       .use_place = "obj_ipmaterializationcage_use_materializationcloak",
       .anim = kCloak,
       .sound = "aud_use_materializationcloak_ipmaterializationcage",
       .image = PictureOf(3, kChainStep),
       .reaction = Glow("materializationcloak")},
      {.step = kChainStep,
       .item = "inv_otherworldchain",
       .use_place = "obj_ipmaterializationcage_use_otherworldchain",
       .anim = kChain,
       .sound = "aud_use_otherworldchain_ipmaterializationcage",
       .image = PictureOf(2, kCloakStep),
       .reaction = Glow("otherworldchain")},
  };
  // The pair's pose rests on the last frames of func_use_cape and func_use_chain, not on those of
  // the use animations as the single poses do. InputRect gives the result its input area here, and
  // both part pictures are hidden again, so this pose is complete in itself.
  item.poses = {
      {.when = {kCloakStep}, .show = {AtFrame(kCloak, kEnd), Hide(kCloakPicture)}},
      {.when = {kChainStep}, .show = {AtFrame(kChain, kEnd), Hide(kChainPicture)}},
      {.when = {kCloakStep, kChainStep},
       .show = {InputRect(kResult, kCageArea), Activate(kSparkle),
                FunctionAt(kCloak, "func_use_cape", kEnd), FunctionAt(kChain, "func_use_chain", kEnd),
                Hide(kCloakPicture), Hide(kChainPicture)}},
  };
  // Runs after whichever part is second. The same two functions are held at their end in the
  // pair's pose, so a function changed here must be changed there too, or a restored window would
  // differ from the played one.
  item.build = {PlayFunction(kCloak, "func_use_cape", "aud_making_otherworldcage"),
                PlayFunction(kChain, "func_use_chain")};
  return item;
}

}  // namespace game::levelext
