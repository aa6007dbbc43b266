// The compass base: the magnetized arrows and the flask of water, in either
// order, each with the use sound the chapter gives it (the arrows sound the
// flask's, the flask the making's); the second part is followed by the
// arrows' turning with the arrows' own sound.
#include "game/levels/levelext/levelext_inv/levelext_composite_items.h"

namespace game::levelext {

using namespace steps;

namespace compassbase {

constexpr const char* kComposite = "ipcompassbase";
constexpr const char* kResult = "obj_ipcompassbase_compass";
constexpr const char* kSparkle = "gfx_ipcompassbase_compass";
constexpr const char* kArrowsStep = "use_magnetizedarrows";
constexpr const char* kFlaskStep = "use_flaskofwater";
constexpr const char* kArrows = "anm_ipcompassbase_use_magnetizedarrows";
constexpr const char* kFlask = "anm_ipcompassbase_use_flaskofwater";
constexpr const char* kGlowAnim = "anm_ipcompassbase_hh";
constexpr int kEnd = CompositeStage::kLastFrame;

std::string Sprite(int n) { return "spr_ipcompassbase_" + std::to_string(n); }

// A lone part's sprite in place of the first; both parts show the fourth.
CompositeImageRule PictureOf(int alone, const std::string& other) {
  return {.cases = {{.done = {other},
                     .sprites = {.show = {Sprite(4)}, .hide = {Sprite(1), Sprite(2), Sprite(3)}}}},
          .sprites = {.show = {Sprite(alone)}, .hide = {Sprite(1)}}};
}

CompositeReaction Glow(const std::string& part) {
  return {.anim = kGlowAnim, .sound = kGlow, .text = WrongUseText(kComposite, part)};
}

}  // namespace compassbase

CompositeItem CompassBaseItem() {
  using namespace compassbase;
  CompositeItem item{.composite = kComposite,
                     .result_sprite = kResult,
                     .result_event = "get_compass",
                     .result_item = "inv_compass"};
  item.parts = {
      {.step = kArrowsStep,
       .item = "inv_magnetizedarrows",
       .use_place = "obj_ipcompassbase_use_magnetizedarrows",
       .anim = kArrows,
       .sound = "aud_use_flaskofwater_ipcompassbase",
       .image = PictureOf(3, kFlaskStep),
       .reaction = Glow("magnetizedarrows")},
      {.step = kFlaskStep,
       .item = "inv_flaskofwater",
       .use_place = "obj_ipcompassbase_use_flaskofwater",
       .anim = kFlask,
       .sound = "aud_making_compass",
       .image = PictureOf(2, kArrowsStep),
       .reaction = Glow("flaskofwater")},
  };
  item.poses = {
      {.when = {kArrowsStep}, .show = {AtFrame(kArrows, kEnd)}},
      {.when = {kFlaskStep}, .show = {AtFrame(kFlask, kEnd)}},
      {.when = {kArrowsStep, kFlaskStep},
       .show = {Enable(kResult), Activate(kSparkle), FunctionAt(kArrows, "func_use_arrow", kEnd),
                AtFrame(kFlask, kEnd)}},
  };
  item.build = {PlayFunction(kArrows, "func_use_arrow", "aud_use_magnetizedarrows_ipcompassbase")};
  return item;
}

}  // namespace game::levelext
