/*
 * Shows a sparkle at a hinted object and removes it after a fixed time. HoHintShowAnim creates the
 * sparkle and its timer or, for a target still in live_, stops both and starts them again at the
 * new place. The timer's end deletes the sparkle, forgets the target and reports the event id to
 * the core.
 */
#include "game/interface/int_effects_impl/effects_look.h"

#include "game/shared/interface/widget_layout.h"
#include "game/shared/interface/widgets/int_effects/effects_widget.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game {

using platform::Num;

void EffectsLook::Init() {
  SetConstant("DIRECTION", 0);
  live_.clear();
  platform::SceneGraph& scene = world().platform().scene();
  if (!scene.Exists(kName)) LoadWidgetLayout(world(), kPath, platform::roots::kStorage);
}

void EffectsLook::HoHintShowAnim(const std::string& target, double x, double y,
                                 const std::string& event_id) {
  platform::Platform& platform = world().platform();
  platform::SceneGraph& scene = platform.scene();
  const std::string sparkle = SparkleOf(target);
  const std::string timer = TimerOf(target);
  // A target may still be in live_ after its object was deleted elsewhere, so both are checked
  // before reuse.
  if (!live_.count(target) || !scene.Exists(sparkle)) {
    platform::Object* o = scene.Find(sparkle);
    if (!o) o = scene.Create(platform::ObjectKind::Anim, sparkle, kGroup);
    if (!o) return;
    live_.insert(target);
    ApplyAnimResource(platform, sparkle, kResource);
    for (Num n : {Num::active, Num::visible}) scene.SetNum(sparkle, n, 1);
    scene.SetNum(sparkle, Num::input, 0);
    scene.SetNum(sparkle, Num::scale_x, kScale);
    scene.SetNum(sparkle, Num::scale_y, kScale);
    platform.timers().Create(timer, sparkle);
  } else {
    platform.timers().Stop(timer);
    platform.anims().Stop(sparkle);
  }
  scene.SetNum(sparkle, Num::pos_x, x);
  scene.SetNum(sparkle, Num::pos_y, y);
  platform.anims().Play(sparkle, "DoAnim");
  World* w = &world();
  // A hint at 0 s repeated at 2 s keeps its sparkle until 5 s.
  platform.timers().Start(timer, kLifetime, [this, w, target, sparkle, event_id] {
    w->platform().scene().Delete(sparkle);
    live_.erase(target);
    if (auto* core = w->FindAs<EffectsWidget>(EffectsWidget::kName)) core->EventAnimEnd(event_id);
  });
}

}  // namespace game
