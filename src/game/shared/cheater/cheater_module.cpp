#include "game/shared/cheater/cheater_module.h"

#ifdef HOG_CHEATS

#include "game/shared/world.h"

namespace game {

using platform::Num;

void CheaterModule::Init() {
  platform::SceneGraph& scene = world().platform().scene();
  if (!scene.Exists(kPanel) &&
      !scene.Create(platform::ObjectKind::Obj, kPanel, platform::roots::kOrigin))
    return;
  scene.Attach(kPanel, platform::roots::kOrigin);
  for (Num n : {Num::visible, Num::active, Num::input}) scene.SetNum(kPanel, n, 0.0);
}

void CheaterModule::Destroy() {
  platform::SceneGraph& scene = world().platform().scene();
  for (std::string_view object : {kPanel, kSubroomTimer})
    if (scene.Exists(object)) scene.Delete(object);
}

void CheaterModule::SetLock(bool state) {
  platform::SceneGraph& scene = world().platform().scene();
  if (!scene.Exists(kLockIndicator)) return;
  scene.SetNum(kLockIndicator, Num::color_r, state ? 1.0 : 0.0);
  scene.SetNum(kLockIndicator, Num::color_g, state ? 0.0 : 1.0);
  scene.SetNum(kLockIndicator, Num::color_b, 0.0);
}

void CheaterModule::ShowText(std::string_view object, const std::string& text) {
  platform::SceneGraph& scene = world().platform().scene();
  if (!scene.Exists(object)) return;
  scene.SetNum(object, Num::raw_text, 1.0);
  scene.SetParam(object, "text", text);
}

void CheaterModule::UpdateRoom(const std::optional<std::string>& room) {
  if (room) last_room_ = *room;
  ShowText(kRoomText, last_room_);
  ShowText(kSubroomText, "");
}

void CheaterModule::StartUpdateSubroom(const std::string& zone) {
  platform::Platform& platform = world().platform();
  if (!platform.scene().Exists(kPanel)) return;
  // Beside the panel, which stands still while it is hidden.
  if (!platform.scene().Exists(kSubroomTimer) &&
      !platform.timers().Create(kSubroomTimer, platform::roots::kOrigin))
    return;
  platform.timers().Start(kSubroomTimer, kSubroomDelay,
                          [this, zone] { ShowText(kSubroomText, zone); });
}

void CheaterModule::Step() {
  world().log().Write("cheater.Step: no walkthrough to step through yet");
}

}  // namespace game

#endif  // HOG_CHEATS
