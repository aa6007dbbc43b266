// The spirits' treat: three ingredients in the diary of care, in order. The
// last one mixes while the smoke rises, and the treat comes unclicked.
#include "game/levels/level2/level2_inv/level2_composite_items.h"

namespace game::level2 {

using namespace steps;

namespace treat {

constexpr const char* kBowlHh = "anm_ipdiaryofcare_bowl_hh";
constexpr const char* kSmoke = "vid_ipdiaryofcare_smoke";

std::string Anim(const std::string& part) { return "anm_ipdiaryofcare_use_" + part; }
std::string Place(const std::string& part) { return "obj_ipdiaryofcare_use_" + part; }

// Derives all names of an ingredient from one word: "bluepowder" gives the step "use_bluepowder",
// the item "inv_bluepowder" and the sound "aud_use_bluepowder_ipdiaryofcare". An asset that breaks
// the pattern can't use this helper. The reaction animation is the same bowl for all parts.
CompositePart Part(const std::string& part, std::string image) {
  return {.step = "use_" + part,
          .item = "inv_" + part,
          .use_place = Place(part),
          .anim = Anim(part),
          .sound = "aud_use_" + part + "_ipdiaryofcare",
          .image = {.image = std::move(image)},
          .reaction = {.anim = kBowlHh,
                       .sound = "aud_" + part + "_hh",
                       .text = "bbt_ipdiaryofcare_use_" + part}};
}

}  // namespace treat

CompositeItem SpiritsTreatItem() {
  using namespace treat;
  CompositeItem item{.composite = "ipdiaryofcare",
                     .result_sprite = "spr_ipdiaryofcare_spiritstreat",
                     .result_event = "get_spiritstreat",
                     .result_item = "inv_spiritstreat",
                     .result_on_last_step = true};
  item.parts = {Part("submissionballs", "inv_ipdiaryofcare_1"),
                Part("bluepowder", "inv_ipdiaryofcare_2"), Part("cream2", "")};
  // The bowl serves the reactions of all three places, so it may go only when the last ingredient
  // is used. `back()` relies on the cream staying last in the list.
  item.parts.back().beg_deletes = {kBowlHh};
  const EndOp balls = AtFrame(Anim("submissionballs"), CompositeStage::kHeldFrame);
  const EndOp powder = AtFrame(Anim("bluepowder"), CompositeStage::kHeldFrame);
  // The order of the ingredients rests on these poses: the balls turn on input at the powder's
  // place, and the powder turns it on at the cream's. The finished pose opens no further place.
  item.poses = {
      {.when = {"use_submissionballs"}, .show = {balls, InputOn(Place("bluepowder"))}},
      {.when = {"use_bluepowder"}, .show = {powder, InputOn(Place("cream2"))}},
      {.when = {"use_submissionballs", "use_bluepowder", "use_cream2"}, .show = {balls, powder}},
  };
  // The smoke is shown first so that its video has a visible object to play on.
  item.build = {Set({Show(kSmoke)}), Play("anm_ipdiaryofcare_mix").Along(), Video(kSmoke)};
  item.openings = {{.place = "spr_ipdiaryofcare_book",
                    .reaction = {.anim = "anm_ipdiaryofcare_open_book",
                                 .sound = "aud_clk_book_open",
                                 .text = "bbt_ipdiaryofcare_openbook"}}};
  return item;
}

}  // namespace game::level2
