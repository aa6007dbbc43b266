// The sedative sachet: three herbs make the sedative, whose taking brings
// Ethan in (the chapter's inventory module supplies that step).
#include "game/levels/level1/level1_inv/level1_composite_items.h"

namespace game::level1 {

namespace {

constexpr const char* kResult = "spr_ipsedativesachet_sedative";
constexpr const char* kSedative = "anm_ipsedativesachet_sedative";
constexpr const char* kFlowersHh = "anm_ipsedativesachet_flowers_hh";

struct Herb {
  const char* name;
  const char* sound;
};
constexpr Herb kHerbs[] = {{"chamomile", "aud_use_chamomile"},
                           {"lavender", "aud_use_lavanda"},
                           {"melissa", "aud_use_melissa"}};

std::string Anim(const std::string& herb) { return "anm_ipsedativesachet_use_" + herb; }

void Finished(const CompositeStage& s) {
  for (const Herb& h : kHerbs) s.Delete(Anim(h.name));
  s.Delete(kFlowersHh);
  s.ShowAt(kSedative, CompositeStage::kLastFrame);
  s.TakeInput(kResult);
}

CompositePose HerbEnd(const std::string& herb) {
  return [herb](const CompositeStage& s) {
    for (const Herb& other : kHerbs)
      if (other.name != herb && !s.IsDone(std::string("use_") + other.name)) {
        s.ShowAt(Anim(herb), CompositeStage::kLastFrame);
        return;
      }
    Finished(s);
  };
}

void Build(const CompositeStage& s, const std::string&, CompositeStage::EndFn end) {
  for (const Herb& h : kHerbs) s.SetAlpha(Anim(h.name), 0.0);
  s.SetAlpha(kFlowersHh, 0.0);
  s.Play(kSedative, "aud_put_into_bag", std::move(end));
}

CompositePart Part(const Herb& herb) {
  const std::string name = herb.name;
  return {.step = "use_" + name,
          .item = "inv_" + name,
          .use_place = "obj_ipsedativesachet_use_" + name,
          .anim = Anim(name),
          .sound = std::string(herb.sound),
          .image = {.image = "inv_scache2"},
          .inv_shows = {"spr_sedative_" + name},
          .end = HerbEnd(name),
          .reaction = {"anm_ipsedativesachet_" + name + "_hh", "aud_flowers_hh",
                       "bbt_ipsedativesachet_" + name + "_hh"}};
}

}  // namespace

CompositeItem SedativeSachetItem(std::function<void()> after_result) {
  CompositeItem item{.composite = "ipsedativesachet",
                     .result_sprite = kResult,
                     .result_event = "get_sedative",
                     .result_item = "inv_sedative",
                     .public_result = true};
  for (const Herb& herb : kHerbs) item.parts.push_back(Part(herb));
  item.build = Build;
  item.after_result = std::move(after_result);
  item.pose_objects = {kSedative, kFlowersHh};
  return item;
}

}  // namespace game::level1
