// The sedative sachet: three herbs make the sedative, whose taking brings
// Ethan in (the chapter's inventory module supplies that hook).
#include "game/levels/level1/level1_inv/level1_composite_items.h"

namespace game::level1 {

using namespace steps;

namespace {

constexpr const char* kSedativeSprite = "spr_ipsedativesachet_sedative";
constexpr const char* kSedative = "anm_ipsedativesachet_sedative";
constexpr const char* kFlowersHh = "anm_ipsedativesachet_flowers_hh";

// The sound is stored beside the name because it cannot be formed from it: lavender plays
// aud_use_lavanda.
struct Herb {
  const char* name;
  const char* sound;
};
constexpr Herb kHerbs[] = {{"chamomile", "aud_use_chamomile"},
                           {"lavender", "aud_use_lavanda"},
                           {"melissa", "aud_use_melissa"}};

std::string HerbAnim(const std::string& herb) { return "anm_ipsedativesachet_use_" + herb; }

// All names but the sound and the shared image grow from the herb's name: "melissa" gives the step
// use_melissa, the item inv_melissa and the sprite spr_sedative_melissa.
CompositePart HerbPart(const Herb& herb) {
  const std::string name = herb.name;
  return {.step = "use_" + name,
          .item = "inv_" + name,
          .use_place = "obj_ipsedativesachet_use_" + name,
          .anim = HerbAnim(name),
          .sound = std::string(herb.sound),
          .image = {.image = "inv_scache2"},
          .inv_shows = {"spr_sedative_" + name},
          .reaction = {"anm_ipsedativesachet_" + name + "_hh", "aud_flowers_hh",
                       "bbt_ipsedativesachet_" + name + "_hh"}};
}

}  // namespace

CompositeItem SedativeSachetItem() {
  CompositeItem item{.composite = "ipsedativesachet",
                     .result_sprite = kSedativeSprite,
                     .result_event = "get_sedative",
                     .result_item = "inv_sedative",
                     .public_result = true};
  // Each herb in stands at its last frame until the sedative replaces them.
  CompositePose finished;
  // One pass fills the parts, the pose of each single herb and the finished pose, which so needs
  // all three steps and deletes all three animations. The step is spelled here as in HerbPart; if
  // the two differed, the poses would wait for a step that no part has.
  for (const Herb& herb : kHerbs) {
    item.parts.push_back(HerbPart(herb));
    const std::string step = std::string("use_") + herb.name;
    item.poses.push_back(
        {.when = {step}, .show = {AtFrame(HerbAnim(herb.name), CompositeStage::kLastFrame)}});
    finished.when.push_back(step);
    finished.show.push_back(Delete(HerbAnim(herb.name)));
  }
  finished.show.insert(finished.show.end(),
                       {Delete(kFlowersHh), AtFrame(kSedative, CompositeStage::kLastFrame),
                        Enable(kSedativeSprite)});
  // Moved only after the loop and the insert have filled it; finished must not be read after this.
  item.poses.push_back(std::move(finished));
  EndState herbs_out;
  // The build only hides the herbs, so that the sedative's animation plays without them; deleting
  // them is left to the finished pose.
  for (const Herb& herb : kHerbs) herbs_out.push_back(Hide(HerbAnim(herb.name)));
  herbs_out.push_back(Hide(kFlowersHh));
  item.build = {Set(std::move(herbs_out)), Play(kSedative, "aud_put_into_bag")};
  item.after_result = {Hook(kSeeEthan)};
  return item;
}

}  // namespace game::level1
