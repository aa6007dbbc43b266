/*
 * Finds scene objects by name through the world's platform and changes their alpha, frame,
 * parameters or existence, returning quietly when the name is missing. Play hands the animation
 * and its end to the services layer, while PlayFunction and Fade see to it themselves that a start
 * that fails still runs the end. Callers chain their next step on that end, so a lost one would
 * leave the flow waiting.
 */
#include "game/levels/common/composite/composite_stage.h"

#include <memory>

#include "game/shared/hubs.h"
#include "game/shared/world.h"

namespace game {

using platform::Num;

bool CompositeStage::IsDone(const std::string& event) const {
  return world_.hubs().cmn.IsEventDone(event);
}

void CompositeStage::ShowAt(const std::string& anim, int frame) const {
  platform::Platform& p = world_.platform();
  if (!p.scene().Exists(anim)) return;
  p.scene().SetNum(anim, Num::alp, 1.0);
  p.anims().SetFrame(anim, frame);
}

void CompositeStage::SetAlpha(const std::string& object, double alpha) const {
  platform::SceneGraph& scene = world_.platform().scene();
  if (scene.Exists(object)) scene.SetNum(object, Num::alp, alpha);
}

void CompositeStage::SetFunction(const std::string& anim, const std::string& function) const {
  platform::SceneGraph& scene = world_.platform().scene();
  if (scene.Exists(anim)) scene.SetParam(anim, "anim_tag", function);
}

void CompositeStage::Delete(const std::string& object) const {
  platform::SceneGraph& scene = world_.platform().scene();
  if (scene.Exists(object)) scene.Delete(object);
}

void CompositeStage::SetImage(const std::string& item, const std::string& image) const {
  platform::SceneGraph& scene = world_.platform().scene();
  if (!scene.Exists(item)) return;
  // The path is built without a check, so callers skip the "" that means "keep the image" in the
  // tables. Chapter "x", item "inv_a" and image "b" give "assets/levels/x/inv_deploy/inv_a/inv/b".
  scene.SetParam(item, "res",
                 "assets/levels/" + chapter_ + "/inv_deploy/" + item + "/inv/" + image);
}

void CompositeStage::Play(const std::string& anim, const std::optional<std::string>& sound,
                          EndFn end) const {
  world_.hubs().cmn.AnimPlay(anim, std::move(end), sound);
}

void CompositeStage::PlayFunction(const std::string& anim, const std::string& function,
                                  const std::optional<std::string>& sound, EndFn end) const {
  platform::Platform& p = world_.platform();
  // The flag is shared because `once` is copied into the player and also called below: whichever
  // copy runs first ends the play for both.
  auto ended = std::make_shared<bool>(false);
  EndFn once = [ended, end = std::move(end)] {
    if (*ended) return;
    *ended = true;
    if (end) end();
  };
  if (p.scene().Exists(anim)) {
    SetFunction(anim, function);
    world_.hubs().ld.AnimPlay(anim, function, once, sound);
  }
  // The toolkit's player never ends what it could not start.
  if (!p.anims().IsPlaying(anim)) once();
}

void CompositeStage::Fade(const std::string& object, double from, double to, double seconds,
                          EndFn end) const {
  platform::Platform& p = world_.platform();
  if (!p.scene().Exists(object)) {
    if (end) end();
    return;
  }
  p.scene().SetNum(object, Num::alp, from);
  // Both keys carry mode 0; a fade from 1 to 0 over 0.5 seconds has alpha 1 at 0.0 and 0 at 0.5.
  // `end` is copied into the player, so it is still there for the fallback.
  const std::vector<platform::TrackPlayer::Key> keys = {{0.0, 0, {from}}, {seconds, 0, {to}}};
  // A fade that cannot start still ends, so the step goes on.
  if (!p.tracks().Play(object, platform::TrackTarget::Of(Num::alp), keys, false, end) && end) end();
}

}  // namespace game
