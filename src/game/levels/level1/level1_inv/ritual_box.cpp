// The ritual box: the casket kernel and the box handle open the casket on
// the magic turn. The box is drawn by four sprites, one per state.
#include "game/levels/level1/level1_inv/level1_composite_items.h"

namespace game::level1 {

namespace {

constexpr const char* kResult = "spr_ipritualbox_magicturn";
constexpr const char* kKernel = "anm_ipritualbox_use_casketkernel";
constexpr const char* kKernel2 = "anm_ipritualbox_use_casketkernel2";
constexpr const char* kHandle = "anm_ipritualbox_use_boxhandle";
constexpr const char* kHandleHh = "anm_ipritualbox_boxhandle_hh";
constexpr const char* kOpen = "anm_ipritualbox_open";
constexpr const char* kBox[] = {"spr_ipritualbox_1", "spr_ipritualbox_2", "spr_ipritualbox_3",
                                "spr_ipritualbox_4"};

void Finished(const CompositeStage& s) {
  s.TakeInput(kResult);
  s.Delete(kKernel);
  s.Delete(kHandle);
  s.Delete(kKernel2);
  s.ShowAt(kOpen, CompositeStage::kLastFrame);
  for (int i = 0; i < 3; ++i) s.SetAlpha(kBox[i], 0.0);
  s.SetAlpha(kBox[3], 1.0);
}

// The pose of one part in: its animation held, the box sprite of that state.
CompositePose PartEnd(std::string other, const char* anim, int box) {
  return [other = std::move(other), anim, box](const CompositeStage& s) {
    if (s.IsDone(other)) {
      Finished(s);
      return;
    }
    s.ShowAt(anim, CompositeStage::kHeldFrame);
    s.SetAlpha(kBox[0], 0.0);
    s.SetAlpha(kBox[box], 1.0);
  };
}

void Build(const CompositeStage& s, const std::string&, CompositeStage::EndFn end) {
  s.SetAlpha(kKernel, 0.0);
  s.SetAlpha(kHandleHh, 0.0);
  s.Play(kKernel2, "aud_use_casketkernel_ipritualbox", [&s, end = std::move(end)] {
    s.Delete(kHandle);
    s.Delete(kKernel2);
    s.Play(kOpen, "aud_open_casket", end);
  });
}

}  // namespace

CompositeItem RitualBoxItem() {
  CompositeItem item{.composite = "ipritualbox",
                     .result_sprite = kResult,
                     .result_event = "get_magicturn",
                     .result_item = "inv_magicturn"};
  item.parts = {
      {.step = "use_casketkernel",
       .item = "inv_casketkernel",
       .use_place = "obj_ipritualbox_use_casketkernel",
       .anim = kKernel,
       .end = PartEnd("use_boxhandle", kKernel, 1),
       .reaction = {kHandleHh, "aud_glow", "bbt_ipritualbox_use_casketkernel"}},
      {.step = "use_boxhandle",
       .item = "inv_boxhandle",
       .use_place = "obj_ipritualbox_use_boxhandle",
       .anim = kHandle,
       .sound = "aud_use_boxhandle_ipritualbox",
       .end = PartEnd("use_casketkernel", kHandle, 2),
       .reaction = {kHandleHh, "aud_glow", "bbt_ipritualbox_use_boxhandle"}},
  };
  item.build = Build;
  item.pose_objects = {kKernel2, kOpen, kBox[0], kBox[1], kBox[2], kBox[3]};
  return item;
}

}  // namespace game::level1
