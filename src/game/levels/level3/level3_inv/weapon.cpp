// The weapon: the leather cord, the whip fastening, the weapon thorns and
// Agatha's strength. Fitted before the cord, the fastening and the thorns
// only lie in place; the cord's step then mounts them, both at once, and
// hands its finish to the fastening's mounting when it plays. The inventory
// picture follows what has been fitted.
#include "game/levels/level3/level3_inv/level3_composite_items.h"

namespace game::level3 {

using namespace steps;

namespace weapon {

constexpr const char* kWhip = "spr_ipweapon3_magicalwhip";
constexpr const char* kCord = "anm_ipweapon3_use_leathercord";
constexpr const char* kTape = "anm_ipweapon3_use_whipfastening";
constexpr const char* kThorns = "anm_ipweapon3_use_weaponthorns";
constexpr const char* kStrength = "anm_ipweapon3_use_agathasstrength3";
constexpr const char* kCordStep = "use_leathercord";
constexpr const char* kTapeStep = "use_whipfastening";
constexpr const char* kThornsStep = "use_weaponthorns";
constexpr const char* kUseWhip = "func_use_whip";
constexpr const char* kUseTape = "func_use_tape";
constexpr const char* kUseThorns = "func_use_thorns";
constexpr const char* kPicture3 = "inv_ipweapon3_3";
constexpr const char* kPicture4 = "inv_ipweapon3_4";
constexpr int kHeld = CompositeStage::kHeldFrame;

Step MountTape() { return PlayFunction(kTape, kUseTape, "aud_making_whip_fastening"); }
Step MountThorns() { return PlayFunction(kThorns, kUseThorns, "aud_making_whip_thorns"); }

// After the cord: both mountings together, the step waiting for the
// fastening's when it plays, else for the thorns'.
Steps MountAfterCord() {
  return {IfDone(kTapeStep, {MountTape().With({IfDone(kThornsStep, {MountThorns()})})})
              .Else({IfDone(kThornsStep, {MountThorns()})})};
}

// At rest: mounted once the cord is in, else as placed.
EndState Rests(const std::string& anim, const std::string& placed, const std::string& mounted) {
  return {When(kCordStep, {FunctionAt(anim, mounted, kHeld)}),
          Unless(kCordStep, {FunctionAt(anim, placed, kHeld)})};
}

CompositeReaction Glow(const std::string& part) {
  return {.anim = "anm_ipweapon3_" + part + "_hh",
          .sound = "audio/level1/aud_glow",
          .text = "bbt_ipweapon3_use_" + part};
}

}  // namespace weapon

CompositeItem WeaponItem() {
  using namespace weapon;
  CompositeItem item{.composite = "ipweapon3",
                     .result_sprite = kWhip,
                     .result_event = "get_magicalwhip",
                     .result_item = "inv_magicalwhip",
                     .public_result = true};
  item.parts = {
      {.step = kThornsStep,
       .item = "inv_weaponthorns",
       .use_place = "obj_ipweapon3_use_weaponthorns",
       .anim = kThorns,
       .sound = "aud_use_weaponthorns",
       .function = "func_thorns",
       .player = CompositePlayer::PlayFunction,
       .follow = {IfDone(kCordStep, {MountThorns()})},
       .image = {.cases = {{.done = {kCordStep}, .image = kPicture4}}},
       .beg_deletes = {"anm_ipweapon3_weaponthorns_hh"},
       .reaction = Glow("weaponthorns")},
      {.step = kCordStep,
       .item = "inv_leathercord",
       .use_place = "obj_ipweapon3_use_leathercord",
       .anim = kCord,
       .sound = "aud_use_leathercord",
       .function = kUseWhip,
       .player = CompositePlayer::PlayFunction,
       .follow = MountAfterCord(),
       .image = {.image = "inv_ipweapon3_2",
                 .cases = {{.done = {kTapeStep}, .image = kPicture3},
                           {.done = {kThornsStep}, .image = kPicture4}}},
       // The cord has no reaction of its own: its use animation plays it.
       .reaction = {.anim = kCord,
                    .sound = "aud_xx_handle",
                    .text = "bbt_ipweapon3_use_leathercord",
                    .function = "func_hh_old_whip"}},
      {.step = kTapeStep,
       .item = "inv_whipfastening",
       .use_place = "obj_ipweapon3_use_whipfastening",
       .anim = kTape,
       .sound = "aud_use_whipfastening",
       .function = "func_tape",
       .player = CompositePlayer::PlayFunction,
       .follow = {IfDone(kCordStep, {MountTape()})},
       .image = {.cases = {{.done = {kCordStep}, .not_done = {kThornsStep}, .image = kPicture3}}},
       .beg_deletes = {"anm_ipweapon3_whipfastening_hh"},
       .reaction = Glow("whipfastening")},
      {.step = "use_agathasstrength3",
       .item = "inv_agathasstrength3",
       .use_place = "obj_ipweapon3_use_agathasstrength3",
       .anim = kStrength,
       .sound = "aud_use_agathasstrength3",
       .beg_deletes = {"anm_ipweapon3_agathasstrength3_hh"},
       .reaction = Glow("agathasstrength3")},
  };
  item.poses = {
      {.when = {kCordStep}, .show = {FunctionAt(kCord, kUseWhip, kHeld)}},
      {.when = {kTapeStep}, .show = Rests(kTape, "func_tape", kUseTape)},
      {.when = {kThornsStep}, .show = Rests(kThorns, "func_thorns", kUseThorns)},
      {.when = {"use_agathasstrength3"}, .show = {AtFrame(kStrength, kHeld)}},
      {.when = {kThornsStep, kCordStep, kTapeStep, "use_agathasstrength3"},
       .show = {Delete(kCord), Delete(kTape), Delete(kThorns), Enable(kWhip), Show(kWhip),
                AtFrame(kStrength, kHeld)}},
  };
  item.after_result = {Music("audio/aud_danger_moment2_mus")};
  return item;
}

}  // namespace game::level3
