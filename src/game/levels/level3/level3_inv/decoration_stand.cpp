// The decoration stand: the hooks, the hands and the base, in any order;
// the third builds the pearl stand. The hooks' reaction stays in the window
// until then.
#include "game/levels/level3/level3_inv/level3_composite_items.h"

namespace game::level3 {

using namespace steps;

namespace stand {

constexpr const char* kStand = "spr_ipdecorationstand_pearlstand";
// The loop below turns these names into step names and animations, so each must match a name given
// to Part.
constexpr const char* kParts[] = {"hooksofstand", "handsofstand", "standbase"};

std::string Anim(const std::string& part) { return "anm_ipdecorationstand_use_" + part; }
std::string Hh(const std::string& part) { return "anm_ipdecorationstand_" + part + "_hh"; }

// Derives every asset name from the part's name. Part("standbase", 1) gives the step
// use_standbase, the item inv_standbase and the inventory layer spr_inv_ipdecorationstand_1.
CompositePart Part(const std::string& part, int layer) {
  // The hooks get an empty delete list, so their reaction outlives their own step; the built pose
  // deletes it with the others.
  const bool keeps_reaction = part == "hooksofstand";
  return {.step = "use_" + part,
          .item = "inv_" + part,
          .use_place = "obj_ipdecorationstand_use_" + part,
          .anim = Anim(part),
          .sound = "aud_use_" + part,
          .inv_shows = {"spr_inv_ipdecorationstand_" + std::to_string(layer)},
          .beg_deletes = keeps_reaction ? std::vector<std::string>{}
                                        : std::vector<std::string>{Hh(part)},
          .reaction = {.anim = Hh(part),
                       .sound = "audio/level1/aud_glow",
                       .text = "bbt_ipdecorationstand_use_" + part}};
}

}  // namespace stand

CompositeItem DecorationStandItem() {
  using namespace stand;
  CompositeItem item{.composite = "ipdecorationstand",
                     .result_sprite = kStand,
                     .result_event = "get_pearlstand",
                     .result_item = "inv_pearlstand"};
  // The layer numbers belong to the pictures and not to the order of this list: base 1, hooks 2,
  // hands 3.
  item.parts = {Part("hooksofstand", 2), Part("handsofstand", 3), Part("standbase", 1)};
  // Gathers all three steps as its condition while the loop runs, and deletes the use animations
  // that the single poses hold, as well as the reactions.
  CompositePose built{.show = {Enable(kStand), Show(kStand)}};
  for (const char* part : kParts) {
    item.poses.push_back(
        {.when = {"use_" + std::string(part)},
         .show = {AtFrame(Anim(part), CompositeStage::kHeldFrame)}});
    built.when.push_back("use_" + std::string(part));
    built.show.push_back(Delete(Anim(part)));
    built.show.push_back(Delete(Hh(part)));
  }
  // Added after the loop, once its lists are full; built is moved from here and must not be read
  // afterwards.
  item.poses.push_back(std::move(built));
  return item;
}

}  // namespace game::level3
