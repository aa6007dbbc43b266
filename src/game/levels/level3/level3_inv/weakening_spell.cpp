// The weakening spell: the mace fire and the mace fastening, in either
// order; the second part's own animation is followed by the joining. The
// mace's taking calls the caretaker over the castle wall.
#include "game/levels/level3/level3_inv/level3_composite_items.h"

#include "game/levels/common/content/content_actions.h"
#include "game/shared/common/neighbour_calls.h"

namespace game::level3 {

using namespace steps;

namespace spell {

constexpr const char* kMace = "spr_ipweakeningspell_weakeningmace";
constexpr const char* kFire = "anm_ipweakeningspell_deploy_macefire";
// The fastening's mount and the joining: two functions of one animation.
constexpr const char* kUse = "anm_ipweakeningspell_use";
constexpr const char* kMount = "func_use_wand_mount";
constexpr int kHeld = CompositeStage::kHeldFrame;

// Once the other part is in, the fire's animation gives way to the joining.
Steps JoinAfter(const std::string& other) {
  return {IfDone(other, {Set({Delete(kFire)}),
                         PlayFunction(kUse, "func_use_stone", "aud_use_macefire")})};
}

CompositeReaction Glow(const std::string& part) {
  return {.anim = "anm_ipweakeningspell_" + part + "_hh",
          .sound = "audio/level1/aud_glow",
          .text = "bbt_ipweakeningspell_use_" + part};
}

}  // namespace spell

void CallCaretaker(World& world, const std::string& caller) {
  const std::string wall(kCastleWall);
  if (ContentActions(world, caller).CurrentRoom() != wall) return;
  NeighbourCalls(world, caller).Call(wall, kSeeCaretaker);
}

CompositeItem WeakeningSpellItem() {
  using namespace spell;
  CompositeItem item{.composite = "ipweakeningspell",
                     .result_sprite = kMace,
                     .result_event = "get_weakeningmace",
                     .result_item = "inv_weakeningmace",
                     .public_result = true};
  item.notes = {"spr_ipweakeningspell_note"};
  item.parts = {
      {.step = "use_macefastening",
       .item = "inv_macefastening",
       .use_place = "obj_ipweakeningspell_use_macefastening",
       .anim = kUse,
       .sound = "aud_use_macefastening",
       .function = kMount,
       .player = CompositePlayer::PlayFunction,
       .follow = JoinAfter("use_macefire"),
       .inv_shows = {"spr_inv_ipweakeningspell_2"},
       .beg_deletes = {"anm_ipweakeningspell_macefastening_hh"},
       .reaction = Glow("macefastening")},
      {.step = "use_macefire",
       .item = "inv_macefire",
       .use_place = "obj_ipweakeningspell_use_macefire",
       .anim = kFire,
       .sound = "aud_put_macefire",
       .follow = JoinAfter("use_macefastening"),
       .inv_shows = {"spr_inv_ipweakeningspell_3"},
       .beg_deletes = {"anm_ipweakeningspell_macefire_hh"},
       .reaction = Glow("macefire")},
  };
  item.poses = {
      {.when = {"use_macefire"}, .show = {AtFrame(kFire, kHeld)}},
      {.when = {"use_macefastening"}, .show = {FunctionAt(kUse, kMount, kHeld)}},
      {.when = {"use_macefastening", "use_macefire"},
       .show = {Delete(kFire), Delete(kUse), Enable(kMace), Show(kMace)}},
  };
  item.after_result = {Hook(std::string(kCallCaretaker))};
  return item;
}

}  // namespace game::level3
