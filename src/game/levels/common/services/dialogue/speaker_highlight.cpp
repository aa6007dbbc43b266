/*
 * Moves the emphasis in a dialogue portrait from the remembered speaker to a new one, by alpha
 * when one speaker shows at a time and otherwise by depth, colour and scale. Both ways undo the
 * old state first, then record the new key, then touch the new object. The key is therefore
 * remembered even when its object is missing.
 */
#include "game/levels/common/services/dialogue/speaker_highlight.h"

#include <fmt/format.h>

#include "game/levels/common/services/dialogue/dialogue_motion.h"
#include "game/shared/world.h"

namespace game {

using platform::Num;

void SpeakerHighlight::Change(const DialogueNames& names, bool one_speaker,
                              const std::optional<std::string>& key) {
  if (!key || key == current_) return;
  if (!world_.platform().scene().Exists(names.Speakers()))
    world_.log().Write(
        fmt::format("DialogCharacterChangeCharacters: no speakers group '{}'", names.Speakers()));
  if (one_speaker)
    ShowOnly(names, *key);
  else
    BringForward(names, *key);
}

void SpeakerHighlight::ShowOnly(const DialogueNames& names, const std::string& key) {
  platform::SceneGraph& scene = world_.platform().scene();
  for (const std::string& child : scene.ChildNames(names.Speakers()))
    scene.SetNum(child, Num::alp, 0.0);
  // The last speaker is hidden by name too, which covers one that is not a child of the group.
  if (current_ && scene.Exists(names.Speaker(*current_)))
    scene.SetNum(names.Speaker(*current_), Num::alp, 0.0);
  current_ = key;
  const std::string speaker = names.Speaker(key);
  if (!scene.Exists(speaker)) return;
  scene.SetNum(speaker, Num::alp, 1.0);
  scene.SetNum(speaker, Num::active, 1.0);
}

void SpeakerHighlight::BringForward(const DialogueNames& names, const std::string& key) {
  platform::SceneGraph& scene = world_.platform().scene();
  if (current_) {
    const std::string before = names.Speaker(*current_);
    if (scene.Exists(before)) {
      // Shrinking starts from the present scale, so a speaker caught at 1.02 while growing does
      // not jump to 1.05 first.
      motion_.Scale(before, scene.GetNum(before, Num::scale_x, 1.0), 1.0);
      scene.SetNum(before, Num::pos_z, kBackZ);
    }
  }
  // This greys the new speaker as well if it is in the group, so its full colour must be set
  // afterwards.
  for (const std::string& child : scene.ChildNames(names.Speakers())) SetColour(child, kGrey);
  current_ = key;
  const std::string speaker = names.Speaker(key);
  if (!scene.Exists(speaker)) return;
  scene.SetNum(speaker, Num::pos_z, kForwardZ);
  SetColour(speaker, 1.0);
  motion_.Scale(speaker, 1.0, kForwardScale);
}

void SpeakerHighlight::SetColour(const std::string& object, double level) {
  platform::SceneGraph& scene = world_.platform().scene();
  for (Num n : {Num::color_r, Num::color_g, Num::color_b}) scene.SetNum(object, n, level);
}

}  // namespace game
