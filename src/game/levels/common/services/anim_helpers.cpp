/*
 * Plays an object's baked animation, at once or after a delay, with an optional sound beside it.
 * Both ways end in Play, which looks up the animation function the object carries and runs the end
 * callback itself when the platform declines to play. The delayed way keeps its wait in a timer
 * object of the scene.
 */
#include "game/levels/common/services/anim_helpers.h"

#include "game/levels/common/services/audio_channels.h"
#include "game/shared/hubs.h"
#include "game/shared/world.h"

namespace game {

using platform::Num;

std::optional<std::string> AnimHelpers::SoundPath(const std::string& sfx) const {
  if (sfx.starts_with("audio/")) return sfx;
  if (sfx.find('/') != std::string::npos) return std::nullopt;
  const ProfileRecord& record = world_.record();
  const auto set = record.progress.find(record.currentprogress);
  // With no set under the current progress name the chapter of a fresh ProgressCommon is used, so
  // a bare name still gets a path. In a chapter "ch1", "bell" becomes "audio/ch1/bell".
  const std::string chapter =
      set != record.progress.end() ? set->second.common.chapter : ProgressCommon{}.chapter;
  return "audio/" + chapter + "/" + sfx;
}

std::string AnimHelpers::FunctionOf(const std::string& anim) const {
  const platform::Object* o = world_.platform().scene().Find(anim);
  if (o && !o->Get(platform::Str::anim_tag).empty()) return o->Get(platform::Str::anim_tag);
  return std::string(kDefaultFunction);
}

// An animation that cannot play still ends, so chains of steps go on.
void AnimHelpers::Play(const std::string& anim, EndFn end) {
  if (world_.platform().anims().Play(anim, FunctionOf(anim), end)) return;
  if (end) end();
}

void AnimHelpers::AnimPlay(const std::string& anim, EndFn func_end,
                           const std::optional<std::string>& sfx) {
  platform::SceneGraph& scene = world_.platform().scene();
  if (!scene.Exists(anim)) {
    if (func_end) func_end();
    return;
  }
  // Only an alpha of exactly 0 is raised; a half-transparent object plays as it is.
  if (scene.GetNum(anim, Num::alp) == 0.0) scene.SetNum(anim, Num::alp, 1.0);
  Play(anim, std::move(func_end));
  if (!sfx) return;
  if (const auto path = SoundPath(*sfx))
    channels_.PlayAudio("sfx", *path, {.loop = 0, .fade_in = 0.0});
}

void AnimHelpers::AnimDelay(const std::string& animation, double delay, EndFn func_after) {
  platform::Platform& p = world_.platform();
  if (!p.scene().Exists(animation)) return;
  p.scene().SetNum(animation, Num::active, 1.0);
  // This class does not release the lock again.
  world_.hubs().common_impl.Lock(true);
  // The timer takes the name after the first underscore: "anm_door_open" waits in "tmr_door_open",
  // and "door" in "tmr_door".
  const std::size_t cut = animation.find('_');
  const std::string timer =
      "tmr_" + (cut == std::string::npos ? animation : animation.substr(cut + 1));
  if (!p.scene().Exists(timer)) p.scene().Create(platform::ObjectKind::Timer, timer, animation);
  p.timers().Start(timer, delay, [this, animation, timer, func_after = std::move(func_after)] {
    platform::Platform& pl = world_.platform();
    pl.scene().Delete(timer);
    pl.scene().SetNum(animation, Num::alp, 1.0);
    pl.anims().SetFrame(animation, 0);
    Play(animation, func_after);
  });
}

}  // namespace game
