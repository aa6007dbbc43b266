// The slingshot: the rubber and the grandma's coin, in either order; the
// second part's own animation is followed by the making. The coin's place
// reacts only once the rubber is in, and its glow then stays shown.
#include "game/levels/levelext/levelext_inv/levelext_composite_items.h"

namespace game::levelext {

using namespace steps;

namespace slingshot {

constexpr const char* kComposite = "ipslingshot";
constexpr const char* kResult = "spr_ipslingshot_loadedslingshot";
constexpr const char* kRubberStep = "use_rubber";
constexpr const char* kCoinStep = "use_grandmacoin1";
constexpr const char* kRubber = "anm_ipslingshot_use_rubber";
constexpr const char* kCoin = "anm_ipslingshot_coin";
constexpr const char* kMaking = "anm_ipslingshot_use_coin";
constexpr const char* kCoinGlow = "anm_ipslingshot_coin_hh";
constexpr const char* kLoaded = "inv_loadedslingshot";
constexpr int kEnd = CompositeStage::kLastFrame;

CompositeImageRule PictureOf(const std::string& alone, const std::string& other) {
  return {.image = alone, .cases = {{.done = {other}, .image = kLoaded}}};
}

}  // namespace slingshot

CompositeItem SlingshotItem() {
  using namespace slingshot;
  CompositeItem item{.composite = kComposite,
                     .result_sprite = kResult,
                     .result_event = "get_loadedslingshot",
                     .result_item = kLoaded};
  item.parts = {
      {.step = kRubberStep,
       .item = "inv_rubber",
       .use_place = "obj_ipslingshot_use_rubber",
       .anim = kRubber,
       .sound = "aud_use_rubber_ipslingshot",
       .image = PictureOf("inv_ipslingshot_3", kCoinStep),
       .reaction = {.anim = "anm_ipslingshot_rubber_hh",
                    .sound = kGlow,
                    .text = WrongUseText(kComposite, "rubber")}},
      {.step = kCoinStep,
       .item = "inv_grandmacoin1",
       .use_place = "obj_ipslingshot_use_grandmacoin1",
       .anim = kCoin,
       .sound = "aud_use_grandmacoin1_ipslingshot",
       .image = PictureOf("inv_ipslingshot_2", kRubberStep),
       .reaction = {.anim = kCoinGlow,
                    .sound = kGlow,
                    .text = WrongUseText(kComposite, "grandmacoin1"),
                    .after = kRubberStep}},
  };
  // The coin's glow, shown after the rubber, is left as it stands once the
  // slingshot is made: a replay of both keeps the scene data's.
  item.poses = {
      {.when = {kRubberStep}, .show = {Hide(kRubber), Show(kCoinGlow)}},
      {.when = {kCoinStep}, .show = {AtFrame(kCoin, kEnd)}},
      {.when = {kRubberStep, kCoinStep},
       .show = {Hide(kRubber), Hide(kCoin), AtFrame(kMaking, kEnd), Enable(kResult),
                Show(kResult)}},
  };
  item.build = {Set({Hide(kCoin)}), Play(kMaking, "aud_making_slingshot")};
  return item;
}

}  // namespace game::levelext
