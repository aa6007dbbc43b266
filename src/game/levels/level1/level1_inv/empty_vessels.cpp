// The empty vessels: the corks and the all-seeing basis make the all-seeing
// solution. The basis's reaction animation and input wait for the corks.
#include "game/levels/level1/level1_inv/level1_composite_items.h"

namespace game::level1 {

using namespace steps;

namespace {

constexpr const char* kSolution = "spr_ipemptyvessels_allseeingsolution";
// Played by the build and held at its last frame by the pose for both steps, so playing the craft
// and restoring it end on the same picture.
constexpr const char* kBuild = "anm_ipemptyvessels_build";
constexpr const char* kCorks = "anm_ipemptyvessels_use_corks";
constexpr const char* kCorksHh = "anm_ipemptyvessels_corks_hh";
constexpr const char* kBasis = "anm_ipemptyvessels_use_allseeingbasis";
constexpr const char* kBasisHh = "anm_ipemptyvessels_allseeingbasis_hh";
// Named once because two places must agree on it: the basis part's use place, and the corks pose
// that enables it.
constexpr const char* kBasisPlace = "obj_ipemptyvessels_use_allseeingbasis";

}  // namespace

// Returns the item as plain data. The parts say what each step uses and plays, the poses give the
// look for each set of finished steps, and the build is the sequence that joins the two parts.
// Both orders are covered: with the corks placed first, their pose shows the basis's reaction
// animation and enables its place; with the basis first, its own animation is held instead.
CompositeItem EmptyVesselsItem() {
  CompositeItem item{.composite = "ipemptyvessels",
                     .result_sprite = kSolution,
                     .result_event = "get_allseeingsolution",
                     .result_item = "inv_allseeingsolution"};
  // The step names here are the keys that the poses and the build's condition test, so renaming a
  // step means changing it in all three.
  item.parts = {
      {.step = "use_allseeingbasis",
       .item = "inv_allseeingbasis",
       .use_place = kBasisPlace,
       .anim = kBasis,
       .sound = "aud_inv_ipemptyvessels_2",
       .image = {.image = "inv_allseeingsolution_2"},
       .reaction = {kBasisHh, "aud_xx_inv_ipemptyvessels_1",
                    "bbt_ipemptyvessels_use_allseeingbasis"}},
      {.step = "use_corks",
       .item = "inv_corks",
       .use_place = "obj_ipemptyvessels_use_corks",
       .anim = kCorks,
       .sound = "aud_inv_ipemptyvessels_1",
       .image = {"inv_allseeingsolution_1", "use_allseeingbasis", "inv_allseeingsolution_2"},
       .beg_deletes = {kCorksHh},
       .reaction = {kCorksHh, "aud_xx_knucklehead", "bbt_ipemptyvessels_use_corks"}},
  };
  // Alone, the corks wake the basis's place; the basis stays held.
  item.poses = {
      {.when = {"use_corks"},
       .show = {Delete(kCorks), Delete(kCorksHh), Show(kBasisHh), Enable(kBasisPlace)}},
      {.when = {"use_allseeingbasis"},
       .show = {Delete(kBasisHh), AtFrame(kBasis, CompositeStage::kHeldFrame)}},
      {.when = {"use_corks", "use_allseeingbasis"},
       .show = {Delete(kCorks), Delete(kCorksHh), Delete(kBasisHh), Enable(kSolution),
                AtFrame(kBuild, CompositeStage::kLastFrame)}},
  };
  // The basis done means the corks came last.
  item.build = {IfDone("use_allseeingbasis", {Set({Delete(kBasis), Delete(kCorks)})})
                    .Else({Set({Delete(kBasisHh)})}),
                Play(kBuild, "aud_inv_ipemptyvessels_3")};
  return item;
}

}  // namespace game::level1
