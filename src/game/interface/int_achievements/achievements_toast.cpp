/*
 * Shows an achievement's name and icon on a sliding toast and opens the achievements room on a
 * click. Show sets the slide going and fills in the content; the hooks then switch input and
 * particles at the slide's ends and start the hold between them. The scene objects carry the
 * visible state, while this class keeps the current name and one layout position.
 */
#include "game/interface/int_achievements/achievements_toast.h"

#include "game/shared/hubs.h"
#include "game/shared/interface/widgets/overlays/overlay_anim.h"
#include "game/shared/profile/achievement_names.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game {

using platform::InputEvent;
using platform::Num;
using platform::Value;

AchievementsToast::AchievementsToast()
    : SlidingToast({kName, kPath, kContainer, kBody, 390, 12, "tmr_int_achievements_hide",
                    "rm_achievements"}) {
  // Takes an array whose first element is the name; arguments of another shape are ignored without
  // a log line.
  DefineOperation("Show", [this](const Value& args) {
    if (args.is_array() && !args.empty() && args[0].is_string()) Show(args[0].get<std::string>());
  });
}

ContentDeclaration AchievementsToast::DeclaredContent() const {
  ContentDeclaration declared{
      .objects = DeclaredNames({kName, kContainer, kBody, kButton, kBack, kIcon, kFocus, kParticles,
                                kOther, "tmr_int_achievements_hide"})};
  // Builds the same ids that Show puts into the name text, so both prefixes must change together.
  for (std::string_view name : kAchievementNames)
    declared.texts.push_back("str_achievements_name_" + std::string(name));
  return declared;
}

void AchievementsToast::Bind() {
  for (std::string_view area : {kButton, kBack, kIcon}) OnClick(area, [this] { GoAchievements(); });
  On(kButton, InputEvent::MouseEnter, [this] { Hover(kFocus, true); });
  On(kButton, InputEvent::MouseLeave, [this] { Hover(kFocus, false); });
}

// Half of the width difference is added: an app 200 narrower than kWideWidth puts the root at 1022
// - 100 = 922.
double AchievementsToast::RootX() const {
  return kRootX +
         0.5 * (world().platform().device().AppSize().w - platform::DeviceInfo::kWideWidth);
}

// Placed from its layout x each time, so updates do not add up.
void AchievementsToast::LayoutUpdated() {
  platform::SceneGraph& scene = world().platform().scene();
  if (!scene.Exists(kOther)) return;
  // Read once, before the first write below, because later reads would return the moved x. With a
  // layout x of 30 and the root at 10, the part goes to 20.
  if (!other_layout_x_) other_layout_x_ = scene.GetNum(kOther, Num::pos_x);
  scene.SetNum(kOther, Num::pos_x, *other_layout_x_ - scene.GetNum(kName, Num::pos_x));
}

void AchievementsToast::Show(const std::string& name) {
  platform::SceneGraph& scene = world().platform().scene();
  scene.SetNum(kContainer, Num::alp, 1);
  // The old slide and hold are stopped first, so that a toast still on screen cannot have its
  // timer cut the new one short.
  StopSlide();
  StopHold();
  SlideIn();
  current_achiev_ = name;
  // The text object must exist before its text is set.
  EnsureNameText();
  scene.SetParam(kNameText, "text", "str_achievements_name_" + name);
  scene.SetParam(kIcon, "res", std::string(kIconFolder) + name + "_icon");
}

// The name text is created on first need under the button and then reused. Its input is off, so it
// does not take the pointer from the button.
void AchievementsToast::EnsureNameText() {
  platform::SceneGraph& scene = world().platform().scene();
  if (scene.Exists(kNameText) || !scene.Exists(kButton)) return;
  scene.Create(platform::ObjectKind::Txt, kNameText, kButton);
  scene.SetParams(kNameText, {{"pos_x", 14}, {"pos_y", -68}, {"pos_z", 1}, {"input", false}});
}

// Body input comes on and the hold starts only once the toast is fully in.
void AchievementsToast::SlideInEnded() {
  platform::Platform& platform = world().platform();
  SetSwitch(kBody, Num::input, true);
  SetSwitch(kParticles, Num::active, true);
  if (platform.scene().Exists(kParticles)) platform.particles().Start(kParticles);
  StartHold(kHoldTime);
}

void AchievementsToast::HideInput() {
  SetSwitch(kContainer, Num::input, false);
  StopSlide();
}

// Clearing the name makes CurrentAchiev answer empty once the toast has gone.
void AchievementsToast::SlideOutEnded() {
  SetSwitch(kContainer, Num::active, false);
  SetSwitch(kContainer, Num::visible, false);
  SetSwitch(kBody, Num::input, false);
  SetSwitch(kParticles, Num::active, false);
  current_achiev_.clear();
}

// The zone stays open with its layer hidden; the achievements room shows
// the layer again when it closes.
void AchievementsToast::GoAchievements() {
  // Checked before anything changes, so a click without the bonus room loaded leaves the timer,
  // cursor and zone as they were.
  if (!BonusRoomLoaded()) return;
  Hubs& hubs = world().hubs();
  PauseCommonTimer();
  overlays::SetCursor(world(), "CURSOR_NULL");
  const std::optional<std::string> zone = hubs.common.GetCurrentSubRoom();
  if (zone && !zone->empty())
    for (Num n : {Num::input, Num::visible, Num::active}) SetSwitch("subroom", n, false);
  hubs.cmn.Lock(false);
  hubs.common_impl.EnterBonusRm(std::string(Setup().room));
  // The toast is not hidden here; it gets a fresh hold of kClickHold.
  StartHold(kClickHold);
}

}  // namespace game
