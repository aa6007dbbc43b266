// The spell of presence: alcohol, the silver needle and the land map; the
// third part, whichever it is, disinfects and plays the build video.
#include "game/levels/level1/level1_inv/level1_composite_items.h"

namespace game::level1 {

using namespace steps;

namespace {

constexpr const char* kEternalPresence = "spr_ipspellofpresence_eternalpresence";
constexpr const char* kSparkle = "gfx_ipspellofpresence_eternalpresence";
constexpr const char* kDisinfect = "anm_ipspellofpresence_disinfect";
constexpr const char* kVideo = "vid_ipspellofpresence_build";
constexpr const char* kBuilt = "spr_ipspellofpresence_builded_item";
constexpr const char* kItem1 = "spr_ipspellofpresence_item1";
// Each name is the tail of a part's step, item, place, animation and sound. The build spells all
// three out again, so a rename must reach it too.
constexpr const char* kParts[] = {"alcohol", "silverneedle", "landmap"};
constexpr double kItemFade = 0.6;

std::string PartAnim(const std::string& part) { return "anm_ipspellofpresence_use_" + part; }

CompositePart Part(const std::string& part) {
  return {.step = "use_" + part,
          .item = "inv_" + part,
          .use_place = "obj_ipspellofpresence_use_" + part,
          .anim = PartAnim(part),
          .sound = "aud_use_" + part + "_ipspellofpresence",
          .reaction = {"anm_ipspellofpresence_note_hh", "aud_xx_inv_ipspellofpresence_1",
                       "bbt_ipspellofpresence_use_" + part}};
}

}  // namespace

CompositeItem SpellOfPresenceItem() {
  CompositeItem item{.composite = "ipspellofpresence",
                     .result_sprite = kEternalPresence,
                     .result_event = "get_eternalpresence",
                     .result_item = "inv_eternalpresence"};
  // Each part in stands at its last frame until the built item replaces them.
  CompositePose finished{.show = {Enable(kEternalPresence), Activate(kSparkle)}};
  // Each round adds one part, its own pose, and one condition and one deletion to the finished
  // pose. That pose therefore applies only with use_alcohol, use_silverneedle and use_landmap all
  // done, in whatever order.
  for (const char* part : kParts) {
    item.parts.push_back(Part(part));
    const std::string step = std::string("use_") + part;
    item.poses.push_back(
        {.when = {step}, .show = {AtFrame(PartAnim(part), CompositeStage::kLastFrame)}});
    finished.when.push_back(step);
    finished.show.push_back(Delete(PartAnim(part)));
  }
  // The build's outcome as a fixed state: the video is gone, kBuilt stands in its place, and
  // kItem1, which the build fades to 0.0, is made invisible.
  finished.show.insert(finished.show.end(),
                       {Visible(kBuilt, true), Delete(kVideo), Visible(kItem1, false)});
  item.poses.push_back(std::move(finished));
  // The alcohol goes before kDisinfect plays, while the map and the needle stay through it and go
  // only as the video is shown. kItem1 fades from 1.0 to 0.0 over kItemFade alongside that
  // animation. The video object is shown before the step that plays it.
  item.build = {Set({Delete(PartAnim("alcohol"))}),
                Play(kDisinfect, "aud_make_spell").With({Fade(kItem1, 1.0, 0.0, kItemFade)}),
                Set({Delete(PartAnim("landmap")), Delete(PartAnim("silverneedle")), Show(kVideo)}),
                Video(kVideo)};
  return item;
}

}  // namespace game::level1
