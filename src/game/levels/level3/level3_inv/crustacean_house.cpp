// The crustacean house: the file opens it and frees the sparkling agate heart.
#include "game/levels/level3/level3_inv/level3_composite_items.h"

namespace game::level3 {

using namespace steps;

namespace house {

constexpr const char* kHeart = "spr_ipcrustaceanhouse_agateheart";
constexpr const char* kSparkle = "gfx_ipcrustaceanhouse_agateheart";
constexpr const char* kFile = "anm_ipcrustaceanhouse_use_file3";
constexpr const char* kFileHh = "anm_ipcrustaceanhouse_file3_hh";

}  // namespace house

CompositeItem CrustaceanHouseItem() {
  using namespace house;
  // The heart sprite named here as the result is the same one the pose below enables, so both go
  // through kHeart and must stay the same.
  CompositeItem item{.composite = "ipcrustaceanhouse",
                     .result_sprite = kHeart,
                     .result_event = "get_agateheart",
                     .result_item = "inv_agateheart"};
  // The reaction's animation is also in beg_deletes, so the hint picture goes as the file's own
  // animation starts.
  item.parts = {{.step = "use_file3",
                 .item = "inv_file3",
                 .use_place = "obj_ipcrustaceanhouse_use_file3",
                 .anim = kFile,
                 .sound = "aud_use_file3",
                 .beg_deletes = {kFileHh},
                 .reaction = {.anim = kFileHh,
                              .sound = "aud_xx_debris",
                              .text = "bbt_ipcrustaceanhouse_use_file3"}}};
  // With a single part, one pose covers the finished state: the file's animation at its held
  // frame, the heart enabled and its sparkle active.
  item.poses = {{.when = {"use_file3"},
                 .show = {AtFrame(kFile, CompositeStage::kHeldFrame), Enable(kHeart),
                          Activate(kSparkle)}}};
  return item;
}

}  // namespace game::level3
