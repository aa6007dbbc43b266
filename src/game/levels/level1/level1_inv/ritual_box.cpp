// The ritual box: the casket kernel and the box handle open the casket on
// the magic turn. The box is drawn by four sprites, one per state.
#include "game/levels/level1/level1_inv/level1_composite_items.h"

namespace game::level1 {

using namespace steps;

namespace {

// Result sprite of the item: it is named in the CompositeItem and enabled by the pose for both
// parts.
constexpr const char* kMagicTurn = "spr_ipritualbox_magicturn";
constexpr const char* kKernel = "anm_ipritualbox_use_casketkernel";
constexpr const char* kKernel2 = "anm_ipritualbox_use_casketkernel2";
constexpr const char* kHandle = "anm_ipritualbox_use_boxhandle";
constexpr const char* kHandleHh = "anm_ipritualbox_boxhandle_hh";
constexpr const char* kOpen = "anm_ipritualbox_open";
// Indexed by state: 0 with no part in, 1 with the kernel, 2 with the handle, 3 with both. The
// poses pick sprites by these positions, so the order matters.
constexpr const char* kBox[] = {"spr_ipritualbox_1", "spr_ipritualbox_2", "spr_ipritualbox_3",
                                "spr_ipritualbox_4"};

}  // namespace

CompositeItem RitualBoxItem() {
  CompositeItem item{.composite = "ipritualbox",
                     .result_sprite = kMagicTurn,
                     .result_event = "get_magicturn",
                     .result_item = "inv_magicturn"};
  // The step names come back in the when lists of the poses, so a rename has to be made in both.
  // The pose for both parts hides the first three box sprites, so it gives the same picture
  // whichever part went in first.
  item.parts = {
      {.step = "use_casketkernel",
       .item = "inv_casketkernel",
       .use_place = "obj_ipritualbox_use_casketkernel",
       .anim = kKernel,
       .reaction = {kHandleHh, "aud_glow", "bbt_ipritualbox_use_casketkernel"}},
      {.step = "use_boxhandle",
       .item = "inv_boxhandle",
       .use_place = "obj_ipritualbox_use_boxhandle",
       .anim = kHandle,
       .sound = "aud_use_boxhandle_ipritualbox",
       .reaction = {kHandleHh, "aud_glow", "bbt_ipritualbox_use_boxhandle"}},
  };
  // One part in: its animation held, the box sprite of that state.
  item.poses = {
      {.when = {"use_casketkernel"},
       .show = {AtFrame(kKernel, CompositeStage::kHeldFrame), Hide(kBox[0]), Show(kBox[1])}},
      {.when = {"use_boxhandle"},
       .show = {AtFrame(kHandle, CompositeStage::kHeldFrame), Hide(kBox[0]), Show(kBox[2])}},
      {.when = {"use_casketkernel", "use_boxhandle"},
       .show = {Enable(kMagicTurn), Delete(kKernel), Delete(kHandle), Delete(kKernel2),
                AtFrame(kOpen, CompositeStage::kLastFrame), Hide(kBox[0]), Hide(kBox[1]),
                Hide(kBox[2]), Show(kBox[3])}},
  };
  // The held kernel animation is hidden first because kKernel2 plays in its place. The handle
  // stays until that has played and is deleted with kKernel2, so neither lies over kOpen. The box
  // sprites are left to the poses.
  item.build = {Set({Hide(kKernel), Hide(kHandleHh)}),
                Play(kKernel2, "aud_use_casketkernel_ipritualbox"),
                Set({Delete(kHandle), Delete(kKernel2)}), Play(kOpen, "aud_open_casket")};
  return item;
}

}  // namespace game::level1
