// The empty vessels: the corks and the all-seeing basis make the all-seeing
// solution. The basis's reaction animation and input wait for the corks.
#include "game/levels/level1/level1_inv/level1_composite_items.h"

namespace game::level1 {

namespace {

constexpr const char* kResult = "spr_ipemptyvessels_allseeingsolution";
constexpr const char* kBuild = "anm_ipemptyvessels_build";
constexpr const char* kCorks = "anm_ipemptyvessels_use_corks";
constexpr const char* kCorksHh = "anm_ipemptyvessels_corks_hh";
constexpr const char* kBasis = "anm_ipemptyvessels_use_allseeingbasis";
constexpr const char* kBasisHh = "anm_ipemptyvessels_allseeingbasis_hh";
constexpr const char* kBasisPlace = "obj_ipemptyvessels_use_allseeingbasis";

void Finished(const CompositeStage& s) {
  s.TakeInput(kResult);
  s.ShowAt(kBuild, CompositeStage::kLastFrame);
}

void CorksEnd(const CompositeStage& s) {
  s.Delete(kCorks);
  s.Delete(kCorksHh);
  if (s.IsDone("use_allseeingbasis")) {
    Finished(s);
    return;
  }
  s.SetAlpha(kBasisHh, 1.0);
  s.TakeInput(kBasisPlace);
}

void BasisEnd(const CompositeStage& s) {
  s.Delete(kBasisHh);
  if (s.IsDone("use_corks")) {
    Finished(s);
    return;
  }
  s.ShowAt(kBasis, CompositeStage::kHeldFrame);
}

void Build(const CompositeStage& s, const std::string& last, CompositeStage::EndFn end) {
  if (last == "use_corks") {
    s.Delete(kBasis);
    s.Delete(kCorks);
  } else {
    s.Delete(kBasisHh);
  }
  s.Play(kBuild, "aud_inv_ipemptyvessels_3", std::move(end));
}

}  // namespace

CompositeItem EmptyVesselsItem() {
  CompositeItem item{.composite = "ipemptyvessels",
                     .result_sprite = kResult,
                     .result_event = "get_allseeingsolution",
                     .result_item = "inv_allseeingsolution"};
  item.parts = {
      {.step = "use_allseeingbasis",
       .item = "inv_allseeingbasis",
       .use_place = kBasisPlace,
       .anim = kBasis,
       .sound = "aud_inv_ipemptyvessels_2",
       .image = {.image = "inv_allseeingsolution_2"},
       .end = BasisEnd,
       .reaction = {kBasisHh, "aud_xx_inv_ipemptyvessels_1",
                    "bbt_ipemptyvessels_use_allseeingbasis"}},
      {.step = "use_corks",
       .item = "inv_corks",
       .use_place = "obj_ipemptyvessels_use_corks",
       .anim = kCorks,
       .sound = "aud_inv_ipemptyvessels_1",
       .image = {"inv_allseeingsolution_1", "use_allseeingbasis", "inv_allseeingsolution_2"},
       .beg_deletes = {kCorksHh},
       .end = CorksEnd,
       .reaction = {kCorksHh, "aud_xx_knucklehead", "bbt_ipemptyvessels_use_corks"}},
  };
  item.build = Build;
  item.pose_objects = {kBuild};
  return item;
}

}  // namespace game::level1
