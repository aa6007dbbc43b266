// The submissive mark: the left glove and the ball pen on the right glove.
// The pen's follow-up plays once both are in, whichever goes in last.
#include "game/levels/level2/level2_inv/level2_composite_items.h"

namespace game::level2 {

using namespace steps;

namespace mark {

constexpr const char* kResult = "spr_iprightglove_submissivemark";
// The frame the glove's finished animations stand at.
constexpr int kPenFrame = 900;
constexpr const char* kActPen = "anm_iprightglove_act_pen";
constexpr const char* kActPenSound = "aud_use_ballpen2_iprightglove";
constexpr const char* kUseGlove = "anm_iprightglove_use_leftglove";
constexpr const char* kUsePen = "anm_iprightglove_use_ballpen2";
constexpr const char* kPenHh = "anm_iprightglove_ballpen2_hh";
constexpr const char* kPenPlace = "obj_iprightglove_use_ballpen2";
constexpr const char* kGlove[] = {"spr_iprightglove_1", "spr_iprightglove_2",
                                  "spr_iprightglove_3"};

Steps ActPenOnce(const std::string& other) { return {IfDone(other, {Play(kActPen, kActPenSound)})}; }

}  // namespace mark

CompositeItem SubmissiveMarkItem() {
  using namespace mark;
  CompositeItem item{.composite = "iprightglove",
                     .result_sprite = kResult,
                     .result_event = "get_submissivemark",
                     .result_item = "inv_submissivemark"};
  item.parts = {
      {.step = "use_leftglove",
       .item = "inv_leftglove",
       .use_place = "obj_iprightglove_use_leftglove",
       .anim = kUseGlove,
       .sound = "aud_use_leftglove_iprightglove",
       .follow = ActPenOnce("use_ballpen2"),
       .reaction = {.anim = "anm_iprightglove_leftglove_hh",
                    .text = "bbt_iprightglove_use_leftglove"}},
      // After the glove the pen's own animation is gone: only the follow-up shows.
      {.step = "use_ballpen2",
       .item = "inv_ballpen2",
       .use_place = kPenPlace,
       .anim = kUsePen,
       .follow = ActPenOnce("use_leftglove"),
       .beg_deletes = {kPenHh},
       .beg_sets = {When("use_leftglove", {Delete(kUsePen)})},
       .reaction = {.anim = kPenHh,
                    .sound = "aud_xx_gloves",
                    .text = "bbt_iprightglove_use_ballpen2"}},
  };
  // Stage sprite 1 goes in the finished picture too, so a reload shows
  // what play showed.
  item.poses = {
      {.when = {"use_leftglove"},
       .show = {Show(kPenHh), InputOn(kPenPlace), Hide(kGlove[0]), Show(kGlove[1]),
                Delete(kUseGlove)}},
      {.when = {"use_ballpen2"}, .show = {AtFrame(kUsePen, kPenFrame)}},
      {.when = {"use_leftglove", "use_ballpen2"},
       .show = {Enable(kResult), AtFrame(kActPen, kPenFrame), Hide(kGlove[0]), Hide(kGlove[1]),
                Show(kGlove[2]), Delete(kUseGlove)}},
  };
  return item;
}

}  // namespace game::level2
