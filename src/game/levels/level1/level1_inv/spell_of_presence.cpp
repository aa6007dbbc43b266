// The spell of presence: alcohol, the silver needle and the land map; the
// third part, whichever it is, disinfects and plays the build video.
#include "game/levels/level1/level1_inv/level1_composite_items.h"

namespace game::level1 {

namespace {

constexpr const char* kResult = "spr_ipspellofpresence_eternalpresence";
constexpr const char* kSparkle = "gfx_ipspellofpresence_eternalpresence";
constexpr const char* kDisinfect = "anm_ipspellofpresence_disinfect";
constexpr const char* kVideo = "vid_ipspellofpresence_build";
constexpr const char* kBuilt = "spr_ipspellofpresence_builded_item";
constexpr const char* kItem1 = "spr_ipspellofpresence_item1";
constexpr const char* kParts[] = {"alcohol", "silverneedle", "landmap"};
constexpr double kItemFade = 0.6;

std::string Anim(const std::string& part) { return "anm_ipspellofpresence_use_" + part; }

void Finished(const CompositeStage& s) {
  s.TakeInput(kResult);
  s.SetActive(kSparkle, true);
  for (const char* part : kParts) s.Delete(Anim(part));
  s.SetVisible(kBuilt, true);
  s.Delete(kVideo);
  s.SetVisible(kItem1, false);
}

CompositePose PartEnd(const std::string& part) {
  return [part](const CompositeStage& s) {
    for (const char* other : kParts)
      if (other != part && !s.IsDone(std::string("use_") + other)) {
        s.ShowAt(Anim(part), CompositeStage::kLastFrame);
        return;
      }
    Finished(s);
  };
}

void Build(const CompositeStage& s, const std::string&, CompositeStage::EndFn end) {
  s.Delete(Anim("alcohol"));
  s.Play(kDisinfect, "aud_make_spell", [&s, end = std::move(end)] {
    s.Delete(Anim("landmap"));
    s.Delete(Anim("silverneedle"));
    s.SetAlpha(kVideo, 1.0);
    s.PlayVideo(kVideo, end);
  });
  s.Fade(kItem1, 1.0, 0.0, kItemFade, {});
}

CompositePart Part(const std::string& part) {
  return {.step = "use_" + part,
          .item = "inv_" + part,
          .use_place = "obj_ipspellofpresence_use_" + part,
          .anim = Anim(part),
          .sound = "aud_use_" + part + "_ipspellofpresence",
          .end = PartEnd(part),
          .reaction = {"anm_ipspellofpresence_note_hh", "aud_xx_inv_ipspellofpresence_1",
                       "bbt_ipspellofpresence_use_" + part}};
}

}  // namespace

CompositeItem SpellOfPresenceItem() {
  CompositeItem item{.composite = "ipspellofpresence",
                     .result_sprite = kResult,
                     .result_event = "get_eternalpresence",
                     .result_item = "inv_eternalpresence"};
  for (const char* part : kParts) item.parts.push_back(Part(part));
  item.build = Build;
  item.pose_objects = {kSparkle, kDisinfect, kVideo, kBuilt, kItem1};
  return item;
}

}  // namespace game::level1
